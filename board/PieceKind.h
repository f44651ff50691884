// Codes of the board model: piece kinds, fruit colours and the special effects of a fruit.
#pragma once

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

// What hit a cell; the consequences of the hit depend on it.
enum EliminateKind : int {
    kEliminateChain = 0,   // reached by a fired special, a combination, the chain or the bonus
    kEliminateLine = 1,    // part of a line
    kEliminateHammer = 2,  // the hammer prop
    kEliminateMouse = 3,   // eaten by a mouse: the board does not refill after it
    kEliminateRescue = 4,  // a rescued animal waking up
};
