// Mushroom piece.
#include "level/pieces/FruitMogu.h"

#include "board/FruitSprite.h"

FruitMogu* FruitMogu::create(int colour, int kind) {
    auto* m = make<FruitMogu>(kind, "");
    if (!m) return nullptr;
    m->setColorValue(colour);
    m->mainPicture(FruitSprite::getMoguImagePath(colour));
    return m;
}
