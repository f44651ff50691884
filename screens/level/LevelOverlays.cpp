// The board's overlays as the level screens make them.
#include "screens/level/LevelOverlays.h"

#include "app/base/ZhuyanLayer.h"
#include "board/BoardOverlays.h"
#include "board/GameLayer.h"
#include "engine/actions/Actions.h"
#include "screens/level/GuideLayer.h"
#include "screens/level/HintLayer.h"
#include "screens/level/PauseLayer.h"

namespace {
// Creates the pause, hint and guide overlays and registers the functions for it in BoardOverlays.
// The three are attached differently: pause goes into a container the caller supplies, the hint
// wraps itself in a new one through openIn, and the guide is added directly to the board.
constexpr int kDialogZ = 100;
constexpr int kGuideZ = 90;  // above the board's display, below its dialogs

void openPause(GameLayer&, ZhuyanLayer& container, float fromScale, float toScale) {
    PauseLayer* dialog = PauseLayer::create();
    dialog->setScale(fromScale);
    dialog->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(1.0f, toScale)));
    container.addChild(dialog);
}

BoardGuide* openGuide(GameLayer& board, int level) {
    // Null tells the caller that this level has no guide; nothing has been created or stored on
    // the board by then.
    if (!GuideLayer::startsOn(level)) return nullptr;
    GuideLayer* overlay = GuideLayer::create();
    overlay->setBoard(&board);
    // The board's attempt knows the overlay before setLevel runs, so anything setLevel reaches can
    // already find it there.
    board.attempt.guideLayer = overlay;
    overlay->setLevel(level);
    board.addChild(overlay, kGuideZ);
    return overlay;
}
}  // namespace

namespace LevelOverlays {

void install() {
    BoardOverlays& overlays = BoardOverlays::get();
    overlays.openPause = openPause;
    overlays.openHint = [](GameLayer& board) {
        HintLayer::create()->openIn(&board, 0.8f, 0.5f, false, kDialogZ);
    };
    overlays.openGuide = openGuide;
}

void uninstall() {
    BoardOverlays::get() = BoardOverlays();
}

}  // namespace LevelOverlays
