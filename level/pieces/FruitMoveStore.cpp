// Stones and snake pieces.
#include "level/pieces/FruitMoveStore.h"

namespace {
const char* picture(int kind) {
    switch (kind) {
        case kPieceStoneA:
            return "img/mark/fruit_stone_a.png";
        case kPieceStoneB:
            return "img/mark/fruit_stone_b.png";
        case kPieceSnakeBody:
            return "img/mark/snake_body.png";
        default:
            return nullptr;  // the snake tail is a skeletal animation
    }
}
}  // namespace

FruitMoveStore* FruitMoveStore::create(int kind) {
    auto* s = make<FruitMoveStore>(kind, "");
    if (s && picture(kind)) s->mainPicture(picture(kind));
    return s;
}
