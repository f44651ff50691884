// Comparing level records, for tests that a board keeps the record it was given.
#include "level/ChengyuInfo.h"

#include <algorithm>
#include <tuple>

namespace {
// Takes the rows as back to back, 9 x 9 = 81 ints read in one run, so cells outside the used area
// count as well.
bool sameGrid(const ChengyuInfo::Grid& a, const ChengyuInfo::Grid& b) {
    return std::equal(&a[0][0], &a[0][0] + ChengyuInfo::kSize * ChengyuInfo::kSize, &b[0][0]);
}

// N is deduced from both arguments, so two arrays of different lengths do not compile.
template <class T, size_t N>
bool sameArray(const T (&a)[N], const T (&b)[N]) {
    return std::equal(a, a + N, b);
}

// The tuple holds references into the record and must not outlive it. Array fields stay out of it:
// tied arrays would be compared by address, not by content.
auto counts(const ChengyuInfo& i) {
    return std::tie(i.level, i.score, i.blockNum, i.moves, i.time, i.rows, i.cols, i.minCol,
                    i.maxCol, i.minRow, i.maxRow, i.hasPieceGrid, i.hasMarkGrid, i.spareFlag,
                    i.shoujiCount, i.hetaoNum, i.presetHetaoNum, i.duyeNum, i.peachNum,
                    i.lineXiaochuNum, i.boxNum, i.maoqiuNum, i.pigHp, i.pigNum, i.jamHp, i.jamNum,
                    i.mouseNum, i.bearNum, i.bearHp, i.moguMaxNum, i.moguMaxHp, i.moguMinHp,
                    i.moguNum, i.ferretNum, i.catNum, i.whaleNum, i.elephantNum, i.monsterNum,
                    i.snakeNum, i.snakeHp);
}
}  // namespace

// A field added to the record must be compared here too; the size says when one was.
static_assert(sizeof(ChengyuInfo) == 2812, "compare the new field of ChengyuInfo in operator==");

bool operator==(const ChengyuInfo& a, const ChengyuInfo& b) {
    using G = const ChengyuInfo::Grid ChengyuInfo::*;
    // Grids are compared through member pointers, so a new grid needs one more entry in this list.
    for (G grid : {&ChengyuInfo::mapGrid, &ChengyuInfo::pieceGrid, &ChengyuInfo::colorGrid,
                   &ChengyuInfo::effectGrid, &ChengyuInfo::markGrid, &ChengyuInfo::weilanGrid,
                   &ChengyuInfo::transGrid, &ChengyuInfo::rescueGrid}) {
        if (!sameGrid(a.*grid, b.*grid)) return false;
    }
    // The goal arrays are compared at full length, including slots beyond shoujiCount.
    return counts(a) == counts(b) && sameArray(a.shoujiType, b.shoujiType) &&
           sameArray(a.shoujiNum, b.shoujiNum) && sameArray(a.hetaoJiepan, b.hetaoJiepan);
}
