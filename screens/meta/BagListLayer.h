// The bag: the props and bottles the player owns, packed into the first slots without gaps.
#pragma once

#include "screens/meta/MetaDialog.h"

class BagListLayer : public MetaDialog {
public:
    static constexpr int kSlots = 10;
    static const LayoutUse& layoutUse();
    static BagListLayer* create() { return eng::createNode<BagListLayer>(); }
    // Opens the bag in a new container on `parent`, scaled in from 0.7.
    static BagListLayer* open(eng::Node* parent);
    bool init() override;
    // The item names ("hammer", "swap", ...) in the order of the slots they fill.
    std::vector<std::string> shownItems();
};
