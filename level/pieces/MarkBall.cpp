// The fur ball: its kinds, the effects of its hits, its jump and its meal.
#include "level/pieces/MarkBall.h"

#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "level/pieces/CoverBreak.h"
#include "level/pieces/CreatureArmature.h"
#include "level/pieces/CreatureLooks.h"

namespace {
// Takes a fur ball through its hits, its death and its jump to another cell. Changes, death and
// birth each raise a counter on the ball, and busy() turns hits away until it falls again. A jump
// does not move this ball: it leaves, and a new one made on the target waits, plays its birth,
// opens its mouth, eats and rests. Effects are drawn outside the ball, so their callbacks hold a
// reference to the ball or cell they will touch.
constexpr float kBirthDelay = 0.5f;

SheetAnimation sixFrames(const char* name, const char* sheet, float delay) {
    return {name, sheet, 70, 6, 6, delay};
}

const CoverBreak kDestroy{
    sixFrames("mark_s22_destroy_eff", "img/eff/s22_destroy_effect.png", 0.05f)};
const CoverBreak k21To22{sixFrames("mark_s21_to_s22_eff", "img/eff/s21_to_s22.png", 0.05f)};
const CoverBreak k20To21{sixFrames("mark_s22_kill_eff", "img/eff/s22_kill_eff.png", 0.05f)};
const CoverBreak kFlyAway[] = {
    {sixFrames("mark_s20_flyaway_eff", "img/eff/s20_flyaway.png", 0.1f)},
    {sixFrames("mark_s21_flyaway_eff", "img/eff/s21_flyaway.png", 0.1f)},
    {sixFrames("mark_s22_flyaway_eff", "img/eff/s22_flyaway.png", 0.1f)},
};
const CoverBreak kBirth[] = {
    {sixFrames("mark_s20_birth_eff", "img/eff/s20_birth.png", 0.1f)},
    {sixFrames("mark_s21_birth_eff", "img/eff/s21_birth.png", 0.1f)},
    {sixFrames("mark_s22_birth_eff", "img/eff/s22_birth.png", 0.1f)},
};
const char* const kIdle[] = {"mao", "luse", "huang"};
const char* const kMouth[] = {"m_zhangzui", "l_zhangzui", "h_zhangzui"};

int slotOf(int kind) {
    // Turns a ball kind into an index of the tables above: 21 gives 1, so "luse" and "l_zhangzui".
    // The kind must be a ball kind, as nothing is checked here.
    return kind - kMarkBallMin;
}
}  // namespace

MarkBall* MarkBall::createCard(int kind) {
    auto* ball = make<MarkBall>(kind, creature::kNullMark);
    if (!ball) return nullptr;
    ball->armature_ = creature::attachArmature(ball, "maoqiu2", {35, 35});
    ball->rest();
    return ball;
}

void MarkBall::rest() {
    if (isBallKind(getType())) creature::playLoop(armature_, kIdle[slotOf(getType())]);
}

void MarkBall::hit(bool direct) {
    // A hit during an effect is dropped, not saved for later, so a ball loses at most one kind per
    // effect. Three spaced direct hits take kind 20 to 21, to 22, then to destroy().
    if (busy()) return;
    int kind = getType();
    if (kind == kMarkBallMax) {
        destroy();
    } else if (direct && isBallKind(kind)) {
        changeTo(kind + 1);
    }
}

void MarkBall::changeTo(int kind) {
    // Chosen by the kind being entered: 22 plays k21To22, 21 plays k20To21.
    const CoverBreak& effect = kind == kMarkBallMax ? k21To22 : k20To21;
    // Must come before rest(), which picks its loop by the current type.
    setType(kind);
    rest();
    addAnimationCount();
    eng::RefPtr<MarkBall> self(this);
    effect.play(obstacle::effectLayerOf(*this), getPosition(),
                [self] { self->minusAnimationCount(); });
}

void MarkBall::destroy() {
    setType(kMarkNone);
    armature_->setVisible(false);
    addAnimationCount();
    GameObject* cell = getOwner();
    if (cell) cell->clearMaoqiu();
    eng::RefPtr<MarkBall> self(this);
    kDestroy.play(obstacle::effectLayerOf(*this), getPosition(), [self] {
        // A ball the board took away with its cell (a new attempt) tells it nothing.
        if (!self->getParent()) return;
        self->minusAnimationCount();
        // Fetched before leaveBoard(), so the call below does not depend on what leaving does to
        // the ball's link to its cell.
        GameObject* owner = self->getOwner();
        self->leaveBoard();
        if (owner) owner->markHitCallback();
    });
}

void MarkBall::addBall(GameObject* target) {
    GameObject* from = getOwner();
    int kind = getType();
    if (!from || !target || !isBallKind(kind)) return;
    // The cell it leaves stays busy while the ball flies away, then refills.
    eng::RefPtr<GameObject> cell(from);
    // Raised on the cell rather than the ball, because the ball leaves at once while the cell must
    // wait for the effect to end.
    cell->addActionCount();
    kFlyAway[slotOf(kind)].play(obstacle::effectLayerOf(*this), getPosition(), [cell] {
        if (!cell->getParent()) return;
        cell->minusActionCount();
        cell->markHitCallback();
    });
    // Leaving may release this ball, so the lines below use just the locals `kind` and `target`.
    leaveBoard();
    target->AddMark3(kind);
    if (auto* born = dynamic_cast<MarkBall*>(target->getMark3())) born->birthBall();
}

void MarkBall::birthBall() {
    // Stays raised through the delay, the birth effect and the mouth movement until ballEatFruit()
    // lowers it; each link of that chain must therefore start the next.
    addActionCount();
    armature_->setVisible(false);
    eng::RefPtr<MarkBall> self(this);
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kBirthDelay),
        eng::CallFunc::create([self] { self->playBirth(); }),
    }));
}

void MarkBall::playBirth() {
    eng::RefPtr<MarkBall> self(this);
    kBirth[slotOf(getType())].play(obstacle::effectLayerOf(*this), getPosition(), [self] {
        if (!self->getParent()) return;
        self->armature_->setVisible(true);
        // The armature is the ball's child: its callback cannot outlive the ball.
        MarkBall* ball = self.get();
        // playOnce() calls back at once when the movement is missing, so the ball still eats and
        // its action count still falls.
        creature::playOnce(ball->armature_, kMouth[slotOf(ball->getType())],
                           [ball] { ball->ballEatFruit(); });
    });
}

void MarkBall::ballEatFruit() {
    minusActionCount();
    rest();
    GameObject* cell = getOwner();
    if (!cell) return;
    cell->ballEatFruit();
    cell->markHitCallback();
}
