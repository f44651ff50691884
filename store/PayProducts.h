// What each real-money product credits and what it costs in price points.
#pragma once

#include <vector>

struct PayCredit {
    int key;
    int amount;
};

struct PayProduct {
    int product;
    int price;
    std::vector<PayCredit> credits;
    // Sold at kDiscountPrice once a calendar day.
    bool dailyDiscount = false;
    // The new-player pack: once bought it is off the offer (key 37).
    bool newPlayerPack = false;
};

constexpr int kDiscountPrice = 28;
constexpr int kUnknownProductPrice = 999999;

// nullptr for a product number not on the list.
const PayProduct* findPayProduct(int product);
