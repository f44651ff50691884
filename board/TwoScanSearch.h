// The creatures' search for a cell: from a random row and column, the cells right of and below
// it, then those left of and above it. Cells neither scan reaches are never chosen.
#pragma once

#include "app/base/GameRandom.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"

// The first cell of the two scans that `fits`, or null. Draws the row, then the column.
template <class Fits>
GameObject* twoScanSearch(const GameLayer& board, Fits fits) {
    const int size = GameLayer::kSize;
    const int i = static_cast<int>(GameRandom::next(size));
    const int c = static_cast<int>(GameRandom::next(size));
    for (int r = i; r < size; ++r) {
        for (int k = c; k < size; ++k) {
            GameObject* cell = board.cells[r][k];
            if (cell && fits(*cell)) return cell;
        }
    }
    for (int r = i; r >= 0; --r) {
        for (int k = c; k >= 0; --k) {
            GameObject* cell = board.cells[r][k];
            if (cell && fits(*cell)) return cell;
        }
    }
    return nullptr;
}
