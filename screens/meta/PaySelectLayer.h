// The payment-method chooser shown after a prop's payment failed while both methods are on: the
// same product again with the method the player picks. Giving up on a continue prop gives up
// the continue offer too.
#pragma once

#include "screens/meta/MetaDialog.h"

class PaySelectLayer : public MetaDialog {
public:
    static const LayoutUse& layoutUse();
    static PaySelectLayer* create() { return eng::createNode<PaySelectLayer>(); }
    // In a new container on the running scene, at scale 1.1.
    static void open();
    bool init() override;
    // Pays the failed product (key 25 / 1000) with `method`; the check box keeps the choice.
    void SelectFunc(int method);
    void selectedSaveEvent(bool checked) { remember_ = checked; }
    void BackFunc();
    bool backClick() override;

private:
    // The continue offer of a lost attempt stays hidden while the chooser is open.
    static void showOffer(bool shown);
    bool remember_ = true;
};
