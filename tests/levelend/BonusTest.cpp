// The bonus of a level won with moves left: banner, meteors 0.2 s apart, the firing row by row,
// and the win result once the board has settled.
#include <gtest/gtest.h>

#include "board/GameObject.h"
#include "level/LevelCodes.h"
#include "screens/level/GameWinLayer.h"
#include "tests/levelend/LevelEndFixture.h"

namespace {

class Bonus : public LevelEndTest {};

TEST_F(Bonus, FiveMovesAndThreeFruitsFlyThreeMeteorsThenFireAndOpenTheWin) {
    GameLayer* board = playLevel(threeFruitLevel("9"), 100);
    scoreWith(board, 100, 5);
    ASSERT_TRUE(untilPhase(board, LevelEnd::kBonus, 1));
    EXPECT_TRUE(board->attempt.levelOver);
    EXPECT_EQ(board->levelEnd.decidedScore, 100);
    // The banner stands 1.5 s and shrinks for 0.8 s; then the meteors fly.
    ASSERT_TRUE(eng::HeadlessRunner::runUntil([board] { return board->attempt.meteorRunning; }, 3));
    EXPECT_EQ(board->attempt.movesLeft, 3);
    EXPECT_EQ(board->levelEnd.meteorCount, 3);
    EXPECT_EQ(board->levelEnd.meteorsLaunched, 3);
    // Arrivals 0.5 s after each launch, launches 0.2 s apart: at 0.5, 0.7 and 0.9 s.
    std::vector<int> left;
    for (int i = 0; i < 6; ++i) {
        eng::HeadlessRunner::seconds(0.2);
        left.push_back(board->attempt.movesLeft);
    }
    EXPECT_EQ(left, (std::vector<int>{3, 3, 2, 1, 0, 0}));
    EXPECT_EQ(board->attempt.score, 100 + 3 * 45);
    EXPECT_FALSE(board->attempt.meteorRunning);
    EXPECT_TRUE(board->attempt.bonusRunning);
    int striped = 0;
    for (int c = 0; c < 3; ++c) striped += board->cells[0][c]->haveEffect();
    EXPECT_EQ(striped, 3);
    ASSERT_TRUE(untilPhase(board, LevelEnd::kWon));
    EXPECT_GT(board->attempt.score, 235);  // the stripes fired
    EXPECT_NE(dialogOn<GameWinLayer>(board), nullptr);
    EXPECT_EQ(lastLog()["score"], 100);  // the score at the decision
    EXPECT_EQ(lastLog()["totalScore"], board->attempt.score);
}

TEST_F(Bonus, WithoutCandidatesTheBonusGoesStraightToTheWin) {
    TinyLevel covered = {{"x x x", "x x x", "x x x"},
                         {{"score", "100"}, {"moves", "9"}, {"fruit_type1", "0"}}};
    GameLayer* board = playLevel(covered, 101);
    scoreWith(board, 100, 4);
    ASSERT_TRUE(untilPhase(board, LevelEnd::kWon, 10));
    EXPECT_EQ(board->levelEnd.meteorsLaunched, 0);
    EXPECT_EQ(board->attempt.movesLeft, 0);
}

TEST_F(Bonus, ASpecialUnderTheBossIsPassedOverAndTheWinOpens) {
    TinyLevel bossed = {{"1 2 3", "4h x x", "5v x x"},
                        {{"score", "100"}, {"moves", "9"}, {"fruit_type1", "0"}}};
    GameLayer* board = playLevel(bossed, 105);
    board->cells[1][0]->AddMark3(kMarkArmourCloudBoss);
    scoreWith(board, 100, 1);
    ASSERT_TRUE(eng::HeadlessRunner::runUntil([board] { return board->attempt.bonusRunning; }, 10));
    ASSERT_TRUE(
        eng::HeadlessRunner::runUntil([board] { return !board->attempt.bonusRunning; }, 10));
    EXPECT_TRUE(board->cells[1][0]->haveEffect());   // the boss still holds it
    EXPECT_FALSE(board->cells[2][0]->haveEffect());  // the row below it fired
    ASSERT_TRUE(untilPhase(board, LevelEnd::kWon));
    EXPECT_NE(dialogOn<GameWinLayer>(board), nullptr);
}

TEST_F(Bonus, AnArrivalOutsideTheTargetsIsIgnored) {
    GameLayer* board = playLevel(threeFruitLevel("9"), 102);
    board->levelEnd.meteorCount = 2;
    board->attempt.movesLeft = 3;  // index -1
    auto* meteor = eng::Node::create();
    board->addChild(meteor);
    board->callBackLiuxingMove(meteor);
    EXPECT_EQ(board->attempt.movesLeft, 3);
    EXPECT_EQ(meteor->getParent(), nullptr);
}

TEST_F(Bonus, AFixedSeedReplaysTheWholeBonus) {
    auto run = [this](int number) {
        GameLayer::setFixedSeed(7);
        GameLayer* board = playLevel(threeFruitLevel("9"), number);
        scoreWith(board, 100, 5);
        EXPECT_TRUE(untilPhase(board, LevelEnd::kWon));
        return board->attempt.score;
    };
    EXPECT_EQ(run(103), run(104));
}

}  // namespace
