// Board controller: the fur balls' turn step, in which one ball jumps onto a fruit.
#include <vector>

#include "app/base/GameRandom.h"
#include "board/GameLayer.h"
#include "board/TwoScanSearch.h"
#include "level/CreatureCheck.h"
#include "level/pieces/MarkBall.h"

GameObject* GameLayer::findCanPlaceBall() const {
    return twoScanSearch(
        *this, [](const GameObject& cell) { return !cell.haveMark() && cell.haveFruit(); });
}

// One ball a turn, chosen among the first balls in reading order (the level content keeps to
// that many), jumps when some fruit is free.
void GameLayer::objectBallOperate() {
    std::vector<MarkBall*> balls;
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            auto* ball = cell ? dynamic_cast<MarkBall*>(cell->getMark3()) : nullptr;
            if (ball && MarkBall::isBallKind(ball->getType()) &&
                balls.size() < size_t(creature::kMaxBalls))
                balls.push_back(ball);
        }
    }
    if (balls.empty()) return;
    MarkBall* ball = balls[size_t(GameRandom::next(long(balls.size())))];
    if (GameObject* target = findCanPlaceBall()) ball->addBall(target);
}
