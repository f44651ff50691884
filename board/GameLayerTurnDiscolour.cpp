// Board controller: the discolour fruits' turn, each taking a new colour that makes no line
// where one can be found.
#include "app/base/GameRandom.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"

namespace {
constexpr int kCandidates = 5;

// Colours run 1 to 5 here: a candidate of 0 becomes 1, a start of 0 becomes 5.
int candidate(int start, int k) {
    int t = (start + k) % 6;
    return t == 0 ? 1 : t;
}
}  // namespace

void GameLayer::objectDiscolourFruitOperate() {
    ChengyuInfo::Grid grid = {};
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) grid[r][c] = cells[r][c] ? cells[r][c]->getColorValue() : 0;
    }
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            GameObject* cell = cells[r][c];
            if (!cell || !cell->haveDiscolourFruit()) continue;
            int now = cell->getColorValue();
            int start = (now + static_cast<int>(GameRandom::next(4)) + 1) % 6;
            if (start == 0) start = 5;
            // Without a line-free colour the fruit takes its start colour, or the first
            // candidate when the start is its own colour: it never keeps its colour.
            int chosen = start != now ? start : 0;
            for (int k = 0; k < kCandidates; ++k) {
                int t = candidate(start, k);
                if (t == now) continue;
                if (chosen == 0) chosen = t;
                grid[r][c] = t;
                if (!ExistXiaoChu(grid)) {
                    chosen = t;
                    break;
                }
            }
            cell->changeDiscolourFruitColor(chosen);
        }
    }
}
