// The one place that knows which "three" codes have a class of their own.
#include "level/pieces/MarkFactory.h"

#include "level/pieces/MarkAppleTree.h"
#include "level/pieces/MarkBall.h"
#include "level/pieces/MarkBear.h"
#include "level/pieces/MarkJam.h"
#include "level/pieces/MarkMouse.h"
#include "level/pieces/MarkPig.h"
#include "level/pieces/MarkSnake.h"
#include "level/pieces/MarkVine.h"
#include "level/pieces/MarkWorm.h"

// Turns a kind code into the sprite of its class, with one switch as the whole mapping. The
// strength goes on to the pig, bear, snake and jam; the other classes take the kind or nothing. A
// code without a case becomes a plain MarkSprite of that kind.
MarkSprite* createMark3(int kind, int hp) {
    switch (kind) {
        case kMarkAppleTree:
            return MarkAppleTree::createCard();
        case kMarkBallMin:
        // Each code is a label of its own, so a range that grows needs a new label, or its inner
        // codes fall to the default.
        case kMarkBallMin + 1:
        case kMarkBallMax:
            return MarkBall::createCard(kind);
        case kMarkWorm:
            return MarkWorm::createCard();
        case kMarkPig:
            return MarkPig::createCard(hp);
        case kMarkBear:
            return MarkBear::createCard(hp);
        case kMarkSnake:
            return MarkSnake::createCard(hp);
        case kMarkJam:
            return MarkJam::createCard(hp);
        case kMarkVineMin:
        case kMarkVineMin + 1:
        case kMarkVineMax:
            return MarkVine::createCard(kind);
        case kMarkMouse:
            return MarkMouse::createCard();
        default:
            return MarkSprite::createCard(kind);
    }
}
