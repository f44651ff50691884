// The win and loss results: rewards, stars, progress, the attempt log and its loss snapshot,
// continuing, the next level and leaving the board.
#include <gtest/gtest.h>

#include "board/BoardDialogs.h"
#include "screens/level/Add3buLayer.h"
#include "screens/level/EnterLevelLayer.h"
#include "screens/level/GameLoseLayer.h"
#include "screens/level/GameUseOutLayer.h"
#include "screens/level/GameWinLayer.h"
#include "tests/levelend/LevelEndFixture.h"

namespace {

// Small levels are played to a decided end, and the tests check what that leaves in the store, the
// attempt log and the open dialog. scoreWith puts the board at a score with the given moves left,
// and untilPhase runs it until the level end reaches the expected phase or the limit passes. Only
// then are stars, rewards and log read, since they belong to the decided level. loseNow does both
// steps for a loss and returns the continue offer, from which a test continues or gives up.
class Results : public LevelEndTest {
protected:
    // Lost with no move left: the continue offer opens on the third idle check.
    GameUseOutLayer* loseNow(GameLayer* board) {
        // A score of 10 is short of the target of 100, so running out of moves is a loss.
        scoreWith(board, 10, 0);
        // EXPECT and not ASSERT: a fatal assertion returns nothing, which a method with a return
        // value can't do. A caller that uses the offer has to check it for null itself.
        EXPECT_TRUE(untilPhase(board, LevelEnd::kContinue, 2));
        return dialogOn<GameUseOutLayer>(board);
    }
};

// Pay depends on the stars that are new. Three stars from none give 1600 silver and 5 power, from
// one star 1300 and 4, so the first star is worth 300 and 1, as the fourth case shows alone. A win
// without a new star pays a little silver and no power: 90 at two stars, 30 at one.
TEST_F(Results, RewardsFollowTheNewStars) {
    struct Case {
        int score;    // on target 100: 100 one star, 150 two, 250 three
        char before;  // the stars stored before, '0' for none
        int silver, power, stars;
    } cases[] = {{250, '0', 1600, 5, 3},
                 {250, '1', 1300, 4, 3},
                 {150, '3', 90, 0, 2},
                 {100, '0', 300, 1, 1},
                 {100, '2', 30, 0, 1}};
    int number = 110;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // The star text has one character per level, so level 110 needs 109 zeros before its own
        // digit. This reads `number` before playLevel below moves it on to the next case's level.
        store()->setStarString(std::string(number - 1, '0') + c.before);
        store()->setIntegerForKeyT(prefs::kSliver, 0);
        setPower(50);
        GameLayer* board = playLevel(threeFruitLevel("9"), number++);
        scoreWith(board, c.score, 0);
        ASSERT_TRUE(untilPhase(board, LevelEnd::kWon, 2));
        EXPECT_EQ(board->levelEnd.winStars, c.stars);
        EXPECT_EQ(store()->getIntegerForKey(prefs::kSliver), c.silver);
        EXPECT_EQ(GlobalSchedule::PowerCurrentNum, 50 + c.power);
        EXPECT_EQ(lastLog()["star"], c.stars);
        // The log writes 0 for a win; a loss is -1.
        EXPECT_EQ(lastLog()["isWin"], 0);
    }
    // Level 999 lies far past the end of the stored star text and was not played here, so both
    // lookups have to answer 0.
    EXPECT_EQ(GameDao::GetInstance()->getJustStar(999), 0);
    EXPECT_EQ(GameDao::GetInstance()->getBestScore(999), 0);
}

// The bar climbs one percent a frame; the win brings it to the score before reading the stars.
TEST_F(Results, ALastMoveLineGetsTheStarsItsScorePasses) {
    TinyLevel level = threeFruitLevel("9");
    // The score has to be the level's first entry for this to replace the target. A score of 135
    // is about 140 percent of 96, far more than a bar moving one percent a frame could show in
    // time.
    level.entries[0] = {"score", "96"};
    GameLayer* board = playLevel(level, 120);
    scoreWith(board, 135, 0);
    ASSERT_TRUE(untilPhase(board, LevelEnd::kWon, 2));
    EXPECT_EQ(board->levelEnd.winStars, 2);
    EXPECT_EQ(GameDao::GetInstance()->getJustStar(120), 2);
}

TEST_F(Results, WinningTheHighestReachedLevelRaisesTheProgress) {
    // Level 130 is played both times. With 130 as the highest reached, the win opens 131; with 150
    // reached it is a replay, and the progress must not fall back.
    struct Case {
        int reached, expected;
    } cases[] = {{130, 131}, {150, 150}};
    for (const Case& c : cases) {
        store()->setIntegerForKeyT(prefs::kLevel, c.reached);
        GameLayer* board = playLevel(threeFruitLevel("9"), 130);
        scoreWith(board, 100, 0);
        ASSERT_TRUE(untilPhase(board, LevelEnd::kWon, 2));
        EXPECT_EQ(store()->getIntegerForKey(prefs::kLevel), c.expected) << c.reached;
    }
}

TEST_F(Results, ContinuingGivesFiveMovesOrSixteenSeconds) {
    store()->setIntegerForKeyT(prefs::kAddstep, 2);
    store()->setIntegerForKeyT(prefs::kAddtime, 2);
    GameLayer* board = playLevel(threeFruitLevel("9"), 140);
    loseNow(board);
    board->ContinueToPlay(207);
    // The loss left 0 moves, so 5 is exactly what the continue gave.
    EXPECT_EQ(board->attempt.movesLeft, 5);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kAddstep), 1);
    // Continues are counted in addstep2 and addtime2, apart from the addstep field that counts
    // props used in play.
    EXPECT_EQ(board->levelEnd.log.addstep2, 1);
    EXPECT_TRUE(board->attempt.playActive);
    EXPECT_FALSE(board->attempt.resultShown);
    // The level is running again after the first continue, so the time is read just before the
    // second call and the 16 seconds show as a difference.
    int time = board->attempt.timeLeft;
    board->ContinueToPlay(208);
    EXPECT_EQ(board->attempt.timeLeft, time + 16);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kAddtime), 1);
    EXPECT_EQ(board->levelEnd.log.addtime2, 1);
}

TEST_F(Results, AWinAfterAContinueLogsTheTargetsAsTheyStoodAtTheLoss) {
    GameLayer* board = playLevel(threeFruitLevel("9"), 141);
    // The targets have to be in the log before the loss, because that is when the snapshot is
    // taken.
    board->levelEnd.log.fruit1 = 7;
    board->levelEnd.log.box = 4;
    loseNow(board);
    EXPECT_EQ(board->levelEnd.lossSnapshot.fruit1, 7);
    board->ContinueToPlay(207);
    // The live value now differs from the snapshot, so the 7 expected in the final log can only
    // have come from the loss.
    board->levelEnd.log.fruit1 = 2;  // collected after the continue
    board->levelEnd.log.hammer = 1;  // not a target field: kept
    scoreWith(board, 100, 0);
    ASSERT_TRUE(untilPhase(board, LevelEnd::kWon, 2));
    EXPECT_EQ(lastLog()["fruit1"], 7);
    EXPECT_EQ(lastLog()["box"], 4);
    EXPECT_EQ(lastLog()["hammer"], 1);
}

TEST_F(Results, ALoggedLossCountsItsMovesAndFinalScore) {
    store()->setIntegerForKeyT(prefs::kCoins, 40);
    store()->getDiscount();
    TinyLevel level = threeFruitLevel("6");
    GameLayer* board = playLevel(level, 142);
    board->levelEnd.log.addstep = 1;  // an add-moves prop used in play
    GameUseOutLayer* offer = loseNow(board);
    ASSERT_NE(offer, nullptr);
    offer->BuyFunc();  // 40 coins: one add-moves prop, used at once
    EXPECT_EQ(board->attempt.movesLeft, 5);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kCoins), 0);
    // The level is in play again and still short of its target. The 10 expected in the log is
    // therefore the score of the second loss, not this 60.
    board->attempt.movesLeft = 1;
    board->attempt.score = 60;
    offer = loseNow(board);  // a second loss opens on the second check
    offer->BackFunc();
    eng::HeadlessRunner::step();
    EXPECT_EQ(board->levelEnd.phase, LevelEnd::kLost);
    EXPECT_NE(dialogOn<GameLoseLayer>(board), nullptr);
    Log log = lastLog();
    EXPECT_EQ(log["isWin"], -1);
    // The level's 6 moves, none left, plus 5 for the prop used in play and 5 for the one bought at
    // the continue: 16 in all.
    EXPECT_EQ(log["useMoves"], 6 - 0 + 5 * (1 + 1));
    EXPECT_EQ(log["score"], 10);
    EXPECT_EQ(log["totalScore"], 10);
    EXPECT_EQ(log["star"], 0);
    // The first loss was continued, so it must not have written a log of its own.
    EXPECT_EQ(battleLogs().size(), 1u);
}

TEST_F(Results, TheAddThreeBonusCountsAsUsedMoves) {
    GameLayer* board = playLevel(threeFruitLevel("6"), 143);
    BoardDialogs::get().openAdd3bu(*board);
    auto* offer = dialogOn<Add3buLayer>(board);
    ASSERT_NE(offer, nullptr);
    offer->UseFunc();
    // The three moves land when their picture reaches the moves counter.
    ASSERT_TRUE(
        eng::HeadlessRunner::runUntil([board] { return board->attempt.movesLeft == 9; }, 3));
    // With nothing left, all 6 + 3 = 9 moves count as used. With 20 left the same sum would be 9 -
    // 20, and the result stops at 0 instead of going negative.
    board->attempt.movesLeft = 0;
    EXPECT_EQ(board->usedMoves(), 9);
    board->attempt.movesLeft = 20;  // more than the level and its bonuses gave: none used
    EXPECT_EQ(board->usedMoves(), 0);
}

TEST_F(Results, NextOpensTheEntryOfTheNextLevelAndTheLastLevelGoesHome) {
    store()->setIntegerForKeyT(prefs::kLevel, 150);
    // The Next button opens the entry of level 151, so that level needs a file of its own.
    writeLevel(threeFruitLevel("9"), 151);
    GameLayer* board = playLevel(threeFruitLevel("9"), 150);
    scoreWith(board, 100, 0);
    ASSERT_TRUE(untilPhase(board, LevelEnd::kWon, 2));
    auto* win = dialogOn<GameWinLayer>(board);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->nextActsAsHome());
    // The dialog gets a second before the touch, as a press has to find its button in place.
    eng::HeadlessRunner::seconds(1);
    press(win->find("Button_next"));
    auto* entry = dialogOn<EnterLevelLayer>(board);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getLevel(), 151);
    EXPECT_EQ(entry->getOrigin(), EnterLevelLayer::kFromNext);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kSelectLevel), 151);

    // Level 300 has no successor: Next acts as Home there, yet the stored progress still goes one
    // past it, to 301.
    store()->setIntegerForKeyT(prefs::kLevel, 300);
    GameLayer* last = playLevel(threeFruitLevel("9"), 300);
    scoreWith(last, 100, 0);
    ASSERT_TRUE(untilPhase(last, LevelEnd::kWon, 2));
    EXPECT_TRUE(dialogOn<GameWinLayer>(last)->nextActsAsHome());
    EXPECT_EQ(store()->getIntegerForKey(prefs::kLevel), 301);
}

TEST_F(Results, HomeLeavesTheBoardWithCodeFour) {
    GameLayer* board = playLevel(threeFruitLevel("9"), 160);
    scoreWith(board, 100, 0);
    ASSERT_TRUE(untilPhase(board, LevelEnd::kWon, 2));
    eng::HeadlessRunner::seconds(1);
    // Home takes the board off the stage. The extra reference keeps it alive so that its parent
    // can still be read below, and release() gives it back.
    board->retain();
    press(dialogOn<GameWinLayer>(board)->find("Button_home"));
    EXPECT_TRUE(logged("map: return code 4"));
    EXPECT_TRUE(logged("hideAd 11"));
    EXPECT_EQ(board->getParent(), nullptr);
    board->release();
}

TEST_F(Results, LeavingWithCodeSixLogsTheAttempt) {
    GameLayer* board = playLevel(threeFruitLevel("9"), 161);
    // The board is left while still in play, with no result decided, and the attempt is logged as
    // a loss.
    board->transToLevelScene(6);
    EXPECT_EQ(lastLog()["levelId"], 161);
    EXPECT_EQ(lastLog()["isWin"], -1);
    EXPECT_TRUE(logged("map: return code 6"));
}

}  // namespace
