// The cover or creature over a cell ("three" layer); the creatures derive from it.
#pragma once

#include <string>

#include "board/CellSprite.h"
#include "engine/base/Types.h"
#include "level/LevelCodes.h"

struct CoverHit;

class MarkSprite : public CellSprite {
public:
    // A cover of the kind with its resting picture or loop; kind 10 shows nothing.
    static MarkSprite* createCard(int kind);

    // A direct hit (an elimination, an effect or a prop reached the cell) and a neighbour hit
    // (an ordinary match next to it).
    virtual void eliminate() { doEliminateShatter(kDirectHit); }
    virtual void shatter() { doEliminateShatter(kNeighbourHit); }
    // Only the jam counts hits of its own.
    virtual void jamShatter() {}
    virtual void addJamShatterCount() {}
    enum HitKind { kNeighbourHit = 1, kDirectHit = 2 };
    void doEliminateShatter(int k);
    void killDuye();
    void killRainbow();

    // Looks: the picture "img/mark/s%d.png" of the current kind again; the small empty
    // picture with every animation stopped.
    void XiaoChu();
    void setNullDisplay();
    // The resting look of the current kind (picture or loop).
    void showRestingLook();

    // The boss: a direct hit marks it dead and the next cloud step splits it.
    bool isArmorCloudBossDead() const { return bossDead_; }
    // The split has begun: the boss keeps its kind until its death has played.
    bool isBossSplitting() const { return bossSplitting_; }
    void PlayArmorCloudBossDead();
    // A new armour cloud leaves the boss at `from` after `delay` and settles at `to`.
    void PlayArmor2CloudBirth(float delay, const eng::Vec2& from, const eng::Vec2& to, bool refill);
    // A new poison leaf grows out of the cell at `from` in `duration` seconds.
    void playGrowFrom(const eng::Vec2& from, float duration);
    // The sprite has left the board after its last hit.
    bool isRemoved() const { return removed_; }

    bool isCloud() const { return isCloudKind(getType()); }
    bool isZhiZhu() const { return isZhiZhuKind(getType()); }
    bool isDuye() const { return getType() == kMarkDuye; }
    bool isWorm() const { return getType() == kMarkWorm; }
    bool isVine() const { return isVineKind(getType()); }
    // The fruit under it has no colour.
    bool isUsableFruit() const { return isCloud() || isVine(); }
    // Covers under which a fruit lies: webs and the clouds.
    bool canPlaceFruit() const { return canPlaceFruitKind(getType()); }
    bool holdsFruit() const { return canPlaceFruit(); }
    // A vine grown out of another vine; only those can be hammered.
    virtual bool isChildVine() const { return false; }
    // The creature's own state as a JSON object for the board dump; "" for covers.
    virtual std::string stateJson() const { return ""; }

    static bool isCloudKind(int kind) {
        return kind == kMarkCloud || kind == kMarkArmourCloud || kind == kMarkArmourCloudBoss;
    }
    static bool isZhiZhuKind(int kind) { return kind == kMarkWeb1 || kind == kMarkWeb2; }
    static bool isVineKind(int kind) { return kind >= kMarkVineMin && kind <= kMarkVineMax; }
    static bool canPlaceFruitKind(int kind) { return isZhiZhuKind(kind) || isCloudKind(kind); }

protected:
    // The cell forgets the sprite, which leaves the board: later callbacks reach no cell.
    void forgetCell();
    void leaveBoard();

private:
    void applyHit(const CoverHit& hit);
    void bossHit(int k);
    void breakEnded(bool web);

    bool removed_ = false;
    bool bossDead_ = false;
    bool bossSplitting_ = false;
};
