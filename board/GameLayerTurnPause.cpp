// Board controller: the pause entry points (back key, the container's question, the pause
// button), with the smallest pause dialog: the back key closes it and play goes on.
#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "board/GameLayer.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int kDialogZ = 100;

class PauseDialog : public BaseLayer {
public:
    void setBoard(GameLayer* board) { board_ = board; }
    bool backClick() override {
        if (board_) board_->OpenTimer();
        return false;
    }

private:
    GameLayer* board_ = nullptr;
};
}  // namespace

void GameLayer::watchPauseButton() {
    if (eng::ui::Widget* button = hud.get("Button_pause")) {
        button->addTouchEventListener(
            [this](eng::ui::Widget* sender, eng::ui::TouchEventType type) {
                PauseFunc(sender, type);
            });
    }
}

void GameLayer::keyBackClicked() {
    if (attempt.playActive && !attempt.guideLayer && ZhuyanLayer::addLayer == 0)
        openPause(0.8f, 1.0f);
}

// The back key never closes the container that holds the board.
bool GameLayer::backClick() {
    if (attempt.playActive && !attempt.guideLayer) openPause(0.8f, 1.0f);
    return true;
}

void GameLayer::PauseFunc(eng::ui::Widget*, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED || !attempt.initFinish || !attempt.playActive)
        return;
    playButtonSound();
    openPause(0.7f, 0.9f);
}

void GameLayer::openPause(float fromScale, float toScale) {
    CancelTimer();
    auto* dialog = eng::createNode<PauseDialog>();
    dialog->setBoard(this);
    dialog->setScale(fromScale);
    dialog->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(1.0f, toScale)));
    ZhuyanLayer* box = ZhuyanLayer::create();
    box->addChild(dialog);
    addChild(box, kDialogZ);
}
