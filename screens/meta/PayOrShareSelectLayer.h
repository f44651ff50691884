// The payment request every screen that sells for money makes, the automatic share channel,
// and the chooser the player picks a share channel in when no single one can be taken.
#pragma once

#include <string>

#include "screens/meta/MetaDialog.h"

class PayOrShareSelectLayer : public MetaDialog {
public:
    // The product of the current payment request (-1 while a share is chosen) and the share
    // occasion (-1 while a payment is chosen).
    static int pay_type;
    static int share_type;
    static const LayoutUse& layoutUse();

    // The method a payment takes under application state `state` with the preferred method
    // `preferred` (key 33): 0 the default channel, 1 or 2.
    static int payMethod(const std::string& state, int preferred);
    // Asks the Java side for the payment of `product`; true when a request was made.
    static bool initPay(int product);
    // The single share channel of the state, or -1 when the player must choose.
    static int shareChannel(const std::string& state);
    // Shares on the single channel; false when the caller must open the chooser.
    static bool initShare(int occasion);

    static PayOrShareSelectLayer* create() { return eng::createNode<PayOrShareSelectLayer>(); }
    // The chooser in a new container on the running scene, sliding up into its place.
    static void open();
    bool init() override;
    void shareOn(int channel);
    bool backClick() override;
};
