// Covers: their looks, what a hit does to each kind, and how a broken cover leaves its cell.
#include "level/pieces/MarkSprite.h"

#include "board/BoardSignals.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "level/pieces/CoverBreak.h"
#include "level/pieces/ObstacleAnimations.h"

// What one hit does to a cover kind: the kind it becomes (0 destroyed), whether a neighbour
// hit does it too, the effect it leaves and the goal a destroyed cover collects.
struct CoverHit {
    enum Goal { kNoGoal, kBoxGoal, kPeachGoal, kDuyeGoal };
    int kind;
    int next;
    bool byNeighbour;
    const CoverBreak* effect;
    Goal goal;
};

namespace {
using obstacle::kNullPicture;

// The boss (14) and the empty cover (10) are not here: the boss only dies by its split, and
// the empty cover never breaks.
const CoverHit kHits[] = {
    {kMarkBoxMin, 0, true, &obstacle::kBox1Break, CoverHit::kBoxGoal},
    {2, 1, true, &obstacle::kBox2Break, CoverHit::kNoGoal},
    {3, 2, true, &obstacle::kBox3Break, CoverHit::kNoGoal},
    {4, 3, true, &obstacle::kBox4Break, CoverHit::kNoGoal},
    {kMarkBoxMax, 4, true, &obstacle::kBox5Break, CoverHit::kNoGoal},
    {kMarkWeb1, 0, false, &obstacle::kWeb6Break, CoverHit::kNoGoal},
    {kMarkWeb2, kMarkWeb1, false, &obstacle::kWeb7Break, CoverHit::kNoGoal},
    {kMarkMogu1, 0, true, &obstacle::kMogu1Break, CoverHit::kNoGoal},
    {kMarkMogu2, kMarkMogu1, true, &obstacle::kMogu2Break, CoverHit::kNoGoal},
    {kMarkCloud, 0, true, &obstacle::kCloudDead, CoverHit::kNoGoal},
    {kMarkDuye, 0, true, &obstacle::kDuyeDead, CoverHit::kDuyeGoal},
    {kMarkArmourCloud, kMarkCloud, true, &obstacle::kArmourCloudDead, CoverHit::kNoGoal},
    {kMarkRainbowCloud1, 0, true, &obstacle::kRainbow1Break, CoverHit::kNoGoal},
    {kMarkRainbowCloud2, kMarkRainbowCloud1, true, &obstacle::kRainbow2Break, CoverHit::kNoGoal},
    {kMarkRainbowGem1, 0, true, &obstacle::kRainbow1Break, CoverHit::kPeachGoal},
    {kMarkRainbowGem2, kMarkRainbowGem1, true, &obstacle::kGem2Break, CoverHit::kNoGoal},
};

const CoverHit* hitOf(int kind) {
    for (const CoverHit& hit : kHits) {
        if (hit.kind == kind) return &hit;
    }
    return nullptr;
}

const SheetAnimation* loopOf(int kind) {
    switch (kind) {
        case kMarkCloud:
            return &obstacle::kCloudLoop;
        case kMarkArmourCloud:
            return &obstacle::kArmourCloudLoop;
        case kMarkArmourCloudBoss:
            return &obstacle::kBossLoop;
        case kMarkDuye:
            return &obstacle::kDuyeLoop;
        default:
            return nullptr;
    }
}

const char* rainbowPicture(int kind) {
    switch (kind) {
        case kMarkRainbowCloud1:
            return "img/rainbow/mark_rainbow_1.png";
        case kMarkRainbowCloud2:
            return "img/rainbow/mark_rainbow_2.png";
        case kMarkRainbowGem1:
            return "img/rainbow/mark_rainbow_gem_1.png";
        case kMarkRainbowGem2:
            return "img/rainbow/mark_rainbow_gem_2.png";
        default:
            return nullptr;
    }
}

bool hasOwnPicture(int kind) {
    return kind >= kMarkBoxMin && kind <= kMarkMogu2;
}
}  // namespace

MarkSprite* MarkSprite::createCard(int kind) {
    MarkSprite* s = make<MarkSprite>(kind, "");
    if (s) s->showRestingLook();
    return s;
}

void MarkSprite::showRestingLook() {
    int kind = getType();
    stopAllActions();
    if (hasOwnPicture(kind)) {
        XiaoChu();
    } else if (const char* rainbow = rainbowPicture(kind)) {
        obstacle::showPicture(this, rainbow);
    } else if (const SheetAnimation* loop = loopOf(kind)) {
        setDisplayFrame(loop->get()->getFrames().front().get());
        runAction(loop->forever());
    }
}

void MarkSprite::XiaoChu() {
    obstacle::showPicture(this, formatPath("img/mark/s%d.png", getType()));
}

void MarkSprite::setNullDisplay() {
    stopAllActions();
    obstacle::showPicture(this, kNullPicture);
}

void MarkSprite::doEliminateShatter(int k) {
    if (getActionCount() != 0) return;
    int kind = getType();
    if (kind == kMarkArmourCloudBoss) {
        bossHit(k);
        return;
    }
    if (kind == kMarkDuye) {
        killDuye();
        return;
    }
    if (kind >= kMarkRainbowCloud1 && kind <= kMarkRainbowGem2) {
        killRainbow();
        return;
    }
    const CoverHit* hit = hitOf(kind);
    if (hit && (k == kDirectHit || hit->byNeighbour)) applyHit(*hit);
}

void MarkSprite::killDuye() {
    if (getType() != kMarkDuye) return;
    if (GameObject* cell = getOwner()) cell->countDuyeKill();
    applyHit(*hitOf(kMarkDuye));
}

void MarkSprite::killRainbow() {
    int kind = getType();
    if (kind >= kMarkRainbowCloud1 && kind <= kMarkRainbowGem2) applyHit(*hitOf(kind));
}

void MarkSprite::applyHit(const CoverHit& hit) {
    setType(hit.next);
    addAnimationCount();
    if (hit.next == 0) {
        setOpacity(0);
    } else if (isCloudKind(hit.next)) {
        setNullDisplay();  // the cloud's loop starts once the armour has burst
    } else {
        showRestingLook();
    }
    bool web = isZhiZhuKind(hit.kind);
    eng::RefPtr<MarkSprite> self(this);
    int next = hit.next;
    hit.effect->play(obstacle::effectLayerOf(*this), getPosition(), [self, web, next] {
        if (isCloudKind(next) && self->getType() == next) {
            self->showRestingLook();
        }
        self->breakEnded(web);
    });
    GameObject* cell = getOwner();
    if (!cell || hit.next != 0) return;
    if (hit.goal == CoverHit::kBoxGoal) cell->clearBox();
    if (hit.goal == CoverHit::kPeachGoal) cell->collectPeach();
    if (hit.goal == CoverHit::kDuyeGoal) cell->clearDuye();
}

// A cover's effect has ended: a destroyed cover leaves the board and the board refills; a web
// always asks the board to look for lines, since its fruit may match again.
void MarkSprite::breakEnded(bool web) {
    // A cover the board took away with its cell (a new attempt) has nothing left to tell it.
    if (!removed_ && !getParent()) return;
    GameObject* cell = getOwner();
    if (!removed_) {
        minusAnimationCount();
        if (getType() == 0) {
            leaveBoard();
            if (cell && !web) cell->markHitCallback();
        }
    }
    if (cell && web) cell->markHitCallback2();
}

void MarkSprite::forgetCell() {
    GameObject* cell = getOwner();
    if (cell && cell->getMark3() == this) cell->clearMark3();
}

void MarkSprite::leaveBoard() {
    forgetCell();
    setOwner(nullptr);  // effects still playing must not reach the cell any more
    removed_ = true;
    eng::RefPtr<MarkSprite> keep(this);
    removeFromParent();
}

// Only a direct hit harms the boss; every hit shows on it.
void MarkSprite::bossHit(int k) {
    if (bossSplitting_) return;
    if (k == kDirectHit) bossDead_ = true;
    if (!animationFinish()) return;  // the flinch of an earlier hit still shows
    addAnimationCount();
    stopAllActions();
    eng::RefPtr<MarkSprite> self(this);
    runAction(eng::Sequence::create({
        obstacle::kBossHit.once(),
        eng::CallFunc::create([self] {
            self->minusAnimationCount();
            self->showRestingLook();
        }),
    }));
}

void MarkSprite::PlayArmorCloudBossDead() {
    bossSplitting_ = true;
    setNullDisplay();
    addAnimationCount();
    eng::RefPtr<MarkSprite> self(this);
    obstacle::kBossDead.play(obstacle::effectLayerOf(*this), getPosition(), [self] {
        if (self->removed_ || !self->getParent()) return;
        self->minusAnimationCount();
        // The cell forgets its cloud while it still is one, which tells the board to settle.
        self->leaveBoard();
        self->setType(0);
    });
}

void MarkSprite::PlayArmor2CloudBirth(float delay, const eng::Vec2& from, const eng::Vec2& to,
                                      bool refill) {
    stopAllActions();
    setPosition(from);
    setVisible(true);
    setNullDisplay();
    addActionCount();
    eng::RefPtr<MarkSprite> self(this);
    runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::MoveTo::create(0.3f, to),
        obstacle::kArmourCloudBirth.once(),
        eng::CallFunc::create([self, refill] {
            g_cloud_change_ = true;
            self->minusActionCount();
            self->showRestingLook();
            if (refill && self->getOwner()) self->getOwner()->markHitCallback();
        }),
    }));
}

void MarkSprite::playGrowFrom(const eng::Vec2& from, float duration) {
    eng::Vec2 to = getPosition();
    setNullDisplay();
    setPosition(from);
    addActionCount();
    eng::RefPtr<MarkSprite> self(this);
    runAction(eng::Sequence::create({
        eng::Spawn::create({eng::MoveTo::create(duration, to), obstacle::kDuyeGenerate.once()}),
        eng::CallFunc::create([self] {
            self->minusActionCount();
            self->showRestingLook();
        }),
    }));
}
