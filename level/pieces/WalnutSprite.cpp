// Walnut.
#include "level/pieces/WalnutSprite.h"

// Builds the walnut with its fixed picture; a null from make is passed on.
WalnutSprite* WalnutSprite::create(int kind) {
    auto* w = make<WalnutSprite>(kind, "");
    if (w) w->mainPicture("img/zelka/hetao.png");
    return w;
}
