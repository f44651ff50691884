// Level records: migration from the legacy star string, best results, lost attempts, ranks,
// and what a new start reads back from t4 and t6.
#include <gtest/gtest.h>

#include "store/DBUtil.h"
#include "store/TUserDefault.h"
#include "tests/db/DbFixture.h"

namespace {
// Holds a level's result as one value, so a single EXPECT_EQ covers points, stars and lost
// attempts together.
struct Best {
    int score, stars, lost;
    bool operator==(const Best& o) const {
        return score == o.score && stars == o.stars && lost == o.lost;
    }
};

// Lives in the same namespace as Best so that gtest finds it by argument lookup; a failure then
// reads as 5000/2/3 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Best& b) {
    return out << b.score << "/" << b.stars << "/" << b.lost;
}
}  // namespace

class LevelRecordTest : public DbTest {
protected:
    // lostTime is a count of attempts and not a duration: a counted loss below takes it from 3 to
    // 4.
    Best best(int level) {
        LevelMsg m = dao_->levelMsg(level);
        return {m.bestScore, m.bestStars, m.lostTime};
    }
    // The digit at index i belongs to level i + 1, so "3210" gives level 1 three stars and level 4
    // none. Set it before a level is first asked for, since that is when the migration reads it.
    void legacyStars(const std::string& digits) {
        TUserDefault::GetInstance()->setStarString(digits);
    }
};

TEST_F(LevelRecordTest, ALevelWithoutARowIsMigratedFromItsLegacyStars) {
    // Target score 1000: a full bar stands for 2230 points.
    legacyStars("3210");
    // Three stars become 2007 points, nine tenths of the full 2230. Two become 1404, about 63
    // percent of it, one becomes the target score itself, and none stays at 0.
    const std::vector<Best> expected = {{2007, 3, 0}, {1404, 2, 0}, {1000, 1, 0}, {0, 0, 0}};
    for (int level = 1; level <= 4; ++level) {
        // getStar has to come before best(): it migrates the level, while levelMsg only shows what
        // is already held.
        EXPECT_EQ(dao_->getStar(level), expected[level - 1].stars);
        EXPECT_EQ(best(level), expected[level - 1]) << level;
    }
    EXPECT_EQ(dao_->getTotalStars(), 6);
    EXPECT_TRUE(logged("insert starDb"));
    cycles(1);
    // Level 4 gets a row too although it has no stars, so having a row, and not having stars, is
    // what marks a level as migrated. Flag 1 means that migrated results count as confirmed.
    EXPECT_EQ(rows("select f1, f4, flag from t4 order by id"),
              (std::vector<std::string>{"1|0|1", "2|0|1", "3|0|1", "4|0|1"}));
    // The restart makes a new object load the levels, so the results and the total of 3 + 2 + 1 +
    // 0 are checked a second time without the first object's memory.
    restart();
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(best(level), expected[level - 1]);
    EXPECT_EQ(dao_->getTotalStars(), 6);
}

// getJustStar answers from the legacy digits without creating a record, in memory or in the file.
// getBestScore is the call that migrates the level.
TEST_F(LevelRecordTest, TheJustStarsLeaveTheLevelToALaterMigration) {
    legacyStars("2");
    EXPECT_EQ(dao_->getJustStar(1), 2);
    // This also shows that levelMsg does not migrate by itself; otherwise the check would load the
    // level it asks about.
    EXPECT_FALSE(dao_->levelMsg(1).loaded());
    cycles(1);
    EXPECT_EQ(count("t4"), 0);
    EXPECT_EQ(dao_->getBestScore(1), 1404);
    EXPECT_TRUE(dao_->levelMsg(1).loaded());
    // Migrated once: no second row however often it is asked.
    dao_->getStar(1);
    // A win worse than the migrated 1404 points and 2 stars. Like the repeated getStar, it must
    // find the existing record instead of inserting a new row.
    dao_->updateBestBattle(1, 100, 1, 1, 50);
    cycles(1);
    EXPECT_EQ(count("t4"), 1);
}

TEST_F(LevelRecordTest, PlayedLevelsChangeTheBestResultAndTheLostAttempts) {
    // A win replaces the best only when points and stars are both at least as good, so 9000 points
    // with 1 star leave 5000 and 2. A new best sets the lost attempts to 0 and the flag to 0,
    // which makes the row due for sending. A loss counts only after more than 40 seconds, passed
    // as extra, and leaves the flag at 1.
    struct Case {
        const char* name;
        int score, stars, result, extra;
        Best after;
        int flag;  // of the t4 row afterwards
    };
    // Each case starts from a best of 5000 points and 2 stars, 3 lost attempts, confirmed.
    const std::vector<Case> cases = {
        {"better in both", 6000, 3, 1, 10, {6000, 3, 0}, 0},
        {"equal counts as better", 5000, 2, 1, 10, {5000, 2, 0}, 0},
        {"more points, fewer stars", 9000, 1, 1, 10, {5000, 2, 0}, 1},
        {"more stars, fewer points", 4000, 3, 1, 10, {5000, 2, 0}, 1},
        {"lost after 40 s", 100, 0, -1, 40, {5000, 2, 3}, 1},
        {"lost after 41 s", 100, 0, -1, 41, {5000, 2, 4}, 1},
    };
    for (const Case& c : cases) {
        DBUtil::initDB(dbFile());
        DBUtil::deleteData("delete from t4");
        // Points and stars are stored encoded, each bound to its level and column name, so they
        // must come from encodeData with the same 7, "f2" and "f3". The lost attempts in f4 are a
        // plain number.
        DBUtil::insertData("insert into t4 (f1,f2,f3,f4,flag) values (7,?,?,3,1)",
                           {dao_->encodeData(7, "f2", 5000), dao_->encodeData(7, "f3", 2)});
        // Close the connection opened here before restarting, so that the new start opens the file
        // itself.
        DBUtil::closeDB();
        restart();
        dao_->updateBestBattle(7, c.score, c.stars, c.result, c.extra);
        // Checked before any cycle runs: the result in memory changes at once, and the file
        // follows later. Level 7 is the only level with a row, so the total equals its stars.
        EXPECT_EQ(best(7), c.after) << c.name;
        EXPECT_EQ(dao_->getTotalStars(), c.after.stars) << c.name;
        cycles(1);
        EXPECT_EQ(rows("select flag from t4"), std::vector<std::string>{std::to_string(c.flag)})
            << c.name;
        // Reading back proves that the fourth lost attempt was written as well, though that row
        // keeps flag 1.
        restart();
        EXPECT_EQ(best(7), c.after) << c.name << " after a restart";
    }
}

TEST_F(LevelRecordTest, MergedResultsAreStoredAsConfirmed) {
    dao_->updateBestBattle(5, 3000, 2, 1, 10);
    dao_->updateBestBattle1(5, 4000, 3, 1);
    // updateBestBattle1 takes no duration, so this loss counts without the 40 second limit and
    // raises the lost attempts from 0 to 1.
    dao_->updateBestBattle1(5, 0, 0, -1);
    EXPECT_EQ(best(5), (Best{4000, 3, 1}));
    cycles(1);
    // The first call alone would leave flag 0. The merged results queued after it in the same
    // cycle turn the row to 1.
    EXPECT_EQ(rows("select flag from t4"), std::vector<std::string>{"1"});
}

TEST_F(LevelRecordTest, ThePlayersOwnFriendEntryFollowsHisProgress) {
    auto* prefs = TUserDefault::GetInstance();
    prefs->setIntegerForKeyT(prefs::kAccountId, 77);
    prefs->setIntegerForKeyT(prefs::kLevel, 300);
    struct Case {
        int level, bestLevel;
    };
    // With the player at level 300, replaying 12 or 299 does not lower the entry, and winning 300
    // or 301 does not raise it past 300.
    for (const Case& c : std::vector<Case>{{12, 300}, {299, 300}, {300, 300}, {301, 300}}) {
        dao_->updateBestBattle(c.level, 100 + c.level, 3, 1, 10);
        auto friends = dao_->friends();
        // Each result updates the same entry; a second one must never appear for the player.
        ASSERT_EQ(friends.size(), 1u);
        EXPECT_EQ(friends[0].userId, 77);
        EXPECT_EQ(friends[0].bestLevel, c.bestLevel) << c.level;
        EXPECT_EQ(friends[0].starTotal, dao_->getTotalStars());
        EXPECT_EQ(friends[0].nickName, "Me");
    }
    prefs->setIntegerForKeyT(prefs::kLevel, 20);
    dao_->updateBestBattle(20, 5000, 3, 1, 10);
    // Winning the level the player stands on moves the entry to the next one, 20 to 21. It also
    // drops from the earlier 300, so it follows the stored level and is not a maximum over time.
    EXPECT_EQ(dao_->friends()[0].bestLevel, 21);
}

TEST_F(LevelRecordTest, RanksAreKeptPerLevelAndReadBack) {
    dao_->updateLevelBestRank(9, 14);
    dao_->updateLevelBestRank(9, 3);
    // Level 400 is out of range and is dropped without a row, which is why t6 holds only 9|3
    // below.
    dao_->updateLevelBestRank(400, 1);
    EXPECT_EQ(dao_->getLevelBestRank(9), "3");
    // A valid level without a rank answers "999", while a level outside 1..301 answers "0".
    EXPECT_EQ(dao_->getLevelBestRank(10), "999");
    EXPECT_EQ(dao_->getLevelBestRank(0), "0");
    EXPECT_EQ(dao_->getLevelBestRank(302), "0");
    cycles(1);
    EXPECT_EQ(rows("select f1, f2 from t6"), std::vector<std::string>{"9|3"});
    restart();
    EXPECT_EQ(dao_->getLevelBestRank(9), "3");
}

TEST_F(LevelRecordTest, RowsOfOtherDevicesOrLevelsAreNotTrusted) {
    DBUtil::initDB(dbFile());
    const char* insert = "insert into t4 (f1,f2,f3,f4,flag) values (?,?,?,0,1)";
    // encodeData depends on the device id, so the values for level 3 are encoded under a foreign
    // one. The test device must be back before the restart, or those values would match.
    GameDao::setBridge({"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "", ""});
    DbValues copied = {int64_t{3}, dao_->encodeData(3, "f2", 900), dao_->encodeData(3, "f3", 3)};
    GameDao::setBridge({kTestDevice, "Me", "me.png"});
    DBUtil::insertData(insert, copied);
    // A value sealed for another level, and levels outside 1..301.
    DBUtil::insertData(insert, {int64_t{4}, dao_->encodeData(5, "f2", 900), std::string("zz")});
    // These values are encoded correctly for their own level, so only the range check can reject
    // the row.
    DBUtil::insertData(insert,
                       {int64_t{0}, dao_->encodeData(0, "f2", 9), dao_->encodeData(0, "f3", 3)});
    DBUtil::insertData(
        insert, {int64_t{302}, dao_->encodeData(302, "f2", 9), dao_->encodeData(302, "f3", 3)});
    for (const char* level : {"0", "302", "x"}) {
        DBUtil::insertData("insert into t6 (f1,f2) values (?,5)", {std::string(level)});
    }
    DBUtil::closeDB();
    restart();
    EXPECT_TRUE(logged("invalid value"));
    EXPECT_EQ(best(3), (Best{0, 0, 0}));
    // The level counts as loaded although its values were refused: the row exists and stands for
    // an empty result.
    EXPECT_TRUE(dao_->levelMsg(3).loaded());
    EXPECT_EQ(best(4), (Best{0, 0, 0}));
    EXPECT_EQ(dao_->getTotalStars(), 0);
    EXPECT_EQ(dao_->getLostTime(0), 0);
    EXPECT_EQ(dao_->getLostTime(302), 0);
    // None of the three bad rank rows may end up on a neighbouring level.
    EXPECT_EQ(dao_->getLevelBestRank(1), "999");
}

TEST_F(LevelRecordTest, LogsOfPlayedLevelsAndPurchasesCarryTheLostAttempts) {
    auto* prefs = TUserDefault::GetInstance();
    prefs->setIntegerForKeyT(prefs::kSelectLevel, 6);
    prefs->setIntegerForKeyT(prefs::kCoins, 250);
    // Both losses last 60 seconds, over the limit of 40, so each counts and the logs carry
    // losttime:2.
    for (int i = 0; i < 2; ++i) dao_->updateBestBattle(6, 0, 0, -1, 60);
    BattleLogData log;
    log.levelId = 6;
    log.score = 1234;
    log.hammer = 2;
    log.mogu = 5;
    dao_->insertBattle(log);
    // The arguments are price, count, payType and propType. Level and coins come from the
    // preferences set above.
    dao_->insertBuyprop(60, 1, 1, 101);
    dao_->insertBuyprop(20, 3, 0, 2);
    cycles(1);
    auto battle = rows("select f1, f2, f3, flag from t13");
    ASSERT_EQ(battle.size(), 1u);
    // rows() joins columns with a bar, so the text is f1, f2, f3 and the flag. Fields left unset
    // in the log are written as 0, not left out.
    EXPECT_EQ(battle[0],
              "levelId:6;isWin:0;levelMoves:0;useMoves:0;score:1234;totalScore:0;star:0;"
              "battleTime:0;createTime:" +
                  std::to_string(kTestNow) +
                  ";losttime:2;|hammer:2;magic:0;addstep:0;supermagic:0;addtime:0;fresh:0;"
                  "swap:0;addstep2:0;addtime2:0;|fruit1:0;fruit2:0;fruit3:0;fruit4:0;fruit5:0;"
                  "fruit6:0;hetao:0;line:0;block:0;peach:0;box:0;maoqiu:0;pig:0;duye:0;"
                  "leftscore:0;jam:0;mouse:0;mogu:5;|0");
    // payType 1 carries a trade number, while payType 0 gets the fixed 0000.
    EXPECT_EQ(rows("select f1, f2 from t14 order by id"),
              (std::vector<std::string>{
                  "levelId:6;gold:250;losttime:2;dealTime:" + std::to_string(kTestNow) +
                      ";outTradeNo:T-1;|price:60;count:1;payType:1;propType:101;",
                  "levelId:6;gold:250;losttime:2;dealTime:" + std::to_string(kTestNow) +
                      ";outTradeNo:0000;|price:20;count:3;payType:0;propType:2;"}));
}
