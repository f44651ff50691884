// The database's outbox against orchard-server: every kind of record goes out on the virtual
// clock, each confirmation reaches its row, and a spoiled answer leaves the row to be sent again.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "store/BattleLogData.h"
#include "store/DBUtil.h"
#include "store/PrefKeys.h"
#include "tests/net/NetFixture.h"

using namespace prefs::account;

namespace {

// Each test starts logged in: SetUp registers the device with a running server before the database
// starts, so the records have an account to go to. Tests put records in through dao_, move time
// with cycles() and drain(), and then judge by two separate sources: the rows left in game.db and
// the requests the server logged.
class OutboxEndToEnd : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        startServer();
        http()->PostPlayer();
        pumpNetwork();
        // A fatal failure here keeps gtest from running the test body, so no test works on a
        // failed login.
        ASSERT_EQ(NetResults::loginRes, 5);
        startDatabase();
    }
    int count(const std::string& sql) {
        EXPECT_TRUE(DBUtil::initDB(dataDir() + "game.db"));
        int n = DBUtil::getDataCount(sql);
        DBUtil::closeDB();
        return n;
    }
    // Cycles a record interval apart until nothing waits, at most `limit`.
    int drain(int limit = 40) {
        int n = 0;
        while (n < limit && pending() > 0) {
            cycles(1, 15);
            ++n;
        }
        // A result equal to limit means rows may still wait, which is why callers check drain() <
        // 40.
        return n;
    }
    // Rows of t13 and t14 wait as long as they exist; those of t4 and t12 wait only while flag is
    // 0, so a confirmed one may stay in the file.
    int pending() {
        return count("select count(*) from t13") + count("select count(*) from t14") +
               count("select count(*) from t4 where flag = 0") +
               count("select count(*) from t12 where flag = 0");
    }
    void playLevel(int level, int score) {
        dao_->updateBestBattle(level, score, 2, 1, 30);
        BattleLogData log;
        log.levelId = level;
        log.isWin = 1;
        log.score = score;
        dao_->insertBattle(log);
        // The rows reach the file with the next cycle.
        cycles(1, 1);
    }
};

}  // namespace

TEST_F(OutboxEndToEnd, EveryRecordIsSentAndConfirmed) {
    playLevel(3, 1500);
    dao_->insertBuyprop(6, 1, 2, 201);
    dao_->insertTool();
    cycles(1, 1);
    // With nothing waiting, the drain below would prove nothing.
    ASSERT_GT(pending(), 0);
    EXPECT_LT(drain(), 40);
    EXPECT_EQ(pending(), 0);
    std::vector<std::string> methods;
    for (const std::string& line : servers_.back()->requests()) {
        size_t at = line.find("\"method\":\"");
        // The pattern is 10 characters long, so the name starts at at + 10 and runs to the next
        // quote.
        if (at != std::string::npos)
            methods.push_back(line.substr(at + 10, line.find('"', at + 10) - at - 10));
    }
    for (const char* m : {"bestbattle", "battle", "buyprop", "tool"}) {
        EXPECT_NE(std::find(methods.begin(), methods.end(), m), methods.end()) << m;
    }
    EXPECT_FALSE(dao_->accountMismatch);
}

TEST_F(OutboxEndToEnd, ASpoiledAnswerLeavesTheRowForALaterSend) {
    playLevel(4, 900);
    ASSERT_TRUE(servers_.back()->control("fault=badsum&method=battle&count=2"));
    int before = count("select count(*) from t13");
    ASSERT_EQ(before, 1);
    // Six cycles move the clock at most 90 seconds, enough for a first send; the second drain
    // finishes the rest.
    drain(6);
    size_t sent = 0;
    for (const std::string& line : servers_.back()->requests()) {
        sent += line.find("\"method\":\"battle\"") != std::string::npos;
    }
    EXPECT_GE(sent, 1u);
    EXPECT_LT(drain(), 40);
    EXPECT_EQ(count("select count(*) from t13"), 0);
    sent = 0;
    for (const std::string& line : servers_.back()->requests()) {
        sent += line.find("\"method\":\"battle\"") != std::string::npos;
    }
    EXPECT_GE(sent, 3u) << "two spoiled answers, then the confirmation";
}

TEST_F(OutboxEndToEnd, AResultForAnotherAccountSetsTheMismatchFlag) {
    int32_t me = prefs()->getIntegerForKey(kUserId);
    deviceId_ = "another-device-00000000000000000";
    std::string other = deviceId_;
    auto before = NetHooks::device;
    // The old hook is held by copy and supplies everything but the id; calling NetHooks::device
    // from inside the new one would recurse.
    NetHooks::device = [before, other] {
        DeviceProfile d = before();
        d.deviceId = other;
        return d;
    };
    prefs()->setIntegerForKey(kUserId, 0);
    http()->PostPlayer();
    pumpNetwork();
    ASSERT_NE(prefs()->getIntegerForKey(kUserId), me);
    // This device now claims the first account's id.
    prefs()->setIntegerForKey(kUserId, me);
    playLevel(5, 700);
    drain();
    EXPECT_TRUE(dao_->accountMismatch);
}
