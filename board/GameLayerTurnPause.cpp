// Board controller: the pause and help entry points (back key, the container's question, the
// pause and hint buttons). Without the level screens the pause is a bare container whose back
// key lets play go on.
#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "board/BoardOverlays.h"
#include "board/GameLayer.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int kDialogZ = 100;

class BarePause : public BaseLayer {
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
    if (eng::ui::Widget* button = hud.get("Button_hint")) {
        button->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) HintFunc();
        });
    }
}

// Play stays active through the bonus; once the level is decided nothing pauses, so that an
// attempt already won can not be left from the pause dialog and lose its stars.
bool GameLayer::pauseAllowed() const {
    return attempt.playActive && !attempt.guideLayer && !attempt.levelOver && !attempt.resultShown;
}

void GameLayer::keyBackClicked() {
    if (pauseAllowed() && ZhuyanLayer::addLayer == 0) openPause(0.8f, 1.0f);
}

// The back key never closes the container that holds the board.
bool GameLayer::backClick() {
    if (pauseAllowed()) openPause(0.8f, 1.0f);
    return true;
}

void GameLayer::PauseFunc(eng::ui::Widget*, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED || !attempt.initFinish || !attempt.playActive ||
        attempt.levelOver || attempt.resultShown)
        return;
    playButtonSound();
    openPause(0.7f, 0.9f);
}

void GameLayer::openPause(float fromScale, float toScale) {
    CancelTimer();
    ZhuyanLayer* box = ZhuyanLayer::create();
    addChild(box, kDialogZ);
    if (const auto& open = BoardOverlays::get().openPause) {
        open(*this, *box, fromScale, toScale);
        return;
    }
    auto* dialog = eng::createNode<BarePause>();
    dialog->setBoard(this);
    dialog->setScale(fromScale);
    dialog->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(1.0f, toScale)));
    box->addChild(dialog);
}

// The hint button's pulse stops; help opens when the board is ready for it.
void GameLayer::HintFunc() {
    if (eng::Node* button = hud.get("Button_hint")) {
        button->stopAllActions();
        button->setScale(1.0f);
    }
    if (!attempt.initFinish || !attempt.playActive || attempt.levelOver) return;
    playButtonSound();
    if (const auto& open = BoardOverlays::get().openHint) open(*this);
}
