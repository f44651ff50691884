// Asks before the device's and the account's progress are merged.
#pragma once

#include "screens/meta/MetaDialog.h"

class MergeDataHintLayer : public MetaDialog {
public:
    // True while the dialog is open.
    static bool show;
    static const LayoutUse& layoutUse();

    static MergeDataHintLayer* create() { return eng::createNode<MergeDataHintLayer>(); }
    static void open();
    bool init() override;

    void ContinueFunc();
    void CancelFunc();
    bool backClick() override;
};
