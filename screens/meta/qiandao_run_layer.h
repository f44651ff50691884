// The icons of a claimed sign-in reward flying from the day's button to the counters.
#pragma once

#include <functional>

#include "screens/meta/MetaDialog.h"

class qiandao_run_layer : public MetaDialog {
public:
    // Icon kinds: 1 silver, 2 coins, then the props.
    static constexpr int kSilver = 1, kCoins = 2, kHammer = 3, kMagic = 4, kAddStep = 5,
                         kSuperMagic = 6, kFlush = 8, kBottle = 9, kSwap = 11;

    static const LayoutUse& layoutUse();
    static qiandao_run_layer* create() { return eng::createNode<qiandao_run_layer>(); }
    bool init() override;
    void hasType(int kind);
    // Flies every shown icon; `arrived` runs when the last one lands, then the layer goes.
    void startRun(float x, float y);
    void setArrived(std::function<void()> arrived) { arrived_ = std::move(arrived); }
    int flying() const { return flying_; }

private:
    void land();
    std::function<void()> arrived_;
    int flying_ = 0;
};
