// Monster piece.
#include "level/pieces/FruitMonster.h"

FruitMonster* FruitMonster::create(int colour, int kind) {
    auto* m = make<FruitMonster>(kind, "");
    if (!m) return nullptr;
    m->setColorValue(colour);
    m->mainPicture("img/zelka/monster.png");
    return m;
}
