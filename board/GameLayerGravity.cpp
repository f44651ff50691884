// Board controller: the landing hook and the refill step, whose phases let walnuts out, let
// pieces fall and slide, and bring new pieces in from the top.
#include "board/FallRules.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/LevelCodes.h"
#include "level/ShoujiType.h"

namespace {
// The walnut's goal icon starts at the exit picture, a little above the exit point.
constexpr float kExitIconRise = 17;

// The lowest row holding a cell that can take a piece now; 0 when none below the top row does.
int lowestOpenRow(const GameLayer& board) {
    for (int r = GameLayer::kSize - 1; r > 0; --r) {
        for (GameObject* cell : board.cells[r]) {
            if (cell && cell->canAddFruit()) return r;
        }
    }
    return 0;
}
}  // namespace

void GameLayer::xiaLouFinish() {
    doXiaochu();
    doFillFruitOperate();
}

void GameLayer::doFillFruitOperate() {
    letWalnutsOut();
    letPiecesFall();
    for (int c = 0; c < kSize; ++c) refillColumn(c);
}

void GameLayer::letPiecesFall() {
    // From the second lowest row up, so that a whole column follows its lowest gap at once.
    // A piece only goes down into a cell that can take it, and the cells it leaves lie above
    // that cell: no piece at or below the lowest such row can move.
    FallRules rules(*this);
    for (int r = lowestOpenRow(*this) - 1; r >= 0; --r) {
        for (int c = 0; c < kSize; ++c) {
            GameObject* source = getObject(r, c);
            if (!source || !source->canMove() || !source->actionFinish()) continue;
            GameObject* target = rules.straightTarget(source);
            if (!target) target = rules.slideTarget(source);
            if (target) target->addOtherObjectElement(attempt.fallSpeed, source);
        }
    }
}

void GameLayer::letWalnutsOut() {
    if (record.hetaoNum <= 0) return;
    for (int c = 0; c < kSize; ++c) {
        if (record.hetaoJiepan[c] != kHetaoExit) continue;
        GameObject* lowest = nullptr;
        for (int r = kSize - 1; r >= 0 && !lowest; --r) lowest = getObject(r, c);
        if (!lowest || !lowest->haveWalnut() || !lowest->actionFinish()) continue;
        lowest->delWalnut();
        collectObject(lowest->getPos(), walnutExitPos[c] + eng::Vec2(0, kExitIconRise),
                      ShoujiType::kHetao);
    }
}

bool GameLayer::existWalnut() const {
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (cell && cell->haveWalnut()) return true;
        }
    }
    return false;
}
