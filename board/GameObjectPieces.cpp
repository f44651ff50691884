// Board cell: what the special pieces of the piece layer (mushrooms, monsters) and the
// conveyors ask of their cell; their turns belong to the board.
#include <algorithm>

#include "app/base/GameRandom.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/LevelCodes.h"
#include "level/pieces/FruitMogu.h"
#include "level/pieces/FruitMonster.h"
#include "level/pieces/MarkSprite.h"
#include "level/pieces/TransSprite.h"

namespace {
// Passes the board's requests on to the mushroom, monster or conveyor in a cell. The moguOf and
// monsterOf helpers return null for other pieces, so these calls do nothing or report false there.
// A mushroom's burst empties its cell and sends out spores, while a monster's turn ends in a jump
// or in its change to a fruit.
constexpr int kSporesPerBurst = 3;

FruitMogu* moguOf(GameObject* cell) {
    return cell->isMogu() ? dynamic_cast<FruitMogu*>(cell->getElement()) : nullptr;
}

FruitMonster* monsterOf(const GameObject* cell) {
    return cell->isMonster() ? dynamic_cast<FruitMonster*>(cell->getElement()) : nullptr;
}
}  // namespace

void GameObject::SetMoguHp(int min, int max) {
    FruitMogu* mogu = moguOf(this);
    if (!mogu) return;
    // A reversed range collapses to its lower bound: 4 and 2 become 4 and 4. With 3 and 5 the draw
    // is over 3 values, counted from 3.
    min = std::max(min, 0);
    max = std::max(max, min);
    mogu->setBaoZhaBushu(min + static_cast<int>(GameRandom::next(max - min + 1)));
}

void GameObject::doYinbaoMogu() {
    if (FruitMogu* mogu = moguOf(this)) mogu->doYinbaoMogu();
}

void GameObject::PlayMoguzhaBirth() {
    if (!isMogu() || !board_) return;
    piece_->removeFromParent();
    piece_ = nullptr;
    // The refill is requested before the spores choose their targets; a spore that finds no target
    // is skipped.
    board_->doFillFruitOperate();
    for (int k = 0; k < kSporesPerBurst; ++k) {
        if (GameObject* target = board_->findRandomObject(kMarkMogu1, 0))
            board_->PlaySporeFlight(pos_, target);
    }
}

bool GameObject::getEscaped() const {
    FruitMonster* monster = monsterOf(this);
    return monster && monster->getEscaped();
}

void GameObject::setEscaped(bool on) {
    if (FruitMonster* monster = monsterOf(this)) monster->setEscaped(on);
}

// After a continue the monster that escaped is caught: it becomes a fruit of its colour.
void GameObject::doMonsterKill() {
    if (!isMonster()) return;
    // The colour is read first, because AddFruit puts a new piece in the monster's place.
    int colour = piece_->getColorValue();
    AddFruit(colour, kPieceFruit);
}

void GameObject::doMonsterOperate() {
    if (!isMonster() || !board_) return;
    // Both the board and this monster must be marked as escaped. The monster's flag is cleared
    // before the kill, since afterwards the cell holds a fruit and setEscaped would not reach it.
    if (board_->getEscaped() && getEscaped()) {
        setEscaped(false);
        doMonsterKill();
        return;
    }
    board_->doMonsterJump(this);
}

// The copy shares only the cover's type and is not attached to this cell.
MarkSprite* GameObject::createTempMark3(const MarkSprite* cover) {
    return cover ? MarkSprite::createCard(cover->getType()) : nullptr;
}

// 0 means the cell has no conveyor.
int GameObject::getTransType() const {
    return trans_ ? trans_->getTransType() : 0;
}

int GameObject::getTransNextType() const {
    return trans_ ? trans_->getTransNextType() : 0;
}
