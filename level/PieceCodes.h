// Codes of the pieces a level file places (its "two" and "eff_set" layers) and their pictures.
#pragma once

#include <cstdio>
#include <string>

// The value of ElementLayer2::getType; the "two" layer of a level file uses the same codes.
enum PieceKind : int {
    kPieceNone = 0,
    kPieceFruit = 1,
    kPieceWalnut = 6,
    kPieceDiscolour = 7,
    kPieceStoneA = 10,  // neither falls nor swaps
    kPieceStoneB = 11,  // swaps but does not fall
    kPieceMogu = 12,
    kPieceMonster = 13,
    kPieceSnakeBody = 14,
    kPieceSnakeTail = 15,
};

// 0 never matches (a star, an empty or covered cell); 1 to 5 are dealt at random; 6 is an apple.
enum FruitColor : int {
    kColorNone = 0,
    kColorFirst = 1,
    kColorLast = 5,
    kColorApple = 6,
};

enum EffectCode : int {
    kEffectNone = 0,
    kEffectHeng = 1,    // horizontal stripe: clears its row
    kEffectShu = 2,     // vertical stripe: clears its column
    kEffectBomb = 3,    // clears the 3 x 3 square around it
    kEffectStar = 100,  // clears every fruit of one colour
};

inline bool isSpecialEffect(int effect) {
    return effect == kEffectHeng || effect == kEffectShu || effect == kEffectBomb ||
           effect == kEffectStar;
}

// The picture of a fruit of `colour` in one of its looks (`kind`).
inline std::string fruitPicturePath(int colour, int kind) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "img/zelka/fruit%d_%d.png", colour, kind);
    return buf;
}
