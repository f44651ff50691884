// The conveyors' rules over a level record: the corners worked out from their neighbours, the
// way across the used area, and the faults that keep a level's conveyors still.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelCheck.h"
#include "level/LevelCodes.h"
#include "level/TransRules.h"

namespace {
// Checks the conveyor rules on small drawn boards. Tables of corners and of faulty layouts hold
// the expected results; record() turns a drawing into a level record, and texts() runs
// trans::faults on it and describes what was found. The direction codes are 1 up, 2 down, 3 left
// and 4 right, so the drawing "42" over "13" is a clockwise ring.
struct CornerCase {
    int up, down, left, right;
    // Null, together with direction 0, is the expected answer when no rule fits the neighbours.
    const char* picture;
    int direction;
};

// The rules in their order; the first that matches wins.
const CornerCase kCorners[] = {
    {2, 0, 0, 4, "img/trans/left_down.png", 4},
    {1, 0, 4, 0, "img/trans/right_down.png", 1},
    {0, 1, 0, 4, "img/trans/left_up.png", 4},
    {0, 1, 3, 0, "img/trans/right_up.png", 3},
    {1, 0, 0, 3, "img/trans/left_down2.png", 1},
    {0, 2, 0, 3, "img/trans/left_up2.png", 2},
    {2, 0, 3, 0, "img/trans/right_down2.png", 3},
    {2, 4, 0, 0, "img/trans/left_down.png", 4},
    {0, 2, 4, 0, "img/trans/right_up2.png", 2},
    {2, 1, 4, 4, "img/trans/left_down.png", 4},
    {0, 0, 0, 0, nullptr, 0},
    {1, 1, 4, 4, "img/trans/right_down.png", 1},
};

// A record from rows of "trans" codes in base 36 ('.' a hole, '0' a cell without conveyor);
// `marks` puts a cover code on a cell.
ChengyuInfo record(const std::vector<std::string>& rows) {
    ChengyuInfo info;
    info.rows = int(rows.size());
    // The width comes from the first row alone, so the rows of a drawing must be equally long.
    info.cols = int(rows[0].size());
    for (int r = 0; r < info.rows; ++r) {
        for (int c = 0; c < info.cols; ++c) {
            const char ch = rows[r][c];
            info.mapGrid[r][c] = ch == '.' ? kMapNone : kMapPlain;
            // A hole is given 0 without being parsed, because std::stoi throws on '.'.
            info.transGrid[r][c] = ch == '.' ? 0 : std::stoi(std::string(1, ch), nullptr, 36);
        }
    }
    return info;
}

std::vector<std::string> texts(const ChengyuInfo& info) {
    std::vector<std::string> out;
    std::vector<LevelFault> found;
    trans::faults(info, found);
    for (const LevelFault& f : found) out.push_back(LevelCheck::describe(f));
    return out;
}

struct FaultCase {
    const char* what;
    std::vector<std::string> rows;
    // In reading order of the cells; an empty list also means that the conveyors must move.
    std::vector<std::string> faults;
};

// In the code-5 ring each corner takes its direction from its neighbours: the top left one has 1
// below and 4 to its right, which gives 4. In "two into one" the first cell in reading order keeps
// the target. Row 0 column 0 takes row 0 column 1, which itself takes row 1 column 1, so both
// cells of row 1 find their targets taken and are reported.
const FaultCase kFaults[] = {
    {"a ring of four closes", {"42", "13"}, {}},
    {"a column of ups closes through the wrap-around", {"10", "10", "10"}, {}},
    {"a ring with code-5 corners closes", {"545", "102", "535"}, {}},
    {"into a hole", {"4.", "10"}, {"row 0 column 0: conveyor does not close"}},
    {"into a cell without conveyor", {"40", "00"}, {"row 0 column 0: conveyor does not close"}},
    {"two into one",
     {"42", "41"},
     {"row 1 column 0: conveyor does not close", "row 1 column 1: conveyor does not close"}},
    {"off the edge with nothing to wrap to",
     {"1", "."},
     {"row 0 column 0: conveyor does not close"}},
};

class Faults : public ::testing::TestWithParam<FaultCase> {};
}  // namespace

TEST(TransRules, CornersTakeTheFirstMatchingRule) {
    for (const CornerCase& c : kCorners) {
        // The order shows where two rules fit: neighbours 1, 1, 4, 4 match both right_down (up 1,
        // left 4) and left_up (down 1, right 4), and the earlier right_down wins.
        trans::Look look = trans::cornerLook(c.up, c.down, c.left, c.right);
        EXPECT_EQ(look.direction, c.direction) << c.up << c.down << c.left << c.right;
        EXPECT_STREQ(look.picture ? look.picture : "", c.picture ? c.picture : "");
    }
}

TEST(TransRules, LeavingTheUsedAreaComesBackAtTheFarEndOfTheLine) {
    // Row 3 of column 0 is a hole: the top cell's content goes to row 2.
    ChengyuInfo info = record({"1000", "1000", "1000", ".000"});
    // No cell has index -1, so the values checked below must have been written by the call.
    int tr = -1, tc = -1;
    ASSERT_TRUE(trans::targetOf(info, 0, 0, trans::kUp, tr, tc));
    EXPECT_EQ(tr, 2);
    EXPECT_EQ(tc, 0);
    ASSERT_TRUE(trans::targetOf(info, 3, 3, trans::kDown, tr, tc));
    EXPECT_EQ(tr, 0);
    ASSERT_TRUE(trans::targetOf(info, 1, 0, trans::kLeft, tr, tc));
    EXPECT_EQ(tc, 3);
    ASSERT_TRUE(trans::targetOf(info, 1, 3, trans::kRight, tr, tc));
    EXPECT_EQ(tc, 0);
    // Row 3 is still inside the used area, so this step does not wrap; holes are passed over only
    // when coming back from the far end.
    EXPECT_FALSE(trans::targetOf(info, 2, 0, trans::kDown, tr, tc)) << "into the hole";
}

TEST_P(Faults, AreFoundAndKeepTheConveyorsStill) {
    const FaultCase& c = GetParam();
    ChengyuInfo info = record(c.rows);
    EXPECT_EQ(texts(info), c.faults) << c.what;
    // One fault anywhere stops the conveyors of the whole level, not just the broken line.
    EXPECT_EQ(trans::moves(info), c.faults.empty());
}

INSTANTIATE_TEST_SUITE_P(Conveyors, Faults, ::testing::ValuesIn(kFaults));

TEST(TransRules, WhatCannotRideIsNamed) {
    struct Rider {
        int mark, tile, rescue;
        const char* name;
    };
    const Rider riders[] = {
        {kMarkPig, kMapPlain, 0, "pig"},          {kMarkBear, kMapPlain, 0, "bear"},
        {kMarkMouse, kMapPlain, 0, "mouse"},      {kMarkSnake, kMapPlain, 0, "snake"},
        {kMarkVineMin + 1, kMapPlain, 0, "vine"}, {0, kMapPlain, kRescueCat, "rescue animal"},
        {0, kMapMouseRoute, 0, "route tile"},     {0, kMapSnakeRoute, 0, "route tile"}};
    for (const Rider& r : riders) {
        // The ring closes by itself, so the rider put on one of its cells is the only thing left
        // to report.
        ChengyuInfo info = record({"42", "13"});
        info.markGrid[1][1] = r.mark;
        info.mapGrid[1][1] = r.tile;
        info.rescueGrid[1][1] = r.rescue;
        EXPECT_EQ(texts(info), std::vector<std::string>{std::string("row 1 column 1: ") + r.name +
                                                        " cannot ride a conveyor"});
    }
    ChengyuInfo boxes = record({"42", "13"});
    boxes.markGrid[0][0] = kMarkBoxMin;
    EXPECT_TRUE(texts(boxes).empty()) << "covers ride";
}
