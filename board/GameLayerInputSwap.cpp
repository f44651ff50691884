// Board input: the swap of two side neighbours, refused by a fence, undone without a line, or
// accepted with the follow-up its pieces call for.
#include "board/BoardSignals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"

namespace {

// The side of `a` that faces its neighbour `b`.
int sideTowards(const GameObject* a, const GameObject* b) {
    if (b->getRow() > a->getRow()) return GameObject::kBottom;
    if (b->getRow() < a->getRow()) return GameObject::kTop;
    return b->getCol() < a->getCol() ? GameObject::kLeft : GameObject::kRight;
}

eng::FiniteTimeAction* thereAndBack(const eng::Vec2& there, const eng::Vec2& back) {
    return eng::Sequence::create(
        {eng::MoveTo::create(0.15f, there), eng::MoveTo::create(0.15f, back)});
}

}  // namespace

bool GameLayer::DoAdjacentSwap(int row, int col) {
    GameObject* a = getObject(selRow, selCol);
    GameObject* b = getObject(row, col);
    g_mark_duye_kill_count_ = 0;
    if (a) a->clearSelect();
    CloseCanXiaochuEffect(0);
    if (a && b && a->getFruitOrWalnut() && b->getFruitOrWalnut()) {
        if (levelHasFence && a->haveWeilan(sideTowards(a, b))) {
            bumpFence(a, b);
        } else if (!CanXiaoChu(a->getRow(), a->getCol(), row, col)) {
            swapBack(a, b);
        } else {
            acceptSwap(a, b);
        }
    }
    hasSelection = false;
    return true;
}

// Both pieces nudge 10 points towards each other and return; nothing else changes.
void GameLayer::bumpFence(GameObject* a, GameObject* b) {
    eng::Vec2 nudge = (b->getPos() - a->getPos()) * (10 / kPitch);
    ++busyCount;
    a->getFruitOrWalnut()->runAction(
        eng::Sequence::create({thereAndBack(a->getPos() + nudge, a->getPos()),
                               eng::CallFunc::create([this] { --busyCount; })}));
    b->getFruitOrWalnut()->runAction(thereAndBack(b->getPos() - nudge, b->getPos()));
}

// A swap that makes no line is shown and undone; no move is spent.
void GameLayer::swapBack(GameObject* a, GameObject* b) {
    ++busyCount;
    a->getFruitOrWalnut()->runAction(eng::Sequence::create(
        {thereAndBack(b->getPos(), a->getPos()), eng::CallFunc::create([this] { --busyCount; })}));
    b->getFruitOrWalnut()->runAction(thereAndBack(a->getPos(), b->getPos()));
}

eng::FiniteTimeAction* GameLayer::moveThen(const eng::Vec2& to, std::function<void()> then) {
    return eng::Sequence::create({eng::MoveTo::create(0.2f, to), eng::CallFunc::create(then)});
}

void GameLayer::acceptSwap(GameObject* a, GameObject* b) {
    playerMoved = true;
    swapRow = b->getRow(), swapCol = b->getCol();
    if (a->haveEffect() && b->haveEffect() && !a->isStar() && !b->isStar()) {
        swapSpecials(a, b);
        return;
    }
    ElementLayer2* pieceA = a->getFruitOrWalnut();
    ElementLayer2* pieceB = b->getFruitOrWalnut();
    eng::Vec2 posA = a->getPos(), posB = b->getPos();
    FollowUp followUp = followUpOf(a, b);
    ++busyCount;
    a->Swap(b);
    --movesLeft;
    pieceA->runAction(eng::MoveTo::create(0.2f, posB));
    pieceB->runAction(moveThen(posA, [this, followUp] {
        (this->*followUp)();
        --busyCount;
    }));
}

GameLayer::FollowUp GameLayer::followUpOf(GameObject* a, GameObject* b) {
    if (a->isStar() && b->isStar()) return &GameLayer::doStarPlusStar;
    if (!a->isStar() && !b->isStar()) return &GameLayer::doEliminateOperate;
    GameObject* other = a->isStar() ? b : a;
    if (other->getColorValue() <= 0) return &GameLayer::doEliminateOperate;
    // The other piece's cell receives the star; the combination reads what it held.
    starSwapCell = other;
    starSwapColor = other->getColorValue();
    bool special = other->isEffectHeng() || other->isEffectShu() || other->isEffectBomb();
    starSwapEffect = special ? other->getEffect() : kEffectNone;
    return special ? &GameLayer::doStarPlusSpecial : &GameLayer::doStarPlusFruit;
}

// Two special fruits each fire where they land; until then their pieces count as busy.
void GameLayer::swapSpecials(GameObject* a, GameObject* b) {
    ElementLayer2* pieceA = a->getFruitOrWalnut();
    ElementLayer2* pieceB = b->getFruitOrWalnut();
    eng::Vec2 posA = a->getPos(), posB = b->getPos();
    auto fire = [this](ElementLayer2* piece, int row, int col) {
        return [this, piece, row, col] {
            piece->minusActionCount();
            eliminateObject(row, col, kEffectNone, kEliminateChain);
            --busyCount;
        };
    };
    busyCount += 2;
    pieceA->addActionCount();
    pieceB->addActionCount();
    int rowA = a->getRow(), colA = a->getCol();
    a->Swap(b);
    --movesLeft;
    pieceA->runAction(moveThen(posB, fire(pieceA, swapRow, swapCol)));
    pieceB->runAction(moveThen(posA, fire(pieceB, rowA, colA)));
}
