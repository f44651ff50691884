// Stones and snake pieces.
#include "level/pieces/FruitMoveStore.h"

#include "level/pieces/CreatureArmature.h"
#include "level/pieces/CreatureLooks.h"

namespace {
// Makes the stones and snake pieces: create() gives each kind its still picture, while the tail
// gets a transparent base with a looping armature on top. The class keeps no pointer to that
// armature, which just loops as the piece's child.
const char* picture(int kind) {
    switch (kind) {
        case kPieceStoneA:
            return "img/mark/fruit_stone_a.png";
        case kPieceStoneB:
            return "img/mark/fruit_stone_b.png";
        case kPieceSnakeBody:
            return "img/mark/snake_body.png";
        default:
            return creature::kNullMark;  // the snake tail is a skeletal animation
    }
}
}  // namespace

FruitMoveStore* FruitMoveStore::create(int kind) {
    auto* s = make<FruitMoveStore>(kind, "");
    if (!s) return nullptr;
    s->mainPicture(picture(kind));
    if (kind == kPieceSnakeTail) {
        eng::Armature* tail = creature::makeArmature("she");
        s->addCentred(tail, 1);
        creature::playLoop(tail, "she_wei");
    }
    return s;
}
