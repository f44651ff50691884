// Covers.
#include "level/pieces/MarkSprite.h"

#include "board/SheetAnimation.h"

MarkSprite* MarkSprite::createCard(int kind) {
    // Boxes, webs and mushroom covers have one picture each.
    bool plain = kind >= kMarkBoxMin && kind <= kMarkMogu2;
    return make<MarkSprite>(kind, plain ? formatPath("img/mark/s%d.png", kind) : "");
}

bool MarkSprite::holdsFruit() const {
    int kind = getType();
    return kind == kMarkWeb1 || kind == kMarkWeb2 || isCloudKind(kind);
}
