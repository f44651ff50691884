// The coin-purchase dialog of a level: one prop or power bottle bought with coins, one to nine
// at a time.
#pragma once

#include "screens/meta/MetaDialog.h"

class BuyCoinLayer : public MetaDialog {
public:
    static constexpr int kMaxQuantity = 9;
    static const LayoutUse& layoutUse();
    // Coins per unit of a product; 1000 for a product number without a price of its own.
    static int unitPrice(int product);

    static BuyCoinLayer* create() { return eng::createNode<BuyCoinLayer>(); }
    // A level's prop with no stock: this dialog when the coins buy one, else a payment.
    static void checkPayWay(int product);
    bool init() override;
    // Shows the product's picture, name and price; the mode has no visible effect.
    void InitType(int product, int mode);
    bool IsEnoughCoin() const;
    int getQuantity() const { return quantity_; }
    int getProduct() const { return product_; }
    void AddFunc();
    void DecFunc();
    void BuyCoinFunc();
    void buySucc();
    void BackFunc();
    void HelpFunc();
    void updatePrice();
    void updateCoin(float dt);
    bool backClick() override;

private:
    int product_ = 0;
    int quantity_ = 1;
};
