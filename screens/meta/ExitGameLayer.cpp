// Exit question.
#include "screens/meta/ExitGameLayer.h"

#include "engine/base/Director.h"

// Asks whether to leave: a yes goes through endGame, which prefers the hook in exitGame_ to ending
// the director itself, and a no only closes the dialog.
std::function<void()> ExitGameLayer::exitGame_;

const LayoutUse& ExitGameLayer::layoutUse() {
    static const LayoutUse use{"publish/exit_game_ui.json", {"Button_exit", "Button_continue"}};
    return use;
}

void ExitGameLayer::open() {
    if (auto* dialog = create()) dialog->openInContainer(0.8f, 0.99f, 1.5f, true);
}

bool ExitGameLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_exit", [this] { ExitFunc(); });
    wire("Button_continue", [this] { CancelFunc(); });
    return true;
}

void ExitGameLayer::ExitFunc() {
    endGame();
}

// Static, so that ForceExitGameLayer can leave the same way without an ExitGameLayer.
void ExitGameLayer::endGame() {
    if (exitGame_) {
        exitGame_();
    } else {
        eng::Director::getInstance()->end();
    }
}
