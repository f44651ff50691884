// The one place that knows which "three" codes have a class of their own.
#include "level/pieces/MarkFactory.h"

#include "level/pieces/MarkAppleTree.h"

MarkSprite* createMark3(int kind, int /*hp*/) {
    switch (kind) {
        case kMarkAppleTree:
            return MarkAppleTree::createCard();
        default:
            return MarkSprite::createCard(kind);
    }
}
