// The dialog that ends the game after the account was taken over on another device; the local
// data are reset as it is built and it has no way out but leaving.
#pragma once

#include "screens/meta/MetaDialog.h"

class ForceExitGameLayer : public MetaDialog {
public:
    static const LayoutUse& layoutUse();
    static ForceExitGameLayer* create() { return eng::createNode<ForceExitGameLayer>(); }
    // True once the dialog was shown in this process (shared with the board's own check).
    static bool& show;
    // Whether the database found the account changed elsewhere while logged in outside.
    static bool due();
    // Opens it over `parent` in a container the back key cannot close.
    static void open(eng::Node* parent);
    bool init() override;
    static void resetLocalData();
    void ExitFunc();
};
