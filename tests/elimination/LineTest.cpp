// Lines found on the board: which cells go, which special stays where, and the scores.
#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/elimination/BoardCase.h"

using eng::HeadlessRunner;

namespace {
// Draws small boards as text, lets the board look for lines and compares the picture left behind,
// where an emptied cell reads "_". The table cases and the sound test call the search directly,
// while the swap and landing tests at the end leave it to the board and settle before reading.
// Gravity is off, so no refill hides which cells went or where a special stayed.
class LineTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
    }
};

struct LineCase {
    const char* name;
    Picture before, after;
    int score;
};

const LineCase kLines[] = {
    {"three", {"1 1 1 2 3", "2 3 4 5 2"}, {"_ _ _ 2 3", "2 3 4 5 2"}, 135},
    {"four in a row leaves a vertical stripe at its third cell",
     {"1 1 1 1 3", "2 3 4 5 2"},
     {"_ _ 1v _ 3", "2 3 4 5 2"},
     180},
    {"four in a column leaves a horizontal stripe",
     {"1 2", "1 3", "1 2", "1 3"},
     {"_ 2", "_ 3", "1h 2", "_ 3"},
     180},
    {"five leave a star", {"2 2 2 2 2", "1 3 4 5 1"}, {"_ _ * _ _", "1 3 4 5 1"}, 225},
    {"three with a pair below the middle make a bomb there",
     {"1 1 1 2", "2 1 3 4", "3 1 4 5"},
     {"_ 1b _ 2", "2 _ 3 4", "3 _ 4 5"},
     225},
    {"an L with its corner at the end of the row",
     {"3 4 1", "2 5 1", "1 1 1"},
     {"3 4 _", "2 5 _", "_ _ 1b"},
     225},
    {"a column of three with a pair beside it makes no bomb",
     {"1 1 2", "1 3 4", "1 4 3"},
     {"_ 1 2", "_ 3 4", "_ 4 3"},
     135},
    {"two columns of four each leave a stripe at their third cell",
     {"1 2 3", "1 4 3", "1 2 3", "1 4 3"},
     {"_ 2 _", "_ 4 _", "1h 2 3h", "_ 4 _"},
     360},
    {"a walnut has no colour and is not eliminated",
     {"1 1 W 1 1", "2 3 4 5 2"},
     {"1 1 W 1 1", "2 3 4 5 2"},
     0},
    {"a fruit under a cloud has no colour",
     {"1 1 1#11 2", "2 3 4 5"},
     {"1 1 1#11 2", "2 3 4 5"},
     0},
    {"mushrooms, monsters and discolour fruits match by colour",
     {"m2 M2 d2 4", "1 3 4 5"},
     {"_ _ _ 4", "1 3 4 5"},
     135},
};

class LineCases : public LineTest, public ::testing::WithParamInterface<LineCase> {};
}  // namespace

TEST_P(LineCases, LinesLeaveTheirSpecialsAndScore) {
    const LineCase& c = GetParam();
    build(c.before);
    board->doXiaochu();
    // The cells already show the result when the search returns; the second comparison, after
    // settling, makes sure that playing out the animations changes nothing more.
    EXPECT_EQ(picture(), c.after) << c.name;
    EXPECT_EQ(board->attempt.score, c.score) << c.name;
    EXPECT_EQ(board->attempt.busyCount, 0);
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(), c.after) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Boards, LineCases, ::testing::ValuesIn(kLines));

TEST_F(LineTest, SoundsRiseWithEveryLineOfThreeAndWrapAfterNine) {
    // The first three rows hold nine lines of three and the last row none. Starting from a count
    // of 7, the sounds run 8, 9, then 1 to 7, so each plays once and the count is back at 7.
    build({"1 1 1 2 2 2 3 3 3", "4 4 4 5 5 5 1 1 1", "2 2 2 3 3 3 4 4 4", "5 1 5 1 5 1 5 1 5"});
    board->attempt.comboCount = 7;
    board->doXiaochu();
    const std::vector<std::string> expected = {
        "music/main_eliminate8.mp3", "music/main_eliminate9.mp3", "music/main_eliminate1.mp3",
        "music/main_eliminate2.mp3", "music/main_eliminate3.mp3", "music/main_eliminate4.mp3",
        "music/main_eliminate5.mp3", "music/main_eliminate6.mp3", "music/main_eliminate7.mp3"};
    std::vector<std::string> eliminations;
    for (auto& s : sounds()) {
        if (s.find("main_eliminate") != std::string::npos) eliminations.push_back(s);
    }
    EXPECT_EQ(eliminations, expected);
    EXPECT_EQ(board->attempt.comboCount, 7);
}

TEST_F(LineTest, ColumnOfThreeWaitsForAnAlikePieceLandingOnIt) {
    build({"_ 2", "1 3", "1 4", "1 3"});
    // The new piece belongs to the cell at once but is still dropping from 70 points above, about
    // 0.09 s at this speed. Clearing the three below it now would lose the stripe that four in a
    // column earn.
    at(0, 0)->addNewObjectElement(750, 1, at(0, 0)->getPos().y + 70, 1);
    board->doXiaochu();
    EXPECT_EQ(picture(), Picture({"1 2", "1 3", "1 4", "1 3"}));
    // Landed, it makes the column a line of four.
    EXPECT_TRUE(HeadlessRunner::runUntil([&] { return at(0, 0)->actionFinish(); }, 1));
    board->doXiaochu();
    EXPECT_EQ(picture(), Picture({"_ 2", "_ 3", "1h 4", "_ 3"}));
}

TEST_F(LineTest, SpecialStandsWhereTheSwapPutItsFruit) {
    const struct {
        Picture before;
        int row, col, toRow, toCol;
        Picture after;
    } cases[] = {
        // The fruit moved into the first cell of a row of four.
        {{"2 1 1 1 3", "1 3 4 5 2"}, 1, 0, 0, 0, {"1v _ _ _ 3", "2 3 4 5 2"}},
        // The same swap made from the other cell.
        {{"2 1 1 1 3", "1 3 4 5 2"}, 0, 0, 1, 0, {"1v _ _ _ 3", "2 3 4 5 2"}},
        // The last cell of a column of four.
        {{"1 2", "1 3", "1 4", "3 1"}, 3, 1, 3, 0, {"_ 2", "_ 3", "_ 4", "1h 3"}},
        // The fourth cell of a line of five.
        {{"2 2 2 4 2", "1 3 4 2 5"}, 1, 3, 0, 3, {"_ _ _ * _", "1 3 4 4 5"}},
    };
    // The special follows the swap, not the default third cell: in the first case the swap
    // completes columns 0 to 3 of row 0 and the stripe stays at column 0, whichever of the two
    // cells the swap began from.
    for (auto& c : cases) {
        build(c.before);
        swap(c.row, c.col, c.toRow, c.toCol);
        EXPECT_TRUE(settle(2));
        EXPECT_EQ(picture(), c.after);
    }
}

TEST_F(LineTest, LineMadeByAFallForgetsTheSwapAndPutsItsSpecialAtTheThirdCell) {
    build({"1 _ 1 1", "2 3 4 5"});
    // The remembered swap names the very cell the piece falls into, which is part of the line.
    // Were it still in force when the piece lands, the stripe would stay at column 1 instead of
    // column 2.
    board->selection.swapRow = 0, board->selection.swapCol = 1;
    at(0, 1)->addNewObjectElement(750, kPieceFruit, at(0, 1)->getPos().y + 70, 1);
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(), Picture({"_ _ 1v _", "2 3 4 5"}));
    EXPECT_EQ(board->selection.swapRow, -1);
}
