// Rescue animal: its parts, its opacity under the ice and its wake-up.
#include "level/pieces/RescueSprite.h"

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "level/LevelCodes.h"
#include "level/pieces/CreatureArmature.h"

RescueSprite* RescueSprite::create(int kind, GameObject* cell) {
    const rescue::Shape* shape = rescue::shapeOf(kind);
    // A kind without a shape yields no animal, so callers must expect null.
    if (!shape) return nullptr;
    auto* animal = make<RescueSprite>(kind, "");
    if (!animal) return nullptr;
    animal->shape_ = shape;
    animal->setOwner(cell);
    animal->picture_ = eng::Sprite::create(shape->picture);
    animal->picture_->setPosition({shape->dx, shape->dy});
    animal->addChild(animal->picture_);
    return animal;
}

RescueSprite* RescueSprite::createOther(RescueSprite* anchor, int index) {
    auto* part = make<RescueSprite>(anchor->getType(), "");
    if (!part) return nullptr;
    part->shape_ = anchor->shape_;
    // The part holds a counted reference to its anchor, which therefore lives at least as long as
    // its parts.
    part->parent_ = anchor;
    part->index_ = index;
    return part;
}

void RescueSprite::addRescueChild(GameObject* partCell, int index) {
    if (index < 0 || index >= kMaxParts) return;
    partCells_[index] = partCell;
    // The count is the highest index plus one, not the number of calls: adding index 3 first makes
    // it 4 with three null slots, which is why loops over the parts test for null.
    if (index >= partCount_) partCount_ = index + 1;
}

template <class Fn>
bool RescueSprite::anyCell(Fn fn) const {
    // The anchor's own cell comes first, then the parts; the walk stops at the first cell for
    // which `fn` returns true.
    if (GameObject* own = getOwner(); own && fn(*own)) return true;
    for (int i = 0; i < partCount_; ++i) {
        if (partCells_[i] && fn(*partCells_[i])) return true;
    }
    return false;
}

bool RescueSprite::haveBlockSoil() const {
    return anyCell([](const GameObject& cell) { return cell.haveBlock(); });
}

bool RescueSprite::haveNotBlock() const {
    // This is not the opposite of `haveBlockSoil`: with some cells cleared and others still
    // blocked, both are true.
    return anyCell([](const GameObject& cell) { return !cell.haveBlock(); });
}

void RescueSprite::updateOpacity() {
    if (isPart()) return parent_->updateOpacity();
    const bool thin =
        anyCell([](const GameObject& cell) { return cell.getMapType() == kMapBlock1; });
    // One cell without a block is enough for full opacity, even if the others are still covered.
    // Otherwise a single cell of type `kMapBlock1` gives 180, and without one it is 80.
    opacity_ = haveNotBlock() ? kOpacityOpen : thin ? kOpacityThin : kOpacityDeep;
    if (picture_) picture_->setOpacity(static_cast<uint8_t>(opacity_));
}

void RescueSprite::doRescueAnimal() {
    if (isPart()) return parent_->doRescueAnimal();
    updateOpacity();
    if (awake_ || haveBlockSoil()) return;
    // Set before the cells are cleared, so that a call arriving during the clearing or the
    // animation cannot start a second wake-up.
    awake_ = true;
    PlayRescueWakeup();
}

// Every cell of the animal is cleared as it stands up; the board stays busy until its goal is
// collected, so that a rescue on the last move is counted before the level check decides.
void RescueSprite::PlayRescueWakeup() {
    GameObject* anchor = getOwner();
    GameLayer* board = anchor ? anchor->getBoard() : nullptr;
    if (!board) return;
    // The callback returns false on purpose, because true would end the walk and leave the
    // remaining cells uncleared.
    anyCell([board](GameObject& cell) {
        board->eliminateObject(cell.getRow(), cell.getCol(), kEffectNone, kEliminateRescue);
        return false;
    });
    if (picture_) picture_->setVisible(false);
    eng::Armature* wakeup = creature::makeArmature(shape_->wakeup);
    wakeup->setPosition(anchor->getPos() + eng::Vec2(shape_->dx, shape_->dy));
    wakeup->setTag(kWakeupTag);
    if (eng::Node* layer = board->getLayers().effect) layer->addChild(wakeup);
    creature::playLoop(wakeup, "wakeup");
    ++board->attempt.busyCount;
    // The counted reference keeps the animal alive through the three-second delay, whatever the
    // board does with it meanwhile.
    eng::RefPtr<RescueSprite> self(this);
    wakeup->runAction(eng::Sequence::create({
        eng::DelayTime::create(kWakeupTime),
        eng::CallFuncN::create([self](eng::Node* node) { self->callBackPlayRescueWakeup(node); }),
        eng::RemoveSelf::create(),
    }));
}

void RescueSprite::callBackPlayRescueWakeup(eng::Node*) {
    GameObject* anchor = getOwner();
    GameLayer* board = anchor ? anchor->getBoard() : nullptr;
    // Part cells let go before the anchor's cell does, and their slots are emptied so that later
    // walks skip them.
    for (int i = 0; i < partCount_; ++i) {
        if (partCells_[i]) partCells_[i]->forgetRescue();
        partCells_[i] = nullptr;
    }
    partCount_ = 0;
    // The test keeps the count from going below zero if it was already reset during the delay.
    if (board && board->attempt.busyCount > 0) --board->attempt.busyCount;
    if (anchor) anchor->clearRescue();
}
