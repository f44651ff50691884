// The new-player gift pack, sold once for money as product 119: after the purchase its props
// and coins fly to the counters and the dialog closes itself.
#pragma once

#include "screens/meta/MetaDialog.h"
#include "screens/meta/RewardFlight.h"

class GetNewGiftLayer : public MetaDialog {
public:
    static constexpr int kProduct = 119;
    // The open dialog, or null.
    static GetNewGiftLayer* m_pInstance;

    static const LayoutUse& layoutUse();
    static GetNewGiftLayer* create() { return eng::createNode<GetNewGiftLayer>(); }
    static GetNewGiftLayer* open(eng::Node* parent);

    ~GetNewGiftLayer() override;
    bool init() override;
    void onExit() override;
    void lingquFunc();
    void runSiler();
    int flying() const { return icons_.count(); }

private:
    // Closed: results for the dialog are dropped from now on.
    void leave();
    PendingIcons icons_;
};
