// Board controller: the four armed props applied to the touched cell.
#include "app/base/GameGlobals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/PieceKind.h"
#include "engine/actions/Actions.h"
#include "store/PrefKeys.h"

namespace {
constexpr int kHammer = 0, kMagic = 1, kSuperMagic = 3, kSwap = 6;
}  // namespace

// No move is spent; the turn ends as after one, so the obstacles take their step.
void GameLayer::DoHammer(int row, int col) {
    selectButton(kHammer, false);
    GameObject* cell = getObject(row, col);
    if (!cell || !cell->canHammer() || !(cell->haveMark() || cell->haveFruit())) return;
    attempt.playerMoved = true;
    playEffect("music/sound.eliminate.hammer.mp3");
    eliminateObject(row, col, kEffectNone, int(kEliminateHammer));
    CloseCanXiaochuEffect(0);
    usePropStock(kHammer);
    ++levelEnd.log.hammer;
}

// The selected cell takes the stripe; it fires only when a line or a hit reaches it.
void GameLayer::DoMagicbar(int direction) {
    GameObject* cell =
        selection.hasSelection ? getObject(selection.selRow, selection.selCol) : nullptr;
    if (!cell) return;
    cell->clearSelect();
    selection.hasSelection = false;
    if (cell->haveFruit() && cell->setEffectState(direction, true)) {
        usePropStock(kMagic);
        ++levelEnd.log.magic;
    }
    selectButton(kMagic, false);
}

void GameLayer::DoSuperMagicbar(int row, int col) {
    GameObject* cell = getObject(row, col);
    if (cell && cell->haveFruit() && cell->setEffectState(kEffectStar, true)) {
        usePropStock(kSuperMagic);
        ++levelEnd.log.supermagic;
    }
    selectButton(kSuperMagic, false);
}

// The two pieces trade places whatever lies between them and stay there: the swap is never
// undone and spends no move. Lines are looked for once the second piece has arrived.
void GameLayer::DoSwap(int row, int col) {
    GameObject* a = getObject(selection.selRow, selection.selCol);
    GameObject* b = getObject(row, col);
    if (a) a->clearSelect();
    selection.hasSelection = false;
    ElementLayer2* pieceA = a ? a->getFruitOrWalnut() : nullptr;
    ElementLayer2* pieceB = b ? b->getFruitOrWalnut() : nullptr;
    if (!pieceA || !pieceB || !a->canSwap() || !b->canSwap()) {
        selectButton(kSwap, false);
        return;
    }
    attempt.playerMoved = true;
    selection.swapRow = row, selection.swapCol = col;
    ++attempt.busyCount;
    eng::Vec2 posA = a->getPos(), posB = b->getPos();
    a->Swap(b);
    pieceA->runAction(eng::MoveTo::create(0.3f, posB));
    pieceB->runAction(
        eng::Sequence::create({eng::MoveTo::create(0.4f, posA), eng::CallFunc::create([this] {
                                   --attempt.busyCount;
                                   doEliminateOperate();
                                   doFillFruitOperate();
                               })}));
    ++levelEnd.log.swap;
    usePropStock(kSwap);
    selectButton(kSwap, false);
}
