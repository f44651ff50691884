// Grid texts of level files: splitting, decoding and checking.
#include "level/LevelGrid.h"

#include <cstdio>

#include "level/LevelManager.h"

namespace {
std::string describe(unsigned char c) {
    char buf[16];
    if (c >= 0x20 && c < 0x7f) {
        std::snprintf(buf, sizeof buf, "'%c'", c);
    } else {
        std::snprintf(buf, sizeof buf, "byte 0x%02x", c);
    }
    return buf;
}
}  // namespace

LevelGrid::LevelGrid(int defaultCode) : default_(defaultCode) {
    for (auto& row : cells_) {
        for (int& cell : row) cell = defaultCode;
    }
}

bool LevelGrid::parse(const std::string& text, int maxRows, std::string& error) {
    // Every single space ends a row text, so two spaces in a row give an empty row; the text
    // after the last space is a row only when it is not empty.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        if (rowCount_ == maxRows) {
            error = "more than " + std::to_string(maxRows) + (maxRows == 1 ? " row" : " rows");
            return false;
        }
        int row = rowCount_++;
        size_t length = end - start;
        if (length > size_t(N)) {
            error = "row " + std::to_string(row + 1) + " is longer than 9 characters";
            return false;
        }
        for (size_t col = 0; col < length; ++col) {
            unsigned char c = static_cast<unsigned char>(text[start + col]);
            int code = LevelManager::ascii2Int(c);
            if (code < 0) {
                error = "row " + std::to_string(row + 1) + " has " + describe(c) +
                        ", not a digit or letter";
                return false;
            }
            cells_[row][col] = code;
        }
        start = end + 1;
    }
    return true;
}

int LevelGrid::at(int row, int col) const {
    if (row < 0 || row >= N || col < 0 || col >= N) return default_;
    return cells_[row][col];
}

int LevelGrid::count(int lo, int hi) const {
    int n = 0;
    for (auto& row : cells_) {
        for (int cell : row) n += cell >= lo && cell <= hi;
    }
    return n;
}

void LevelGrid::copyShifted(int rowShift, int colShift, ChengyuInfo::Grid& out) const {
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) out[r][c] = at(r + rowShift, c + colShift);
    }
}
