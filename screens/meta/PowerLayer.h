// The power dialog: the power held and the time to the next point, a full refill for coins,
// the power bottles (bought for money when none is left), asking friends, sharing, and the
// "continue" that plays the level the player wanted.
#pragma once

#include "screens/meta/MetaDialog.h"

class PowerLayer : public MetaDialog {
public:
    // Who opened the dialog, and so what "continue" does.
    enum Mode { kFromMapButton = 1, kFromBoard = 2, kFromMap = 7 };
    static constexpr int kRefillProduct = 233;
    // The open dialog, null while none is.
    static PowerLayer* m_pInstance;
    static const LayoutUse& layoutUse();
    // Coins a full refill costs with `power` points held.
    static int refillPrice(int power);

    static PowerLayer* create() { return eng::createNode<PowerLayer>(); }
    // The dialog in a new container on `parent`, opened for `level` in `mode`, refreshing.
    static PowerLayer* open(eng::Node* parent, int level, int mode);
    bool init() override;
    void onExit() override;
    void SetOpenFrom(int level, int mode);
    void OpenTimer();
    void upTime(float dt);
    void updatePower();
    void updateRecoverCoin();
    void updateRecoverTime();
    void updateBootle();

    void CoinBuyPowerFunc();
    void RmbBuy1PowerFunc();
    void RmbBuy5PowerFunc();
    void RmbBuy30PowerFunc();
    void PopBuyProp(int product);
    void AskForPowerFunc();
    void shareFunc();
    void ContinueFunc();
    void BackFunc();
    bool backClick() override;

    int getMode() const { return mode_; }
    int getLevel() const { return level_; }
    int getPrice() const { return price_; }
    bool bottleUsed() const { return bottleUsed_; }

private:
    struct Bottle;
    static const Bottle kBottles[3];
    void useBottle(const Bottle& bottle);
    void showCount(const Bottle& bottle);
    void setShown(const char* name, bool shown);
    void pulse(const char* name, float small, float big, float seconds);
    void releaseContainer();

    int level_ = 1, mode_ = kFromMapButton;
    int price_ = 0;
    bool bottleUsed_ = false;
};
