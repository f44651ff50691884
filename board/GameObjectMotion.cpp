// Board cell: falling pieces, destroy bursts and flying score stars.
#include <cstdlib>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/SheetAnimation.h"
#include "engine/actions/Actions.h"

namespace {
// Moves pieces into cells and plays the effects of their removal. Both ways of filling a cell,
// from another cell or from a start height, end in fallInto, which keeps the cell busy through
// moving_ and the action count until landing and then reports to the board. PlayDestroyEffect
// holds the same count for its burst, while the shrinking fruit and the flying star run without
// it.
const SheetAnimation kBurst{
    "fruit_destroy_effect", "img/eff/fruit_destroy_effect.png", 96, 7, 7, 0.05f};
const SheetAnimation kBombBurst{
    "fruit_destroy_effec_by_bomb", "img/eff/fruit_destroy_effec_by_bomb.png", 96, 7, 7, 0.05f};
constexpr float kStarFlySpeed = 600;  // points per second

// At 600 points per second, 300 points take 0.5 seconds; a speed of zero or less gives a duration
// of 0.
float travelTime(float distance, float speed) {
    return speed > 0 ? distance / speed : 0;
}
}  // namespace

bool GameObject::addOtherObjectElement(float speed, GameObject* from) {
    if (!from || from == this || !from->canMove()) return false;
    // This reference keeps the piece alive between leaving one cell and joining the other.
    eng::RefPtr<ElementLayer2> piece = from->piece_;
    // A piece taken from a cell it was still falling into never lands there.
    if (from->moving_) {
        from->moving_ = false;
        from->minusActionCount();
    }
    from->setFruit(nullptr);
    setFruit(piece.get());
    fallInto(travelTime(piece->getPosition().distance(pos_), speed));
    return true;
}

void GameObject::addNewObjectElement(float speed, int kind, float startY, int colour) {
    AddFruit(colour, kind);
    piece_->setPosition(pos_.x, startY);
    fallInto(travelTime(std::abs(startY - pos_.y), speed));
}

void GameObject::fallInto(float duration) {
    moving_ = true;
    addActionCount();
    // Stopping a fall in progress also drops its landed callback, which is why
    // addOtherObjectElement settles the old cell's count itself.
    piece_->stopAllActions();
    eng::RefPtr<GameObject> self(this);
    auto landed = [self] {
        self->minusActionCount();
        self->moving_ = false;
        if (self->board_) self->board_->xiaLouFinish();
    };
    // Landing is reported before the 0.16-second bounce, so the bounce does not keep the cell
    // busy.
    piece_->runAction(eng::Sequence::create({
        eng::MoveTo::create(duration, pos_),
        eng::CallFunc::create(landed),
        eng::MoveTo::create(0.08f, pos_ + eng::Vec2(0, -4)),
        eng::MoveTo::create(0.04f, pos_ + eng::Vec2(0, 2)),
        eng::MoveTo::create(0.04f, pos_),
    }));
}

void GameObject::PlayDestroyEffect(bool visible, int kind) {
    // byBomb_ picks the sheet for one burst only, so it is cleared as soon as it has been used.
    const SheetAnimation& burst = byBomb_ ? kBombBurst : kBurst;
    byBomb_ = false;
    addActionCount();
    eng::Sprite* sprite = burst.sprite();
    sprite->setPosition(pos_);
    // An invisible burst keeps the timing when the piece stays as a new special.
    if (!visible) sprite->setOpacity(0);
    layers_.effect->addChild(sprite);
    eng::RefPtr<GameObject> self(this);
    sprite->runAction(eng::Sequence::create({
        burst.once(),
        eng::CallFunc::create([self, kind] {
            self->minusActionCount();
            // With kEliminateMouse a mouse is about to take the cell, so no refill is asked for.
            if (kind != kEliminateMouse && self->board_) self->board_->doFillFruitOperate();
        }),
        eng::RemoveSelf::create(),
    }));
}

void GameObject::PlayFruitDestroyEffect(eng::Node* sprite) {
    sprite->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::ScaleTo::create(0.35f, 0.3f), eng::FadeTo::create(0.35f, 100)}),
        eng::RemoveSelf::create(),
    }));
}

void GameObject::PlayStarFlyEffect(const eng::Vec2& from, const eng::Vec2& to) {
    auto* star = eng::Sprite::create("img/eff/fly_score_star.png");
    star->setPosition(from);
    star->setOpacity(230);
    layers_.effect->addChild(star);
    // Coordinates are cut to whole points: offsets of 300 and 400 give a length of 500 and a
    // flight of about 0.83 seconds.
    float dx = float(int(to.x) - int(from.x)), dy = float(int(to.y) - int(from.y));
    float duration = travelTime(eng::Vec2(dx, dy).length(), kStarFlySpeed);
    star->runAction(eng::Sequence::create({
        eng::Spawn::create(
            {eng::MoveTo::create(duration, to), eng::ScaleTo::create(duration, 0.9f)}),
        eng::RemoveSelf::create(),
    }));
}
