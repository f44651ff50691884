// What the prop bar asks of the purchase screens, which stand higher up than the board: the
// screens fill these in when the game starts. An empty one is logged and nothing is bought.
#pragma once

#include <functional>

class GameLayer;

struct BoardShop {
    // A prop pressed with no stock: the coin dialog when the coins suffice, else money.
    std::function<void(GameLayer& board, int product)> checkPayWay;

    static BoardShop& get();
};
