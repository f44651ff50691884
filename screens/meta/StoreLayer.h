// The store: coin packs for money on one tab, prop and silver packs for coins (or money when
// the coins are short) on the other, and the choice of payment method.
#pragma once

#include "screens/meta/MetaDialog.h"

class StoreLayer : public MetaDialog {
public:
    static constexpr int kPropsTab = 1, kCoinsTab = 2;
    // The open store, null while none is.
    static StoreLayer* m_pInstance;
    static const LayoutUse& layoutUse();

    static StoreLayer* create() { return eng::createNode<StoreLayer>(); }
    // In a new container on the running scene, growing from `fromScale` (elastic), whose other
    // children it hides while open.
    static StoreLayer* open(float fromScale, float seconds = 0.5f);
    bool init() override;
    void onExit() override;
    // Where the store was opened from (116 the entry dialog short of silver, 114 the continue
    // offer); it changes nothing the store shows.
    void SetParam(int param) { param_ = param; }
    int getParam() const { return param_; }
    void selectDaojuBar(int tab);
    void setDefaultPay(int method);
    void BuyCoin(int product);
    void BuyTool(int pack);
    void PopBuyProp(int product);
    void showPaySucHint();
    void showSliverBuTishi();
    void LeaveStore();
    void updateCoin(float dt);
    bool backClick() override;
    int getTab() const { return tab_; }

private:
    void showMethodSelector();
    void notice(const char* picture);
    int tab_ = kCoinsTab;
    int param_ = 0;
};
