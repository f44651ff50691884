// Conveyor rules over the level record.
#include "level/TransRules.h"

#include <cstdio>
#include <string>

#include "level/LevelCheck.h"
#include "level/LevelCodes.h"

namespace trans {
namespace {
// Works out where conveyors carry their content and whether a level's conveyors can run.
// directions turns codes into one direction per cell, giving the automatic corners theirs from
// their neighbours. targetOf follows a direction to the next cell, wrapping at the edge of the
// used area. faults combines both with a check of what stands on the conveyors, and moves is true
// only when it finds nothing.
constexpr int kSize = ChengyuInfo::kSize;

struct CodeLook {
    int code;
    Look look;
};
// The automatic corner code is absent on purpose: its look depends on the neighbours and comes
// from kCorners.
const CodeLook kCodes[] = {
    {kTransUp, {"img/trans/up.png", kUp}},       {kTransDown, {"img/trans/down.png", kDown}},
    {kTransLeft, {"img/trans/left.png", kLeft}}, {kTransRight, {"img/trans/right.png", kRight}},
    {10, {"img/trans/left_down2.png", kUp}},     {15, {"img/trans/left_down.png", kRight}},
    {16, {"img/trans/right_down.png", kUp}},     {26, {"img/trans/left_up.png", kRight}},
    {27, {"img/trans/left_up2.png", kDown}},     {28, {"img/trans/right_down2.png", kLeft}},
    {29, {"img/trans/right_up.png", kLeft}},     {32, {"img/trans/right_up2.png", kDown}},
};

// Corner rules in their order: the ways in and out, as (up, down, left, right) wants.
struct CornerRule {
    int up, down, left, right;  // 0: any
    Look look;
};
// The first fitting rule wins, so the order matters. With the cell above moving down and the cells
// to the left and right moving left and right, both the first and the seventh rule fit, and the
// corner turns right.
const CornerRule kCorners[] = {
    {kDown, 0, 0, kRight, {"img/trans/left_down.png", kRight}},
    {kUp, 0, kRight, 0, {"img/trans/right_down.png", kUp}},
    {0, kUp, 0, kRight, {"img/trans/left_up.png", kRight}},
    {0, kUp, kLeft, 0, {"img/trans/right_up.png", kLeft}},
    {kUp, 0, 0, kLeft, {"img/trans/left_down2.png", kUp}},
    {0, kDown, 0, kLeft, {"img/trans/left_up2.png", kDown}},
    {kDown, 0, kLeft, 0, {"img/trans/right_down2.png", kLeft}},
    {kDown, kRight, 0, 0, {"img/trans/left_down.png", kRight}},
    {0, kDown, kRight, 0, {"img/trans/right_up2.png", kDown}},
};

// Bounded by the used area, not the full grid, which works because the record's layers start at
// its top-left corner.
bool exists(const ChengyuInfo& info, int r, int c) {
    return r >= 0 && r < info.rows && c >= 0 && c < info.cols && info.mapGrid[r][c] != kMapNone;
}

// Neighbours off the grid count as having no direction, so corners on the border need no special
// case.
int at(const ChengyuInfo::Grid& g, int r, int c) {
    return r >= 0 && r < kSize && c >= 0 && c < kSize ? g[r][c] : kNone;
}

// The first existing cell from (r, c) on in steps of (dr, dc), stopping before `stopR`/`stopC`.
bool firstFrom(const ChengyuInfo& info, int r, int c, int dr, int dc, int stop, int& tr, int& tc) {
    // Only the coordinate that moves is compared with stop. A start equal to stop finds nothing,
    // as in an area one cell long.
    for (; (dr ? r : c) != stop; r += dr, c += dc) {
        if (exists(info, r, c)) {
            tr = r, tc = c;
            return true;
        }
    }
    return false;
}

LevelFault fault(int r, int c, const std::string& what) {
    char text[96];
    std::snprintf(text, sizeof text, "row %d column %d: %s", r, c, what.c_str());
    return {"trans", r, c, 0, text};
}

// What stands on a conveyor cell that the conveyor cannot carry, or null.
const char* rider(const ChengyuInfo& info, int r, int c) {
    // The first match is the one named, so a pig on a route tile is reported as a pig.
    const int mark = info.markGrid[r][c], tile = info.mapGrid[r][c];
    if (mark == kMarkPig) return "pig";
    if (mark == kMarkBear) return "bear";
    if (mark == kMarkMouse) return "mouse";
    if (mark == kMarkSnake) return "snake";
    if (mark >= kMarkVineMin && mark <= kMarkVineMax) return "vine";
    if (info.rescueGrid[r][c] != 0) return "rescue animal";
    if ((tile >= kMapMouseStart && tile <= kMapMouseEndDug) || tile == kMapSnakeRoute)
        return "route tile";
    return nullptr;
}
}  // namespace

Look lookOf(int code) {
    for (const CodeLook& c : kCodes) {
        if (c.code == code) return c.look;
    }
    return {nullptr, kNone};
}

Look cornerLook(int up, int down, int left, int right) {
    auto fits = [](int want, int have) { return want == 0 || want == have; };
    for (const CornerRule& rule : kCorners) {
        if (fits(rule.up, up) && fits(rule.down, down) && fits(rule.left, left) &&
            fits(rule.right, right))
            return rule.look;
    }
    return {nullptr, kNone};
}

void directions(const ChengyuInfo& info, ChengyuInfo::Grid& out) {
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const int code = info.transGrid[r][c];
            // Automatic corners get 0 in this pass, so that the next one does not read leftovers
            // from out.
            out[r][c] = exists(info, r, c) && code != kTransAutoCorner ? lookOf(code).direction : 0;
        }
    }
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (!exists(info, r, c) || info.transGrid[r][c] != kTransAutoCorner) continue;
            // Reads the grid it is filling: a corner sees the results of corners above and to the
            // left, but 0 for those still to come below and to the right.
            out[r][c] = cornerLook(at(out, r - 1, c), at(out, r + 1, c), at(out, r, c - 1),
                                   at(out, r, c + 1))
                            .direction;
        }
    }
}

// Leaving the used area, the content comes back in at the far end of its row or column.
bool targetOf(const ChengyuInfo& info, int r, int c, int d, int& tr, int& tc) {
    static const int dr[] = {0, -1, 1, 0, 0}, dc[] = {0, 0, 0, -1, 1};
    // Also guards the step tables, whose entry 0 is only a filler for kNone.
    if (d < kUp || d > kRight) return false;
    const int nr = r + dr[d], nc = c + dc[d];
    if (nr >= 0 && nr < info.rows && nc >= 0 && nc < info.cols) {
        tr = nr, tc = nc;
        // A hole inside the area is not jumped over; only wrapping searches for the next existing
        // cell.
        return exists(info, nr, nc);
    }
    // The stop is the leaving cell's own row or column. Going up from row 0 of five rows tries
    // rows 4, 3, 2 and 1, so content never wraps onto its own cell.
    switch (d) {
        case kUp:
            return firstFrom(info, info.rows - 1, c, -1, 0, 0, tr, tc);
        case kDown:
            return firstFrom(info, 0, c, 1, 0, info.rows - 1, tr, tc);
        case kLeft:
            return firstFrom(info, r, info.cols - 1, 0, -1, 0, tr, tc);
        default:
            return firstFrom(info, r, 0, 0, 1, info.cols - 1, tr, tc);
    }
}

// Every moving conveyor must send its content to a cell whose conveyor moves too, and no cell
// may receive twice: then each cell's content lands in exactly one other.
void faults(const ChengyuInfo& info, std::vector<LevelFault>& out) {
    ChengyuInfo::Grid dirs = {}, received = {};
    directions(info, dirs);
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (!exists(info, r, c) || info.transGrid[r][c] == 0) continue;
            if (const char* what = rider(info, r, c))
                out.push_back(fault(r, c, std::string(what) + " cannot ride a conveyor"));
            int tr = 0, tc = 0;
            // A conveyor without a direction sends nothing, but one that feeds it fails the test
            // below.
            if (dirs[r][c] == kNone) continue;
            // The order of the tests counts: tr and tc are usable only after targetOf succeeds.
            // When two conveyors feed one cell, the first passes and the second raises the count
            // to 2 and gets the fault.
            bool closes = targetOf(info, r, c, dirs[r][c], tr, tc) && dirs[tr][tc] != kNone &&
                          ++received[tr][tc] == 1;
            if (!closes) out.push_back(fault(r, c, "conveyor does not close"));
        }
    }
}

// A level without conveyors also returns true, and a rider that cannot ride is enough for false.
bool moves(const ChengyuInfo& info) {
    std::vector<LevelFault> found;
    faults(info, found);
    return found.empty();
}

}  // namespace trans
