// Board cell: what its tile and cover ask of it (goals, refills), poison-leaf growth and the
// armour-cloud boss's split.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "level/ShoujiType.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkSprite.h"
#include "level/pieces/MarkWorm.h"

namespace {
constexpr float kDuyeFruitStays = 0.5f;  // the fruit a leaf takes is seen going
constexpr float kDuyeGrowth = 0.2f, kDuyeGrowthFromWorm = 0.4f;
}  // namespace

// Blocks count for their goal only where no animal waits under them.
void GameObject::clearSoil() {
    clearMap();
    if (!s_have_rescue_ && board_) board_->collectObject(pos_, ShoujiType::kBlock);
}

void GameObject::clearBox() {
    if (board_) board_->collectObject(pos_, ShoujiType::kBox);
}

void GameObject::clearDuye() {
    if (board_) board_->collectObject(pos_, ShoujiType::kDuye);
}

void GameObject::collectPeach() {
    if (board_) board_->collectObject(pos_, ShoujiType::kPeach);
}

void GameObject::countDuyeKill() {
    if (board_) ++board_->attempt.duyeKillCount;
}

// Only a tile of a mouse's route is dug.
bool GameObject::usableMouseRoute() const {
    return map_ && map_->isMouseRoute();
}

void GameObject::setMapState(int state) {
    if (!map_) return;
    map_->setState(state);
    if (state != kMapMouseStart) map_->setType(state);
}

bool GameObject::isDuye() const {
    return mark3_ && mark3_->isDuye();
}

bool GameObject::isWorm() const {
    return mark3_ && mark3_->isWorm();
}

bool GameObject::isArmorCloudBossDead() const {
    return mark3_ && mark3_->getType() == kMarkArmourCloudBoss && mark3_->isArmorCloudBossDead();
}

bool GameObject::bonusSpecial() const {
    return haveEffect() && !(mark3_ && mark3_->getType() == kMarkArmourCloudBoss);
}

void GameObject::setDuye() {
    if (!mark3_) AddMark3(kMarkDuye);
    if (!piece_) return;
    eng::RefPtr<ElementLayer2> fruit = piece_;
    fruit->setOwner(nullptr);
    piece_ = nullptr;
    // The cell stays busy until its old fruit has gone.
    addActionCount();
    eng::RefPtr<GameObject> self(this);
    fruit->runAction(eng::Sequence::create({
        eng::DelayTime::create(kDuyeFruitStays),
        eng::CallFunc::create([self] { self->minusActionCount(); }),
        eng::RemoveSelf::create(),
    }));
}

void GameObject::playGenerateDuye(GameObject* source) {
    setDuye();
    if (!source || !mark3_) return;
    auto* worm = dynamic_cast<MarkWorm*>(source->getMark3());
    if (worm) worm->openMouth();
    mark3_->playGrowFrom(source->getPos(), worm ? kDuyeGrowthFromWorm : kDuyeGrowth);
}

void GameObject::AddArmorCloud2() {
    AddMark3(kMarkArmourCloud);
    mark3_->setVisible(false);
}

void GameObject::PlayArmor2CloudBirth(float delay, const eng::Vec2& from, const eng::Vec2& to,
                                      bool refill) {
    if (mark3_) mark3_->PlayArmor2CloudBirth(delay, from, to, refill);
}

void GameObject::PlayArmorCloudBossDead() {
    if (mark3_) mark3_->PlayArmorCloudBossDead();
}
