// Snakes on the real board: their routes, the crawl that leaves the body behind, hits, the
// bite and the push back after a continue.
#include <gtest/gtest.h>

#include "level/ShoujiType.h"
#include "level/pieces/MarkSnake.h"
#include "tests/elimination/BoardCase.h"

namespace {
class SnakeTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
    }
    void buildSnakes(const Picture& rows, int hp = 3) {
        markHp = hp;
        build(rows);
        board->placeCreatureRoutes();
    }
    MarkSnake* snake(int r, int c) const { return dynamic_cast<MarkSnake*>(at(r, c)->getMark3()); }
    void turnEnd() {
        board->objectSnakeOperate();
        EXPECT_TRUE(settle(3));
    }
};

// '@10' is the snake's route tile: the route runs from the snake's cell through the first
// route neighbour up, down, left, right, and stops before another snake.
struct RouteCase {
    Picture board;
    int last;
};
const RouteCase kRoutes[] = {
    {{"_#31 1@10 2@10", "3 4 5@10"}, 3},
    {{"_#31 1 2", "3 4 5"}, 0},              // no route: the snake stays where it is
    {{"1@10 _#31 2@10", "3@10 4 5@10"}, 2},  // up, down, left, right: left is tried first
    {{"_#31 1@10 2@10 _#31"}, 2},            // a snake ends the route
};

class SnakeRoutes : public SnakeTest, public ::testing::WithParamInterface<RouteCase> {};
}  // namespace

TEST_P(SnakeRoutes, FollowTheRouteTiles) {
    buildSnakes(GetParam().board);
    EXPECT_EQ(snake(0, 1) ? snake(0, 1)->getLast() : snake(0, 0)->getLast(), GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(Boards, SnakeRoutes, ::testing::ValuesIn(kRoutes));

TEST_F(SnakeTest, CrawlsACellATurnLeavingItsBodyAndBitesAtTheEnd) {
    buildSnakes({"_#31 1@10 2@10 3@10", "4 5 1 2"});
    turnEnd();
    EXPECT_EQ(picture()[0], "L _#31 2 3");
    EXPECT_FALSE(board->getSnakeBited());
    turnEnd();
    turnEnd();
    EXPECT_EQ(picture()[0], "L B B _#31");
    EXPECT_TRUE(board->getSnakeBited());
    EXPECT_TRUE(snake(0, 3)->isBiting());
    EXPECT_EQ(snake(0, 3)->stateJson(), "{\"hp\":3,\"max\":3,\"hits\":0,\"pos\":3,\"last\":3}");
}

// What stops a crawl: a hit this turn, a cover or a piece that is no fruit on the next cell, or
// no next cell at all (a route that is the snake's own cell).
struct StayCase {
    const char* name;
    Picture board;
    int hits;
};
const StayCase kStays[] = {
    {"hit", {"_#31 1@10 2@10"}, 1},
    {"cover", {"_#31 1#6@10 2@10"}, 0},
    {"stone", {"_#31 S@10 2@10"}, 0},
    {"ownCellOnly", {"_#31 1 2"}, 0},
};

class SnakeStays : public SnakeTest, public ::testing::WithParamInterface<StayCase> {};

TEST_P(SnakeStays, AtTheTurnEnd) {
    const StayCase& c = GetParam();
    buildSnakes(c.board);
    for (int k = 0; k < c.hits; ++k) at(0, 0)->eliminate(kEffectNone, kEliminateChain);
    EXPECT_TRUE(settle(3));
    const Picture before = picture();
    turnEnd();
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(snake(0, 0)->getHp(), 3 - c.hits);
    EXPECT_FALSE(board->getSnakeBited());
}

INSTANTIATE_TEST_SUITE_P(Turns, SnakeStays, ::testing::ValuesIn(kStays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnakeTest, ANeighbourHitCountsAndTheLastPointTakesTheBodyAway) {
    buildSnakes({"_#31 1@10 2@10 3@10", "4 5 1 2"}, 2);
    turnEnd();
    turnEnd();
    ASSERT_EQ(picture()[0], "L B _#31 3");
    at(0, 2)->doZhenSui();
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(snake(0, 2)->getHp(), 1);
    at(0, 2)->eliminate(kEffectNone, kEliminateChain);
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(picture()[0], "_ _ _ 3");
    EXPECT_EQ(board->collected, std::vector<int>{ShoujiType::kSnake});
}

// After a continue the biting snake goes five cells back and its body there goes; a snake
// that was held back by hits does not crawl on in that step.
TEST_F(SnakeTest, AContinuePushesTheBiterBackFiveCells) {
    buildSnakes(
        {"_#31 1@10 2@10 3@10 4@10 5@10 1@10 2@10", "3 4 5 1 2 3 4 5", "_#31 1@10 2@10 3 4 5 1 2"},
        10);
    for (int k = 0; k < 7; ++k) {
        at(2, 0)->eliminate(kEffectNone, kEliminateChain);
        EXPECT_TRUE(settle(3));
        turnEnd();
    }
    ASSERT_EQ(picture()[0], "L B B B B B B _#31");
    ASSERT_TRUE(board->getSnakeBited());
    board->objectSnakeOperate();
    EXPECT_TRUE(settle(3));
    EXPECT_FALSE(board->getSnakeBited());
    EXPECT_EQ(picture()[0], "L B _#31 _ _ _ _ _");
    EXPECT_EQ(picture()[2], "_#31 1 2 3 4 5 1 2");
    EXPECT_EQ(snake(0, 2)->getPos(), 2);
}
