// Board controller: the monsters' turn (each climbs a row, one in the top row escapes), the
// continue that catches the escaped one, and their respawn once none is left.
#include <vector>

#include "app/base/GameGlobals.h"
#include "app/base/GameRandom.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "level/pieces/FruitMonster.h"

namespace {
// The board looks for lines this long after a jump has landed.
constexpr float kMatchDelay = 0.7f;

std::vector<GameObject*> monsters(const GameLayer& board) {
    std::vector<GameObject*> out;
    for (auto& row : board.cells) {
        for (GameObject* cell : row) {
            if (cell && cell->isMonster()) out.push_back(cell);
        }
    }
    return out;
}

// A piece a monster may change places with: a fruit, discolour fruit, mushroom or monster.
bool jumpable(const GameObject* cell) {
    return cell && !cell->haveMark() && cell->haveFruit();
}
}  // namespace

// The monsters are taken before any jumps, so that none climbs twice in one turn. The call
// after a continue only catches the monster that escaped: the others keep their turn, and new
// monsters wait for the next turn's step rather than appearing where the escaped one stood.
void GameLayer::objectMonsterOperate() {
    if (getEscaped()) {
        for (GameObject* cell : monsters(*this)) {
            if (cell->getEscaped()) cell->doMonsterOperate();
        }
        setEscaped(false);
        return;
    }
    for (GameObject* cell : monsters(*this)) cell->doMonsterOperate();
    doFillMonsterOperate();
}

void GameLayer::doMonsterJump(GameObject* from) {
    const int r = from->getRow(), c = from->getCol();
    if (r == 0) {
        from->setEscaped(true);
        setEscaped(true);
        return;
    }
    GameObject* to = getObject(r - 1, c);
    if (!to) to = getObject(r - 2, c);
    if (!jumpable(to) || !from->actionFinish() || !to->actionFinish()) return;
    playEffect("music/main_select.mp3");
    eng::RefPtr<ElementLayer2> monster(from->getElement()), other(to->getElement());
    from->setFruit(other.get());
    to->setFruit(monster.get());
    if (auto* m = dynamic_cast<FruitMonster*>(monster.get()))
        m->playMonsterJump(from->getPos(), to->getPos());
    other->runAction(eng::MoveTo::create(FruitMonster::kJumpTime, from->getPos()));
    // Counted until the search, so that no move and no turn end slip in before it.
    ++attempt.busyCount;
    runAction(eng::Sequence::create({
        eng::DelayTime::create(FruitMonster::kJumpTime + kMatchDelay),
        eng::CallFunc::create([this] {
            if (attempt.busyCount > 0) --attempt.busyCount;
            doXiaochu();
        }),
    }));
}

void GameLayer::doFillMonsterOperate() {
    if (!monsters(*this).empty()) return;
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (!cell || !cell->haveMonsterFlag() || !cell->haveFruit() || cell->isMogu()) continue;
            cell->AddFruit(1 + static_cast<int>(GameRandom::next(5)), kPieceMonster);
            doXiaochu();
        }
    }
}
