// The cover or creature over a cell ("three" layer); the creatures derive from it.
#pragma once

#include "board/CellSprite.h"
#include "level/LevelCodes.h"

class MarkSprite : public CellSprite {
public:
    static MarkSprite* createCard(int kind);

    bool isCloud() const { return isCloudKind(getType()); }
    bool isVine() const { return isVineKind(getType()); }
    // A vine grown out of another vine; only those can be hammered.
    virtual bool isChildVine() const { return false; }
    // Covers under which a fruit lies: webs and the clouds.
    bool holdsFruit() const;

    // A direct hit (an elimination, an effect or a prop reached the cell) and a neighbour hit
    // (an ordinary match next to it); the cover kinds fill these in.
    virtual void eliminate() {}
    virtual void shatter() {}

    static bool isCloudKind(int kind) {
        return kind == kMarkCloud || kind == kMarkArmourCloud || kind == kMarkArmourCloudBoss;
    }
    static bool isVineKind(int kind) { return kind >= kMarkVineMin && kind <= kMarkVineMax; }
};
