// Match detection: whether a swap is accepted, whether a grid holds a line, and the search for
// a possible move that the hint shows and the reshuffle relies on.
#include <algorithm>
#include <utility>

#include "board/GameLayer.h"
#include "board/GameObject.h"

namespace {

using CellGrid = GameObject * [GameLayer::kSize][GameLayer::kSize];

// The first line of three or more alike fruits in the grid, rows from the left first, then
// columns from the top: its start, direction and length.
struct Run {
    int row = 0, col = 0, dr = 0, dc = 0, length = 0;
};

bool findRun(const CellGrid& grid, Run& run) {
    constexpr int n = GameLayer::kSize;
    for (int pass = 0; pass < 2; ++pass) {
        int dr = pass, dc = 1 - pass;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                int r = pass ? j : i, c = pass ? i : j;
                GameObject* first = grid[r][c];
                if (!first || !first->haveFruit()) continue;
                int length = 1;
                while (r + dr * length < n && c + dc * length < n &&
                       first->isSameColor(grid[r + dr * length][c + dc * length])) {
                    ++length;
                }
                if (length >= 3) {
                    run = {r, c, dr, dc, length};
                    return true;
                }
            }
        }
    }
    return false;
}

// A trial pair: both cells exist and can swap, and no fence stands on the first one's side.
bool canTry(const GameObject* a, const GameObject* b, int side) {
    return a && b && a->canSwap() && b->canSwap() && !a->haveWeilan(side);
}

bool isSpecialMove(const GameObject* a, const GameObject* b) {
    return (a->isStar() && b->haveFruit()) || (b->isStar() && a->haveFruit()) ||
           (a->haveEffect() && b->haveEffect());
}

}  // namespace

bool GameLayer::ExistXiaoChu(const ChengyuInfo::Grid& grid) {
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c + 2 < kSize; ++c) {
            int v = grid[r][c];
            if (v > 0 && grid[r][c + 1] == v && grid[r][c + 2] == v) return true;
        }
    }
    for (int c = 0; c < kSize; ++c) {
        for (int r = 0; r + 2 < kSize; ++r) {
            int v = grid[r][c];
            if (v > 0 && grid[r + 1][c] == v && grid[r + 2][c] == v) return true;
        }
    }
    return false;
}

bool GameLayer::CanXiaoChu(int r1, int c1, int r2, int c2) const {
    GameObject* a = getObject(r1, c1);
    GameObject* b = getObject(r2, c2);
    if (!a || !b) return false;
    if ((a->isStar() || b->isStar()) && a->haveFruit() && b->haveFruit()) return true;
    if (a->haveEffect() && b->haveEffect()) return true;
    ChengyuInfo::Grid colours = {};
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c)
            colours[r][c] = cells[r][c] ? cells[r][c]->getColorValue() : 0;
    }
    std::swap(colours[r1][c1], colours[r2][c2]);
    return ExistXiaoChu(colours);
}

bool GameLayer::CheckCanXiaochu(bool mark) {
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (cell) cell->setTishiFlag(false);
        }
    }
    return findLineMove(mark) || findSpecialMove(mark);
}

// Each cell with the one below, then with the one to its right: the pair is exchanged in a
// copy of the board and the copy is searched for a line.
bool GameLayer::findLineMove(bool mark) const {
    CellGrid grid;
    std::copy(&cells[0][0], &cells[0][0] + kSize * kSize, &grid[0][0]);
    const int steps[2][3] = {{1, 0, GameObject::kBottom}, {0, 1, GameObject::kRight}};
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            for (auto& [dr, dc, side] : steps) {
                if (!canTry(grid[r][c], getObject(r + dr, c + dc), side)) continue;
                std::swap(grid[r][c], grid[r + dr][c + dc]);
                Run run;
                if (findRun(grid, run)) {
                    // As placed in the copy, so the cell whose piece would move into the line
                    // is flagged.
                    for (int k = 0; mark && k < run.length; ++k) {
                        grid[run.row + run.dr * k][run.col + run.dc * k]->setTishiFlag(true);
                    }
                    return true;
                }
                std::swap(grid[r][c], grid[r + dr][c + dc]);
            }
        }
    }
    return false;
}

// Each cell with the one to its right, then with the one below: a star beside a fruit, or two
// special fruits side by side.
bool GameLayer::findSpecialMove(bool mark) const {
    const int steps[2][3] = {{0, 1, GameObject::kRight}, {1, 0, GameObject::kBottom}};
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            for (auto& [dr, dc, side] : steps) {
                GameObject* a = cells[r][c];
                GameObject* b = getObject(r + dr, c + dc);
                if (!canTry(a, b, side) || !isSpecialMove(a, b)) continue;
                if (mark) {
                    a->setTishiFlag(true);
                    b->setTishiFlag(true);
                }
                return true;
            }
        }
    }
    return false;
}
