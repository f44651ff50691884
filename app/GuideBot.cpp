// The bots under a tutorial overlay.
#include "app/GuideBot.h"

#include "board/GameLayer.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/ui/Widget.h"
#include "screens/level/GuideLayer.h"

// Plays the tutorial for a bot by sending a press and a release in one call, either across the
// guided pair of cells or on the centre of a button.
bool playGuide(GameLayer& board) {
    auto* g = dynamic_cast<GuideLayer*>(board.attempt.guideLayer);
    if (!g) return false;
    if (g->getPhase() == GuideLayer::Phase::kGuided && board.canTouchBegan()) {
        // A swipe from the first guided cell towards the second.
        eng::HeadlessRunner::touchBegan(board.cellPos[g->swapA().row][g->swapA().col]);
        eng::HeadlessRunner::touchEnded(board.cellPos[g->swapB().row][g->swapB().col]);
    } else if (g->getPhase() == GuideLayer::Phase::kOk) {
        const char* name = g->okButton() ? g->okButton() : "Button_skip";
        eng::ui::Widget* w = g->getRoot() ? eng::ui::seekWidgetByName(g->getRoot(), name) : nullptr;
        // A button absent from the overlay hands the turn back to the ordinary bot.
        if (!w) return false;
        eng::Vec2 centre = w->convertToWorldSpace(
            eng::Vec2(w->getContentSize().width / 2, w->getContentSize().height / 2));
        eng::HeadlessRunner::touchBegan(centre);
        eng::HeadlessRunner::touchEnded(centre);
    }
    // Also reached without a touch, in another phase or while the board refuses input.
    return true;
}
