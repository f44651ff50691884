// Touches on the board: hit testing, selection, swipes and the guards that refuse a touch.
#include "board/BoardSignals.h"
#include "tests/setup/LevelBoardFixture.h"

namespace {

// Nine rows of nine cells, so (4, 4) has neighbours on every side. The tests that use this board
// do not depend on which pieces lie on it.
const TinyLevel kRandom = {std::vector<std::string>(9, "- - - - - - - - -"), {}};
// Every swap is accepted while the bottom row holds a line, so the last swap's target tells
// where a swipe went.
const TinyLevel kReadyLine = {{"- - - - - - - - -", "- - - - - - - - -", "- - - - - - - - -",
                               "- - - - - - - - -", "- - - - - - - - -", "- - - - - - - - -",
                               "- - - - - - - - -", "- - - - - - - - -", "- - - 2 2 2 - - -"},
                              {}};

// Both ends of the touch are at the same point, so there is no movement that could count as a
// swipe.
void touchAt(const eng::Vec2& p) {
    eng::HeadlessRunner::touchBegan(p);
    eng::HeadlessRunner::touchEnded(p);
}

}  // namespace

using TouchTest = LevelBoardTest;

TEST_F(TouchTest, BordersBetweenCellsHitNothing) {
    GameLayer* board = play(kRandom);
    const eng::Vec2 centre = board->cellPos[4][4];
    struct Case {
        float dx, dy;
        int row, col;  // -1: nothing selected
    };
    // A hit needs less than 35 points to the centre on both axes. At exactly 35 neither cell is
    // hit, while 35.5 to the right already lands in column 5. A dy of -36 lands in row 5, since y
    // grows upwards and rows count downwards.
    const Case cases[] = {{0, 0, 4, 4},     {34.9f, 34.9f, 4, 4}, {35, 0, -1, -1},
                          {-35, 0, -1, -1}, {0, 35, -1, -1},      {0, -35, -1, -1},
                          {35.5f, 0, 4, 5}, {0, -36, 5, 4},       {-34, 20, 4, 4}};
    for (const Case& c : cases) {
        // A tap that hits nothing would leave the selection of the case before, so it is cleared
        // first.
        board->selection.hasSelection = false;
        touchAt(centre + eng::Vec2(c.dx, c.dy));
        EXPECT_EQ(board->selection.hasSelection, c.row >= 0) << c.dx << "," << c.dy;
        if (c.row >= 0) {
            EXPECT_EQ(board->selection.selRow, c.row) << c.dx << "," << c.dy;
            EXPECT_EQ(board->selection.selCol, c.col) << c.dx << "," << c.dy;
        }
    }
}

TEST_F(TouchTest, SelectionStaysOrMoves) {
    GameLayer* board = play(kRandom);
    // The taps are one sequence on one board: each row starts from the selection that the row
    // before left behind, so their order matters.
    const int taps[][4] = {
        // tapped cell, then the selection
        {2, 2, 2, 2},  // a first tap selects
        {2, 2, 2, 2},  // the selected cell again keeps it
        {3, 3, 3, 3},  // a diagonal neighbour takes the selection
        {6, 1, 6, 1},  // so does a cell far away
    };
    for (auto& t : taps) {
        touchAt(board->cellPos[t[0]][t[1]]);
        ASSERT_TRUE(board->selection.hasSelection);
        EXPECT_EQ(board->selection.selRow, t[2]);
        EXPECT_EQ(board->selection.selCol, t[3]);
    }
    // Moving the selection about costs no move.
    EXPECT_EQ(board->attempt.movesLeft, 20);
}

TEST_F(TouchTest, SwipesGoTowardsTheLargerMovementWithinTheBoard) {
    struct Case {
        int row, col;
        float dx, dy;
        int toRow, toCol;  // -1: no swap
    };
    // The larger component picks the direction: (3, -2) goes right to (4, 5) and (-2, -40) goes
    // down to (5, 4). A tie such as (5, 5) gives no swap, nor does 0.6 of a point, while a full
    // point is enough. Swipes off the edge, such as right from column 8, are dropped.
    const Case cases[] = {
        {0, 8, 1, 0, -1, -1}, {0, 8, -1, 0, 0, 7},   {0, 0, -1, 0, -1, -1},   {0, 0, 0, 1, -1, -1},
        {0, 0, 0, -1, 1, 0},  {8, 8, 0, -1, -1, -1}, {8, 8, 0, 1, 7, 8},      {4, 4, 5, 5, -1, -1},
        {4, 4, 0, 0, -1, -1}, {4, 4, 3, -2, 4, 5},   {4, 4, 0.6f, 0, -1, -1}, {4, 4, -2, -40, 5, 4},
    };
    int number = 100;
    for (const Case& c : cases) {
        // An accepted swap uses up a move and changes the selection state, so each case gets its
        // own board with 20 moves and no swap target.
        GameLayer* board = play(kReadyLine, ++number);
        const eng::Vec2 from = board->cellPos[c.row][c.col];
        // The first tap only selects the cell; the swipe is a second touch that starts on the
        // selected cell.
        touchAt(from);
        ASSERT_TRUE(board->selection.hasSelection);
        eng::HeadlessRunner::touchBegan(from);
        eng::HeadlessRunner::touchEnded(from + eng::Vec2(c.dx, c.dy));
        std::string what = std::to_string(c.row) + "," + std::to_string(c.col) + " by " +
                           std::to_string(c.dx) + "," + std::to_string(c.dy);
        EXPECT_EQ(board->selection.swapRow, c.toRow) << what;
        EXPECT_EQ(board->selection.swapCol, c.toCol) << what;
        // Checked without letting the board settle: the move is paid as soon as the swipe is
        // accepted.
        EXPECT_EQ(board->attempt.movesLeft, c.toRow < 0 ? 20 : 19) << what;
    }
}

TEST_F(TouchTest, TouchesAreRefusedWhileTheBoardIsBusy) {
    struct Case {
        const char* why;
        void (*set)(GameLayer*);
    };
    // Each entry raises one guard on a board that is otherwise ready, so a refusal can only come
    // from that guard. The cloud signal is a global and needs no board.
    const Case cases[] = {
        {"busy", [](GameLayer* b) { ++b->attempt.busyCount; }},
        {"level over", [](GameLayer* b) { b->attempt.levelOver = true; }},
        {"rearranging", [](GameLayer* b) { b->attempt.rearranging = true; }},
        {"cloud moved", [](GameLayer*) { g_cloud_change_ = true; }},
        {"cell running", [](GameLayer* b) { b->cells[0][0]->addActionCount(); }},
    };
    int number = 100;
    for (const Case& c : cases) {
        GameLayer* board = play(kRandom, ++number);
        c.set(board);
        // The guard is asked directly and then through a real touch, which shows that the touch
        // path obeys it.
        EXPECT_FALSE(board->canTouchBegan()) << c.why;
        touchAt(board->cellPos[4][4]);
        EXPECT_FALSE(board->selection.hasSelection) << c.why;
        // A raised signal would outlive this board and refuse the touches of later cases and
        // tests.
        clearBoardSignals();
    }
}

// A swipe ends the touch; while a board signal is raised only new touches are refused.
TEST_F(TouchTest, RaisedSignalStillLetsASwipeEnd) {
    GameLayer* board = play(kReadyLine);
    touchAt(board->cellPos[4][4]);
    eng::HeadlessRunner::touchBegan(board->cellPos[4][4]);
    // Raised between the two halves of the touch: the beginning has already been accepted, and
    // only the end runs under the signal.
    g_vine_change_ = true;
    eng::HeadlessRunner::touchEnded(board->cellPos[4][4] + eng::Vec2(10, 0));
    clearBoardSignals();
    // Column 5 is the right-hand neighbour of the selected cell, so the swipe of 10 points was
    // carried out although the signal was up.
    EXPECT_EQ(board->selection.swapCol, 5);
}
