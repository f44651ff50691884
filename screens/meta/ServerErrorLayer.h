// Tells the player that the account server failed.
#pragma once

#include "screens/meta/MetaDialog.h"

class ServerErrorLayer : public MetaDialog {
public:
    static const LayoutUse& layoutUse();
    static ServerErrorLayer* create() { return eng::createNode<ServerErrorLayer>(); }
    bool init() override;
    void CancelFunc() { close(); }
};
