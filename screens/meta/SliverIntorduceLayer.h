// The silver introduction: a page of help on what silver is for.
#pragma once

#include "screens/meta/MetaDialog.h"

class SliverIntorduceLayer : public MetaDialog {
public:
    static const LayoutUse& layoutUse();
    static SliverIntorduceLayer* create() { return eng::createNode<SliverIntorduceLayer>(); }
    static SliverIntorduceLayer* open(eng::Node* parent);
    bool init() override;
};
