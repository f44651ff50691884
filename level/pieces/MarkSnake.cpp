// The snake: its hits, death, crawl, bite and push back.
#include "level/pieces/MarkSnake.h"

#include <algorithm>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/ui/LoadingBar.h"
#include "level/pieces/CreatureArmature.h"
#include "level/pieces/CreatureLooks.h"
#include "level/pieces/RouteCell.h"

namespace {
// Moves the snake once per doSnakeOperate call: it bites if a bite is due, crawls one cell if no
// hit came since the last call, and otherwise stays. The crawl begins in advance and ends in
// arrive, which arms the bite at the route's end. The cells behind pos_ hold the tail and body
// pieces, which die and doSnakeKill clear again. Hits run apart from this and lead to die when the
// points are gone.
constexpr float kBiteDelay = 0.1f, kCrawl = 0.5f, kShrink = 0.35f;
constexpr int kPushBack = 5;
// The armature faces down; these turn it towards up, down, left and right.
constexpr float kFacing[] = {180, 0, 90, -90};

// An empty cell or a piece of another kind stops the crawl.
bool holdsFruitPiece(const GameObject& cell) {
    const ElementLayer2* piece = cell.getElement();
    if (!piece) return false;
    const int kind = piece->getType();
    return kind == kPieceFruit || kind == kPieceDiscolour || kind == kPieceMogu ||
           kind == kPieceMonster;
}

void dropPiece(GameObject* cell) {
    if (ElementLayer2* piece = cell->getElement()) piece->removeFromParent();
    cell->setFruit(nullptr);
}
}  // namespace

MarkSnake* MarkSnake::createCard(int hp) {
    auto* snake = make<MarkSnake>(kMarkSnake, creature::kNullMark);
    if (!snake) return nullptr;
    // The minimum of 1 keeps the division in updateBar valid.
    snake->hp_ = snake->maxHp_ = std::max(hp, 1);
    snake->armature_ = creature::makeArmature("she");
    snake->armature_->setPosition({35, 35});
    snake->addChild(snake->armature_);
    if (auto* back = eng::Sprite::create("img/mark/s_p_jindu_bg3.png")) {
        back->setPosition({35, 67});
        snake->addChild(back);
    }
    snake->bar_ = eng::ui::LoadingBar::create("img/mark/s_p_jindu3.png", 100);
    snake->bar_->setPosition({35, 67});
    snake->addChild(snake->bar_);
    creature::playLoop(snake->armature_, "she_pingshi");
    return snake;
}

std::string MarkSnake::stateJson() const {
    return "{\"hp\":" + std::to_string(hp_) + ",\"max\":" + std::to_string(maxHp_) +
           ",\"hits\":" + std::to_string(hits_) + ",\"pos\":" + std::to_string(pos_) +
           ",\"last\":" + std::to_string(getLast()) + "}";
}

void MarkSnake::updateBar() {
    if (bar_) bar_->setPercent(float(hp_ * 100 / maxHp_));
}

GameObject* MarkSnake::routeCell(int index) const {
    return routeCellOf(*this, route_, index);
}

void MarkSnake::hit() {
    if (hp_ <= 0 || !getOwner()) return;
    ++hits_;
    --hp_;
    updateBar();
    // A further hit during the movement must not raise the count again, since it is lowered once
    // at the end.
    if (!playing_) addAnimationCount();
    playing_ = true;
    // The armature's callback holds no reference (the armature is a child of the snake); the
    // snake leaves the board from an action of its own, after the callback has returned.
    creature::playOnce(armature_, "she_daji", [this] {
        playing_ = false;
        if (hp_ > 0) {
            minusAnimationCount();
            creature::playLoop(armature_, "she_pingshi");
            return;
        }
        eng::RefPtr<MarkSnake> self(this);
        runAction(eng::CallFunc::create([self] {
            self->minusAnimationCount();
            self->die();
        }));
    });
}

// The kind is tested first, so a piece that is neither body nor tail stays in place.
void MarkSnake::clearBody(GameObject* cell) {
    const ElementLayer2* piece = cell ? cell->getElement() : nullptr;
    if (!piece || (piece->getType() != kPieceSnakeBody && piece->getType() != kPieceSnakeTail))
        return;
    cell->PlayDestroyEffect(true, kEliminateMouse);
    dropPiece(cell);
}

void MarkSnake::die() {
    GameObject* cell = getOwner();
    if (!cell) return;
    // The trail is cleared while the snake still has its cell; afterwards it leaves the board.
    for (int i = 0; i < pos_; ++i) clearBody(routeCell(i));
    eng::RefPtr<MarkSnake> keep(this);
    cell->clearMarkSnake();
    leaveBoard();
    cell->markHitCallback();
}

void MarkSnake::doSnakeOperate() {
    GameObject* cell = getOwner();
    GameLayer* board = cell ? cell->getBoard() : nullptr;
    if (!board || hp_ <= 0) return;
    // Both flags must be up: the board's alone does not make a snake bite that has not reached its
    // own end.
    if (board->getSnakeBited() && bite_) {
        bite_ = false;
        board->setSnakeBited(false);
        doSnakeKill();
    } else if (hits_ == 0) {
        advance();
    }
    // Reset on each turn that gets this far, so one hit holds the snake back for one turn only.
    hits_ = 0;
}

void MarkSnake::advance() {
    // Also stops a snake with an empty route, where getLast() is -1.
    if (pos_ >= getLast()) return;
    GameObject* here = getOwner();
    GameObject* next = routeCell(pos_ + 1);
    if (!next || next->haveMark() || !holdsFruitPiece(*next)) return;
    const int direction = creature_route::directionOf(route_[pos_], route_[pos_ + 1]);
    here->clearMark3();
    // The first cell left behind gets the tail, the later ones a body piece, so the tail marks the
    // route's start.
    here->AddFruit(kColorNone, pos_ == 0 ? kPieceSnakeTail : kPieceSnakeBody);
    // Advanced at once, though the snake becomes the next cell's mark only in arrive.
    ++pos_;
    // Keeps the cell busy during the crawl; arrive lowers it again.
    next->addActionCount();
    armature_->setRotation(kFacing[direction]);
    creature::playOnce(armature_, "she_qianjin",
                       [this] { creature::playLoop(armature_, "she_pingshi"); });
    eng::RefPtr<MarkSnake> self(this);
    eng::RefPtr<GameObject> target(next);
    // Held by the delayed action, so the piece still exists when its shrinking starts.
    eng::RefPtr<ElementLayer2> eaten(next->getElement());
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kBiteDelay),
        eng::CallFunc::create([target, eaten] {
            target->PlayDestroyEffect(true, kEliminateMouse);
            eaten->runAction(eng::Spawn::create(
                {eng::ScaleTo::create(kShrink, 0.3f), eng::FadeTo::create(kShrink, 100)}));
        }),
    }));
    // Runs beside the sequence above: the eaten piece has shrunk after 0.1 + 0.35 = 0.45 s, just
    // before the crawl ends at 0.5 s and arrive drops it.
    runAction(eng::Sequence::create({
        eng::MoveTo::create(kCrawl, next->getPos()),
        eng::CallFunc::create([self, target] { self->arrive(target.get()); }),
    }));
}

void MarkSnake::arrive(GameObject* next) {
    next->minusActionCount();
    // The eaten piece goes before the snake becomes the cell's mark.
    dropPiece(next);
    next->setMark3(this);
    if (pos_ < getLast()) return;
    bite_ = true;
    if (GameLayer* board = next->getBoard()) board->setSnakeBited(true);
}

void MarkSnake::doSnakeKill() {
    GameObject* here = getOwner();
    if (!here || pos_ != getLast()) return;
    // From index 7 the snake falls back to 2 and cells 2 to 6 are cleared, while 0 and 1 keep
    // their pieces; from index 3 it stops at 0.
    const int back = std::max(0, pos_ - kPushBack);
    for (int i = back; i < pos_; ++i) clearBody(routeCell(i));
    GameObject* to = routeCell(back);
    here->PlayDestroyEffect(true, kEliminateMouse);
    here->clearMark3();
    // Empties the slot whatever it holds, since clearBody takes only body and tail pieces.
    dropPiece(to);
    to->setMark3(this);
    setPosition(to->getPos());
    // Set last, because the loop above still needs the old index.
    pos_ = back;
    here->markHitCallback();
}
