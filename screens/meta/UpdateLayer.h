// The offer to install a newer version of the game.
#pragma once

#include "screens/meta/MetaDialog.h"

class UpdateLayer : public MetaDialog {
public:
    static const LayoutUse& layoutUse();
    static UpdateLayer* create() { return eng::createNode<UpdateLayer>(); }
    static void open();
    bool init() override;
    void UpdateFunc();
    void ExitFunc() { close(); }
};
