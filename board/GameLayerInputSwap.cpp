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

bool stripeOrBomb(const GameObject* cell) {
    return cell->isEffectHeng() || cell->isEffectShu() || cell->isEffectBomb();
}

eng::FiniteTimeAction* thereAndBack(const eng::Vec2& there, const eng::Vec2& back) {
    return eng::Sequence::create(
        {eng::MoveTo::create(0.15f, there), eng::MoveTo::create(0.15f, back)});
}

}  // namespace

bool GameLayer::DoAdjacentSwap(int row, int col) {
    GameObject* a = getObject(selection.selRow, selection.selCol);
    GameObject* b = getObject(row, col);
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
    selection.hasSelection = false;
    return true;
}

// Both pieces nudge 10 points towards each other and return; nothing else changes.
void GameLayer::bumpFence(GameObject* a, GameObject* b) {
    eng::Vec2 nudge = (b->getPos() - a->getPos()) * (10 / kPitch);
    ++attempt.busyCount;
    a->getFruitOrWalnut()->runAction(
        eng::Sequence::create({thereAndBack(a->getPos() + nudge, a->getPos()),
                               eng::CallFunc::create([this] { --attempt.busyCount; })}));
    b->getFruitOrWalnut()->runAction(thereAndBack(b->getPos() - nudge, b->getPos()));
}

// A swap that makes no line is shown and undone; no move is spent.
void GameLayer::swapBack(GameObject* a, GameObject* b) {
    ++attempt.busyCount;
    a->getFruitOrWalnut()->runAction(
        eng::Sequence::create({thereAndBack(b->getPos(), a->getPos()),
                               eng::CallFunc::create([this] { --attempt.busyCount; })}));
    b->getFruitOrWalnut()->runAction(thereAndBack(a->getPos(), b->getPos()));
}

eng::FiniteTimeAction* GameLayer::moveThen(const eng::Vec2& to, std::function<void()> then) {
    return eng::Sequence::create({eng::MoveTo::create(0.2f, to), eng::CallFunc::create(then)});
}

void GameLayer::acceptSwap(GameObject* a, GameObject* b) {
    attempt.playerMoved = true;
    attempt.duyeKillCount = 0;  // every move starts a turn of its own
    selection.swapRow = b->getRow(), selection.swapCol = b->getCol();
    if (a->haveEffect() && b->haveEffect() && !a->isStar() && !b->isStar()) {
        swapSpecials(a, b);
        return;
    }
    ElementLayer2* pieceA = a->getFruitOrWalnut();
    ElementLayer2* pieceB = b->getFruitOrWalnut();
    eng::Vec2 posA = a->getPos(), posB = b->getPos();
    FollowUp followUp = followUpOf(a, b);
    if (followUp == &GameLayer::doStarPlusFruit || followUp == &GameLayer::doStarPlusSpecial)
        rememberStarSwap(a->isStar() ? b : a);
    ++attempt.busyCount;
    a->Swap(b);
    --attempt.movesLeft;
    pieceA->runAction(eng::MoveTo::create(0.2f, posB));
    pieceB->runAction(moveThen(posA, [this, followUp] {
        (this->*followUp)();
        --attempt.busyCount;
    }));
}

GameLayer::FollowUp GameLayer::followUpOf(const GameObject* a, const GameObject* b) const {
    if (a->isStar() && b->isStar()) return &GameLayer::doStarPlusStar;
    if (!a->isStar() && !b->isStar()) return &GameLayer::doEliminateOperate;
    const GameObject* other = a->isStar() ? b : a;
    if (other->getColorValue() <= 0) return &GameLayer::doEliminateOperate;
    return stripeOrBomb(other) ? &GameLayer::doStarPlusSpecial : &GameLayer::doStarPlusFruit;
}

void GameLayer::rememberStarSwap(GameObject* partner) {
    // The partner's cell receives the star; the combination reads what it held.
    selection.starSwapCell = partner;
    selection.starSwapColor = partner->getColorValue();
    selection.starSwapEffect = stripeOrBomb(partner) ? partner->getEffect() : kEffectNone;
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
            --attempt.busyCount;
        };
    };
    attempt.busyCount += 2;
    pieceA->addActionCount();
    pieceB->addActionCount();
    int rowA = a->getRow(), colA = a->getCol();
    a->Swap(b);
    --attempt.movesLeft;
    pieceA->runAction(moveThen(posB, fire(pieceA, selection.swapRow, selection.swapCol)));
    pieceB->runAction(moveThen(posA, fire(pieceB, rowA, colA)));
}
