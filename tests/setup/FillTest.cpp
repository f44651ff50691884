// The first fill of a level: no ready-made line, designated colours kept, the same board on a
// retry, the walnut of a walnut level, and the refill difficulty.
#include <algorithm>
#include <set>

#include "board/PieceKind.h"
#include "tests/setup/LevelBoardFixture.h"

namespace {

// Every cell is '-', which tinyLevelXml writes as 1 in "one" and 0 in "zhiding". No colour is
// designated, so all 81 come from the random fill.
const TinyLevel kRandom9x9 = {std::vector<std::string>(9, "- - - - - - - - -"), {}};
// Random colours only, around holes and covers.
const TinyLevel kRandomShaped = {{
                                     "- - - . - - -",
                                     "- - x . x - -",
                                     "- - - - - - -",
                                     ". - - - - - .",
                                     "- - - x - - -",
                                 },
                                 {}};

// Random cells around designated ones and holes.
const TinyLevel kMixed = {{
                              "1 - - 2 - . - -",
                              "- - 3 - - . - 4",
                              "5 5 - - - - - -",
                              "- x - 4 - - x -",
                          },
                          {}};

// A picture of the board that leaves the colours out: two fills of one level compare equal as long
// as holes and covers sit in the same cells.
struct Shape {
    std::vector<std::string> cells;  // 'o' cell, '.' hole, 'x' cover
    bool operator==(const Shape& o) const { return cells == o.cells; }
};

Shape shapeOf(const GameLayer* board) {
    Shape s;
    for (int r = 0; r < GameLayer::kSize; ++r) {
        std::string row;
        for (int c = 0; c < GameLayer::kSize; ++c) {
            GameObject* cell = board->cells[r][c];
            // The null test has to come first, because a hole has no object that could be asked
            // for its mark.
            row += !cell ? '.' : cell->haveMark() ? 'x' : 'o';
        }
        s.cells.push_back(row);
    }
    return s;
}

// Copies the colours into a plain grid and lets the game's own ExistXiaoChu judge it, so the test
// shares the game's idea of a line. Holes go in as 0; kRandomShaped leaves whole rows at 0, so the
// check relies on a run of zeros not counting as a line.
bool holdsLine(const GameLayer* board) {
    ChengyuInfo::Grid grid = {};
    for (int r = 0; r < GameLayer::kSize; ++r) {
        for (int c = 0; c < GameLayer::kSize; ++c) {
            grid[r][c] = board->cells[r][c] ? board->cells[r][c]->getColorValue() : 0;
        }
    }
    return GameLayer::ExistXiaoChu(grid);
}

}  // namespace

using FillTest = LevelBoardTest;

TEST_F(FillTest, PreRolledColoursNeverLineUpThree) {
    GameLayer* board = build(kRandom9x9);
    for (int round = 0; round < 300; ++round) {
        board->InitFruit();
        ASSERT_FALSE(GameLayer::ExistXiaoChu(board->preColor)) << "round " << round;
        for (auto& row : board->preColor) {
            // The range check guards the line check above: a grid left at 0 would hold no line of
            // colours either, yet would not be a fill.
            for (int colour : row) ASSERT_TRUE(colour >= 1 && colour <= 5);
        }
    }
}

TEST_F(FillTest, RandomLevelsStartWithoutLine) {
    for (long seed = 1; seed <= 20; ++seed) {
        // The seed has to be set before build, which does the fill. Odd seeds take the full square
        // and even ones the shaped board, and each gets a level number of its own, 101 to 120.
        GameLayer::setFixedSeed(seed);
        GameLayer* board = build(seed % 2 ? kRandom9x9 : kRandomShaped, 100 + int(seed));
        EXPECT_FALSE(holdsLine(board)) << "seed " << seed;
    }
}

TEST_F(FillTest, DesignatedColoursAreKept) {
    GameLayer* board = build(kMixed);
    // Row, column and colour of each digit in kMixed; the "5 5" that opens row 2, for instance,
    // gives {2, 0, 5} and {2, 1, 5}.
    const int expect[][3] = {{0, 0, 1}, {0, 3, 2}, {1, 2, 3}, {1, 7, 4},
                             {2, 0, 5}, {2, 1, 5}, {3, 3, 4}};
    for (auto& [r, c, colour] : expect) {
        ASSERT_NE(board->cells[r][c], nullptr);
        EXPECT_EQ(board->cells[r][c]->getColorValue(), colour) << r << "," << c;
    }
}

TEST_F(FillTest, RetryRebuildsShapeAndDesignatedColoursWithNewRandomOnes) {
    GameLayer* board = play(kMixed);
    Shape before = shapeOf(board);
    std::vector<std::string> first = colours(board);
    board->Reset();
    ASSERT_TRUE(waitForPlay(board));
    EXPECT_EQ(shapeOf(board), before);
    std::vector<std::string> second = colours(board);
    // A random cell may draw its old colour again, so no single cell is required to differ. The
    // test counts the changes over the whole board and asks for at least one.
    int changed = 0;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            // Holes have 0 in colorGrid too and reach the second branch, but both pictures show
            // '.' there, so they add nothing to the count.
            bool designated = board->record.colorGrid[r][c] != 0;
            if (designated) {
                EXPECT_EQ(second[r][c], first[r][c]) << r << "," << c;
            } else if (second[r][c] != first[r][c]) {
                ++changed;
            }
        }
    }
    EXPECT_GT(changed, 0);
}

// Without preset walnuts one random uncovered cell of row 0 gets the walnut; a preset walnut
// ("two" code 6) is the only one.
TEST_F(FillTest, WalnutPlacement) {
    struct Case {
        const char* two;
        std::set<std::pair<int, int>> allowed;
    };
    // Row 0 is "x - . x -": columns 0 and 3 are covered and column 2 is a hole, which leaves
    // columns 1 and 4 for a random walnut. In the second case the 6 stands in row 2, column 2.
    const Case cases[] = {{"", {{0, 1}, {0, 4}}}, {"11111 11111 11611", {{2, 2}}}};
    int number = 100;
    for (const Case& test : cases) {
        TinyLevel level = {{"x - . x -", "- - - - -", "- - - - -"},
                           {{"hetao", "1"}, {"two", test.two}}};
        for (long seed = 1; seed <= 8; ++seed) {
            GameLayer::setFixedSeed(seed);
            // Level records are kept once read, so each board takes a new number; with a repeated
            // one the second case would get the first case's record.
            GameLayer* board = build(level, ++number);
            std::vector<std::pair<int, int>> walnuts;
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 5; ++c) {
                    GameObject* cell = board->cells[r][c];
                    if (cell && cell->haveWalnut()) walnuts.push_back({r, c});
                }
            }
            // This must stop the test on failure, since the next check reads walnuts[0].
            ASSERT_EQ(walnuts.size(), 1u) << test.two << " seed " << seed;
            EXPECT_EQ(test.allowed.count(walnuts[0]), 1u)
                << test.two << ": walnut at " << walnuts[0].first << "," << walnuts[0].second;
        }
    }
}

TEST_F(FillTest, ColumnWithoutCellsHasNoTop) {
    // columnTop is the row of a column's highest cell: 0 for the first column, 1 for the last,
    // whose row 0 is a hole, and -1 for the middle one, which is all holes.
    GameLayer* board = build({{"- . .", "- . -", "- . -"}, {}});
    EXPECT_EQ(board->columnTop[0], 0);
    EXPECT_EQ(board->columnTop[1], -1);
    EXPECT_EQ(board->columnTop[2], 1);
}

TEST_F(FillTest, EasyLevelFollowsTheFailures) {
    struct Case {
        int lost, level, easy;
    };
    // The rows stand on both sides of each step: at level 5, 5 failures give 0 and 6 give 6, 13
    // give 10 and 14 give 11, 19 give 12 and 20 give 13, which 99 does not exceed. The last three
    // show that the level counts as well: 20 failures give 13 at level 5 but 12 at level 21.
    const Case cases[] = {{0, 5, 0},   {5, 5, 0},   {6, 5, 6},    {10, 5, 10}, {11, 5, 10},
                          {13, 5, 10}, {14, 5, 11}, {17, 5, 11},  {18, 5, 12}, {19, 5, 12},
                          {20, 5, 13}, {99, 5, 13}, {20, 21, 12}, {8, 42, 6},  {7, 21, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameLayer::easyLevelFor(c.lost, c.level), c.easy)
            << c.lost << " failures at level " << c.level;
    }
}

TEST_F(FillTest, ColourPermutationIsDrawnAndLogged) {
    GameLayer* board = build(kRandom9x9);
    for (int round = 0; round < 20; ++round) {
        board->doRandomColorArr();
        // A set drops order and repeats, so equality with 1 to 5 means that each colour was drawn
        // and nothing else was.
        std::set<int> seen(std::begin(board->random_color_arr_),
                           std::end(board->random_color_arr_));
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
    }
    EXPECT_TRUE(logged("random_color_arr_: "));
    EXPECT_TRUE(logged("lost_time: 0"));
}
