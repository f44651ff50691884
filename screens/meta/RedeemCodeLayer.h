// The redeem-code dialog: a ten-character code checked by the game server, whose answer (the
// amounts it already credited) flies to the counters before the dialog closes itself.
#pragma once

#include <array>
#include <string>

#include "screens/meta/CodeEntryLayer.h"
#include "screens/meta/RewardFlight.h"

class RedeemCodeLayer : public CodeEntryLayer {
public:
    // What the server's call-up text lists, in its order: coins, hammer, magic wand, add-moves,
    // super magic, add-time, shuffle, five- and thirty-power bottles, silver, swap.
    static constexpr int kAmounts = 11;
    using Amounts = std::array<int64_t, kAmounts>;
    // The open dialog, or null.
    static RedeemCodeLayer* m_pInstance;

    static const LayoutUse& layoutUse();
    static RedeemCodeLayer* create() { return eng::createNode<RedeemCodeLayer>(); }
    static RedeemCodeLayer* open(eng::Node* parent);
    // The amounts of a call-up text; a missing or garbled number counts 0.
    static Amounts parseAmounts(const std::string& text);

    ~RedeemCodeLayer() override;
    bool init() override;
    void onExit() override;
    void lingquFunc();
    void backFromInter(const std::string& text);
    void runSiler(const std::string& text);
    int flying() const { return icons_.count(); }

private:
    // Closed: results for the dialog are dropped from now on.
    void leave();
    PendingIcons icons_;
};
