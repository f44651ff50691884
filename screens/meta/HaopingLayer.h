// The request to rate the game; the reward follows when the player comes back from the page.
#pragma once

#include "screens/meta/MetaDialog.h"

class HaopingLayer : public MetaDialog {
public:
    static const LayoutUse& layoutUse();
    static HaopingLayer* create() { return eng::createNode<HaopingLayer>(); }
    // Opens it over `parent` (the entry dialog's parent).
    static void open(eng::Node* parent);
    bool init() override;
    void HaopingFunc();
    void BackFunc() { close(); }
};
