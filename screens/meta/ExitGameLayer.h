// The question "leave the game?" that the back key asks on the start screen and the map.
#pragma once

#include <functional>

#include "screens/meta/MetaDialog.h"

class ExitGameLayer : public MetaDialog {
public:
    static const LayoutUse& layoutUse();
    static ExitGameLayer* create() { return eng::createNode<ExitGameLayer>(); }
    // Opens the question in a new container on the running scene.
    static void open();
    bool init() override;
    void ExitFunc();
    void CancelFunc() { close(); }

    // How the game ends (the application frame sets it); every way out goes through it.
    static std::function<void()> exitGame_;
    // Runs exitGame_, or ends the director when no frame set it (tools, tests).
    static void endGame();
};
