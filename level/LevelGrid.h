// One grid layer of a level file as written, before the used area is moved to the corner.
#pragma once

#include <string>

#include "level/ChengyuInfo.h"

class LevelGrid {
public:
    explicit LevelGrid(int defaultCode);

    // Reads the space-separated row texts of a grid value, top row first. False, with `error`
    // naming the row, for more than `maxRows` rows, a row longer than 9 characters or a
    // character that is no cell code; the grid must then not be used.
    bool parse(const std::string& text, int maxRows, std::string& error);

    // The code at [row][col]; the layer's default outside the grid or where no row gave one.
    int at(int row, int col) const;
    int rowCount() const { return rowCount_; }
    // Number of cells whose code lies in [lo, hi].
    int count(int lo, int hi) const;
    // The grid as the record keeps it: cell [r][c] takes [r + rowShift][c + colShift].
    void copyShifted(int rowShift, int colShift, ChengyuInfo::Grid& out) const;

private:
    static constexpr int N = ChengyuInfo::kSize;
    int cells_[N][N];
    int default_;
    int rowCount_ = 0;
};
