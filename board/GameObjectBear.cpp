// Board cell: the bear's throw, a box flying from the bear to a cell of the board.
#include <cmath>

#include "app/base/GameGlobals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/TwoScanSearch.h"
#include "engine/actions/Actions.h"
#include "level/pieces/MarkSprite.h"

namespace {
// Carries out one throw: PlayMarkBearAttack picks a target cell and marks it busy, PlayLiuxingFly
// sends a sprite to it, and callBackPlayCommonAttack removes the piece there, sets the new box and
// asks the board to refill. The target's action count, raised before the flight and lowered on
// landing, ties the steps together, so each path past the raise has to reach the callback.
constexpr float kAim = 0.5f, kFlight = 0.5f, kGrow = 0.4f, kFadeIn = 0.1f;
constexpr float kStartScale = 0.05f, kEndScale = 1.2f;

// The box a throw of `level` leaves on a cell with `cover`: a level-2 box always becomes 3.
int boxAfterThrow(int cover, int level) {
    // A level-1 throw on kMarkBoxMin gives kMarkBoxMin + 1, a level-2 throw gives kMarkBoxMin + 2.
    // A cover not listed comes back unchanged.
    switch (cover) {
        case kMarkNone:
            return level;
        case kMarkBoxMin:
            return kMarkBoxMin + level;
        case kMarkBoxMin + 1:
            return kMarkBoxMin + 2;
        default:
            return cover;
    }
}

bool plainFruit(const GameObject& cell) {
    const ElementLayer2* piece = cell.getElement();
    if (!piece || cell.haveMark() || piece->haveEffect()) return false;
    return piece->getType() == kPieceFruit || piece->getType() == kPieceDiscolour;
}
}  // namespace

GameObject* GameObject::findRandomObject(int minBox, int maxBox) const {
    if (!board_) return nullptr;
    return twoScanSearch(*board_, [minBox, maxBox](const GameObject& cell) {
        int cover = cell.getMarkType();
        return plainFruit(cell) || (cover >= minBox && cover <= maxBox);
    });
}

void GameObject::PlayMarkBearAttack(int level) {
    GameObject* target = findRandomObject(kMarkBoxMin, kMarkBoxMin + 1);
    if (!target) return;
    target->addActionCount();
    PlayLiuxingFly(target, level);
}

void GameObject::PlayLiuxingFly(GameObject* target, int level) {
    eng::Node* layer = layers_.effect;
    auto* star = eng::Sprite::create("img/eff/liuxing.png");
    // Without a layer or an image the box lands at once, which also releases the target's action
    // count.
    if (!layer || !star) {
        callBackPlayCommonAttack(nullptr, target, level);
        return;
    }
    const eng::Vec2 from = mark3_ ? mark3_->getPosition() : pos_;
    const eng::Vec2 to = target->getPos();
    // Rotation pivots on the left edge. For a target straight above, atan2 gives 90 degrees and
    // the rotation is -90.
    star->setAnchorPoint({0, 0.5f});
    star->setPosition(from);
    // Rotation turns clockwise: point from the bear to the target.
    star->setRotation(-std::atan2(to.y - from.y, to.x - from.x) * 180.0f / float(M_PI));
    star->setScale(kStartScale);
    star->setOpacity(0);
    layer->addChild(star);
    // The references keep both cells alive until the last callback has run.
    eng::RefPtr<GameObject> self(this), cell(target);
    // Landing comes after 1 second: 0.5 of aiming, then 0.5 of flight, within which growth and
    // fade-in end.
    star->runAction(eng::Sequence::create({
        eng::DelayTime::create(kAim),
        eng::CallFunc::create([] {
            if (effect_enable_) playEffect("music/sound.step.to.line.mp3");
        }),
        eng::Spawn::create({eng::MoveTo::create(kFlight, to),
                            eng::ScaleTo::create(kGrow, kEndScale), eng::FadeIn::create(kFadeIn)}),
        eng::CallFunc::create(
            [self, cell, star, level] { self->callBackPlayCommonAttack(star, cell.get(), level); }),
    }));
}

void GameObject::callBackPlayCommonAttack(eng::Node* node, GameObject* target, int level) {
    target->minusActionCount();
    if (node) node->removeFromParent();
    if (target->piece_) target->piece_->removeFromParent();
    target->piece_ = nullptr;
    // The cover is read on landing, not at launch, so a change during the flight counts.
    int next = boxAfterThrow(target->getMarkType(), level);
    if (next != target->getMarkType()) target->AddMark3(next);
    target->markHitCallback();
}
