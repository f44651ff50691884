// The login sync: the account fetch with its checks, the four merge cases, the posted record and
// its application, and the prop record while a sync runs.
#include <gtest/gtest.h>

#include <map>

#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "store/PrefKeys.h"
#include "tests/net/NetFixture.h"

using namespace prefs::account;

namespace {

// What a new account on our server holds.
const char kFreshAccount[] =
    R"({"success":true,"method":"getacc","errorCode":"000","gold":10,"hammer":1,"magicbar":1,)"
    R"("addstep":1,"supermagic":1,"addtime":1,"flush":1,"bestlevel":1,"powerbottle5":1,)"
    R"("powerbottle30":0,"powernum":40,"powerUpdateTime":"500","best":""})";

// Tests reach the handlers in two ways: startServer() with real exchanges run by pumpNetwork(), or
// answer(), which hands a handler prepared JSON. Some use both, to put a chosen account in place
// of the server's fresh one before merging. lastPost() and fetchAndMerge() need a started server.
class AccountSync : public NetTest {
protected:
    // The fields of the last "postacc" the server received.
    std::map<std::string, std::string> lastPost() {
        // Takes the last logged request whatever its method, so call it before anything else is
        // sent. With an empty log the index wraps to the largest size_t, loggedFields() finds it
        // out of range and the map stays empty.
        std::map<std::string, std::string> m;
        std::vector<std::string> lines = servers_.back()->requests();
        for (auto& [k, v] : loggedFields(lines.size() - 1)) m[k] = v;
        return m;
    }
    // Fetches the account and merges; the server answers the post.
    void fetchAndMerge() {
        // The order matters: the merge works on the fetched record, and code 2 is the sign that it
        // has arrived. A failed ASSERT_EQ leaves just this helper, and the calling test goes on.
        http()->GetAccountData();
        pumpNetwork();
        ASSERT_EQ(NetResults::loginRes, 2);
        http()->MergeAccountData();
        pumpNetwork();
    }
    static size_t levelFields(const std::map<std::string, std::string>& m) {
        size_t n = 0;
        // Counts names made of an L and at least one more character, such as L2. The comparison
        // yields 0 or 1, which is added up.
        for (auto& [k, v] : m) n += k.size() > 1 && k[0] == 'L';
        return n;
    }
};

}  // namespace

TEST_F(AccountSync, ANewDeviceAndAFreshAccountStartOver) {
    startServer({"--time", "1700000000"});
    http()->GetAccountData();
    pumpNetwork();
    ASSERT_EQ(NetResults::loginRes, 2);
    // Neither side has progress, and that pair of answers selects the start-over case in the merge
    // below.
    EXPECT_FALSE(http()->localHasData());
    EXPECT_FALSE(http()->accountHasData());
    http()->MergeAccountData();
    pumpNetwork();
    EXPECT_TRUE(prefs()->getIfFirstLogin());
    EXPECT_EQ(prefs()->getIntegerForKey(kNewPlayerPack), 1);
    // The start time comes from the device's test clock, not from the time given to the server.
    EXPECT_EQ(prefs()->getIntegerForKey(kUnlimitedPowerStart), clock_.now());
    std::map<std::string, std::string> post = lastPost();
    EXPECT_EQ(post["method"], "postacc");
    // f2 is the hammer count, as the test with progress on both sides shows. A new account holds
    // one hammer, yet 0 is posted, so starting over does not carry the account's props along.
    for (const char* zero : {"f2", "f3", "f4", "f5", "f6", "f7", "f10", "f18", "f19"}) {
        EXPECT_EQ(post[zero], "0") << zero;
    }
    EXPECT_EQ(post["f1"], "10");
    EXPECT_EQ(post["f9"], "1");
    EXPECT_EQ(post["f8"], "1");
    EXPECT_EQ(levelFields(post), 0u);
    EXPECT_EQ(NetResults::loginRes, 4);
    EXPECT_GT(http()->accountRecord().accountId, 0);
}

TEST_F(AccountSync, LocalProgressAndAFreshAccountPostTheDevicesValues) {
    startServer();
    prefs()->setIntegerForKey(kBestLevel, 4);
    prefs()->setIntegerForKey(kGold, 77);
    prefs()->setIntegerForKey(kToolswap, 2);
    // Level 2 with score 1200 and 2 stars.
    dao_->updateBestBattle1(2, 1200, 2, 1);
    fetchAndMerge();
    std::map<std::string, std::string> post = lastPost();
    EXPECT_EQ(post["f8"], "4");
    EXPECT_EQ(post["f1"], "77");
    EXPECT_EQ(post["f18"], "2");
    // Best level 4 gives three fields, L1 to L3: the levels below the best one. L1 and L3 are sent
    // although no result was stored for them.
    EXPECT_EQ(levelFields(post), 3u);
    // Score and stars are written one after the other: 1200 and 2 become 12002.
    EXPECT_EQ(post["L2"], "12002");
    EXPECT_EQ(post.count("L1") + post.count("L3"), 2u);
    EXPECT_TRUE(prefs()->getIfFirstLogin());
}

TEST_F(AccountSync, BothWithProgressTakeTheBetterOfEachLevelAndTheServersCoins) {
    startServer();
    prefs()->setIntegerForKey(kBestLevel, 3);
    prefs()->setIntegerForKey(kGold, 500);
    dao_->updateBestBattle1(2, 1200, 2, 1);
    http()->GetAccountData();
    pumpNetwork();
    // Replaces the fresh account just fetched with one that has progress. An entry of best reads
    // level, stars, score, so level 2 has 3 stars and 900 points.
    answer(&HttpUtil::onHttpRequestCompletedGetAccount,
           R"({"success":true,"gold":50,"hammer":4,"bestlevel":3,"best":"2|3|900;"})");
    ASSERT_EQ(NetResults::loginRes, 2);
    ASSERT_TRUE(http()->accountHasData());
    // Cleared so that the 1 checked after the merge must have been set by the merge.
    prefs()->setIntegerForKey(kRateSettled, 0);
    http()->MergeAccountData();
    pumpNetwork();
    std::map<std::string, std::string> post = lastPost();
    // Score and stars are compared separately: 1200 comes from the device and 3 stars from the
    // account, a pair that neither side held.
    EXPECT_EQ(post["L2"], "12003");
    EXPECT_EQ(post["f1"], "50");
    EXPECT_EQ(post["f2"], "4");
    EXPECT_EQ(prefs()->getIntegerForKey(kRateSettled), 1);
    EXPECT_EQ(prefs()->getIntegerForKey(kNewPlayerPack), 0);
    ASSERT_EQ(NetResults::loginRes, 4);

    // Screen code calls this on login code 4. Afterwards the device holds the merged record, with
    // gold down from 500 to 50 and level 2 up from 2 stars to 3, and the sync is over.
    http()->postAccountDataSuc();
    EXPECT_EQ(prefs()->getIntegerForKey(kGold), 50);
    EXPECT_EQ(prefs()->getIntegerForKey(kHammer), 4);
    EXPECT_EQ(dao_->getBestScore(2), 1200);
    EXPECT_EQ(dao_->getJustStar(2), 3);
    EXPECT_FALSE(http()->syncRunning());
}

TEST_F(AccountSync, TheFetchedRecordIsCheckedMemberByMember) {
    http()->GetAccountData();
    answer(&HttpUtil::onHttpRequestCompletedGetAccount,
           R"({"success":true,"gold":"70","hammer":"x","magicbar":99999999999,"bestlevel":5000,)"
           R"("best":"3|2|1500;5|3|4000;0|3|9;302|1|1;7|x|1;","userdata":"payNum:5;btype:;"})");
    ASSERT_EQ(NetResults::loginRes, 2);
    GameBaseData r = http()->accountRecord();
    // A number given as text is accepted. Text that is no number, and a value too large for an
    // int, both read as 0.
    EXPECT_EQ(r.gold, 70);
    EXPECT_EQ(r.hammer, 0);
    EXPECT_EQ(r.magicbar, 0);
    // Too high a best level is cut to 301 instead of being dropped to 0.
    EXPECT_EQ(r.bestlevel, 301);
    EXPECT_EQ(r.payNum, 5);
    EXPECT_EQ(r.btype, 0);
    EXPECT_EQ(http()->levelData(3).score, 1500);
    EXPECT_EQ(http()->levelData(3).stars, 2);
    EXPECT_EQ(http()->levelData(5).score, 4000);
    EXPECT_EQ(http()->levelData(5).stars, 3);
    // The score in this entry is readable, but its star field is not, so the whole entry is
    // ignored.
    EXPECT_EQ(http()->levelData(7).score, 0);
    // The entries for levels 0 and 302 lie outside the range. The last slot still carries its own
    // number after them.
    EXPECT_EQ(http()->levelData(301).level, 301);
}

TEST_F(AccountSync, AnErrorAnswerIsNoAnswerAndNeverZeroesTheCoins) {
    http()->GetAccountData();
    // A good answer first puts 10 coins in the record, so the loop can tell an untouched record
    // from one overwritten with 0.
    answer(&HttpUtil::onHttpRequestCompletedGetAccount, kFreshAccount);
    // The five refusals are an error code other than 000, no gold member, gold of the wrong type,
    // success false, and text that is not JSON.
    for (const char* bad :
         {R"({"success":true,"errorCode":"001","gold":0})", R"({"success":true,"hammer":3})",
          R"({"success":true,"gold":true})", R"({"success":false,"gold":0})", "garbage"}) {
        // Reset each time, so that -2 must come from this answer and not from the one before.
        NetResults::loginRes = 0;
        answer(&HttpUtil::onHttpRequestCompletedGetAccount, bad);
        EXPECT_EQ(NetResults::loginRes, -2) << bad;
        EXPECT_EQ(http()->accountRecord().gold, 10) << bad;
    }
}

TEST_F(AccountSync, AnAccountThatNeverHadPowerStartsFull) {
    // This answer has no gold, so it is no valid account, yet its server time is kept and becomes
    // the 1234 expected below.
    answer(&HttpUtil::onHttpRequestCompletedGetAccount, R"({"success":true,"servertime":"1234"})");
    struct Case {
        const char* json;
        int power, time;
    } cases[] = {
        {R"({"success":true,"gold":1,"powernum":0,"powerUpdateTime":"0"})", 100, 1234},
        {R"({"success":true,"gold":1,"powernum":5,"powerUpdateTime":"0"})", 5, 0},
        {R"({"success":true,"gold":1,"powernum":0,"powerUpdateTime":"77"})", 0, 77},
        {R"({"success":true,"gold":1,"powernum":0})", 0, 77},
    };
    // The rows build on each other. Full power needs both a count of 0 and a time of 0; a count of
    // 5 or a time of 77 rules it out. The last row has no time at all and keeps the 77 of the row
    // before.
    for (const Case& c : cases) {
        answer(&HttpUtil::onHttpRequestCompletedGetAccount, c.json);
        EXPECT_EQ(http()->accountRecord().powernum, c.power) << c.json;
        EXPECT_EQ(http()->accountRecord().powerUpdateTime, c.time) << c.json;
    }
}

TEST_F(AccountSync, APostWithoutAnIdFailsAndEndsTheSync) {
    // Starts the sync. No network is pumped, so the answers below are the ones the handler sees.
    http()->GetAccountData();
    EXPECT_TRUE(http()->syncRunning());
    // The id must be present and must be text: a userId of 12 as a JSON number is refused just
    // like an empty body.
    for (const char* bad : {R"({"success":true})", R"({"success":true,"userId":12})", ""}) {
        NetResults::loginRes = 0;
        answer(&HttpUtil::onHttpRequestCompletedPostAccount, bad);
        EXPECT_EQ(NetResults::loginRes, -4) << bad;
    }
    EXPECT_FALSE(http()->syncRunning());
    // The handler does not require a running sync: a good answer after the failures still sets
    // code 4 and the id.
    answer(&HttpUtil::onHttpRequestCompletedPostAccount, R"({"success":true,"userId":"12"})");
    EXPECT_EQ(NetResults::loginRes, 4);
    EXPECT_EQ(http()->accountRecord().accountId, 12);
}

TEST_F(AccountSync, APropUploadDuringTheSyncLeavesTheAccountRecordAlone) {
    startServer();
    prefs()->setIntegerForKey(kGold, 321);
    http()->GetAccountData();
    pumpNetwork();
    answer(&HttpUtil::onHttpRequestCompletedGetAccount, R"({"success":true,"gold":55})");
    http()->postToolData();
    pumpNetwork();
    EXPECT_EQ(http()->accountRecord().gold, 55);
    std::vector<std::string> lines = servers_.back()->requests();
    // The upload carries the device's 321 while the account record keeps its 55, so props are not
    // sent from the account record during a sync.
    EXPECT_NE(lines.back().find("\"f1\":\"321\""), std::string::npos) << lines.back();
    http()->postAccountDataSuc();
    // A third value, different from 321 and 55, shows that once the sync has ended the upload
    // fills the record from the device again.
    prefs()->setIntegerForKey(kGold, 400);
    http()->postToolData();
    pumpNetwork();
    EXPECT_EQ(http()->accountRecord().gold, 400);
}

TEST_F(AccountSync, UserDataTexts) {
    struct Case {
        const char* text;
        int payNum, btype, btime;
    } cases[] = {
        {"payNum:5;btype:2;btime:9;", 5, 2, 9},
        {"payNum:5;btype:2;", 5, 2, 7},
        {"payNum:;btype", 0, 0, 7},
        {"payNum:99999999999;", 2147483647, 1, 7},
        {"", 1, 1, 7},
    };
    for (const Case& c : cases) {
        GameBaseData r;
        // Starting values other than 0 tell a field that was set to 0 from one that was not named.
        // In "payNum:;btype" both names occur without a value and both become 0, while btime keeps
        // its 7. Too large a number stops at 2147483647.
        r.payNum = r.btype = 1;
        r.btime = 7;
        r.praseUserData(c.text);
        EXPECT_EQ(r.payNum, c.payNum) << c.text;
        EXPECT_EQ(r.btype, c.btype) << c.text;
        EXPECT_EQ(r.btime, c.btime) << c.text;
    }
    GameBaseData r;
    r.payNum = 3;
    // All three fields are written, zeros included, and each ends with a semicolon.
    EXPECT_EQ(r.getUserData(), "payNum:3;btype:0;btime:0;");
}
