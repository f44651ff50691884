// The ranking cache: fresh files are served, stale or broken ones fetched; the player's own
// score joins the list; only good answers of a real level are written.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/FileUtils.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "store/PrefKeys.h"
#include "tests/net/NetFixture.h"

using namespace prefs::account;

namespace {

// Tests feed the cache in three ways: a file written straight to the level's path, a document
// handed to parseRankJsonData, or an answer from a server or made by hand. They then look at what
// was requested, what rankList() holds, or what stands in the file. document() dates its text by
// the fixture's fixed clock, so the age of a ranking is exact and no test has to wait.
class RankCache : public NetTest {
protected:
    void writeRank(int level, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // any code reads it back.
        std::ofstream(HttpUtil::rankFilePath(level), std::ios::binary) << text;
    }
    // A ranking document whose time stamp lies `age` seconds before the game clock.
    std::string document(int level, int64_t age, const char* interval, const std::string& list) {
        // The time stamp is in milliseconds and sent as a string: age 1000 gives (1700000000 -
        // 1000) * 1000 = 1699999000000. The interval is compared in seconds, so that age is fresh
        // under "1800" and stale under "600".
        return "{\"method\":\"getrank\",\"levelId\":" + std::to_string(level) +
               ",\"timestamp\":\"" + std::to_string((clock_.now() - age) * 1000) +
               "\",\"interval\":\"" + interval + "\",\"dataList\":[" + list + "]}";
    }
    std::vector<std::string> scores() const {
        std::vector<std::string> out;
        for (const auto& e : http()->rankList())
            out.push_back(e.at("score") + "/" + e.at("userid"));
        return out;
    }
};

}  // namespace

TEST_F(RankCache, AFreshFileIsServedAStaleOrBrokenOneFetched) {
    LocalServer& server = startServer();
    // A stale file and an unusable one log different texts. The last case is valid JSON, but its
    // levelId is a string and it has no interval; it is treated like a missing file.
    struct Case {
        const char* name;
        std::string file;  // "" = no file
        const char* log;
        bool fetched;
    } cases[] = {
        {"fresh", document(4, 1000, "1800", R"({"s":"5","u":"8"})"), "Update from Local", false},
        {"stale", document(4, 1000, "600", R"({"s":"5","u":"8"})"), "Update from Net ", true},
        {"none", "", "Update from Net1", true},
        {"corrupt", "{\"method\":\"getrank\",\"dataL", "Update from Net1", true},
        {"not a ranking", R"({"method":"getrank","levelId":"4","timestamp":"1","dataList":[]})",
         "Update from Net1", true},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fetched answer is saved to this same path, so without the removal one case could be
        // served by the file of the case before.
        std::remove(HttpUtil::rankFilePath(4).c_str());
        if (!c.file.empty()) writeRank(4, c.file);
        NetResults::rankPara = 0;
        http()->RankWillUpdate(4, false);
        pumpNetwork();
        EXPECT_TRUE(logged(c.log));
        // The server's log grows over all cases, so the expected totals are 0, 1, 2, 3 and 4.
        sent += c.fetched;
        EXPECT_EQ(server.requests().size(), sent);
        EXPECT_EQ(NetResults::rankPara, 4);
    }
    // Forced: served from the stale file.
    writeRank(4, document(4, 100000, "600", ""));
    http()->RankWillUpdate(4, true);
    pumpNetwork();
    EXPECT_EQ(server.requests().size(), sent);
}

TEST_F(RankCache, TheOwnScoreJoinsAndTheListIsOrderedAndCut) {
    prefs()->setIntegerForKey(kUserId, 8);
    struct Case {
        int level, ownBest;
        std::vector<std::string> expected;
    } cases[] = {
        {5, 2000, {"2000/8", "1500/9"}},
        {6, 800, {"1500/9", "900/8"}},
    };
    // User 8 is listed with 900. On level 5 the own best of 2000 replaces that and moves to the
    // top; on level 6 the own best of 800 is lower, so 900 stays. Either way the player appears
    // once.
    for (const Case& c : cases) {
        dao_->updateBestBattle1(c.level, c.ownBest, 1, 1);
        ASSERT_TRUE(http()->parseRankJsonData(document(
            c.level, 0, "1800", R"({"s":"900","u":"8"},{"s":"1500","u":"9","h":"x","n":"6162"})")));
        http()->addLocalScoreToRank(c.level);
        EXPECT_EQ(scores(), c.expected);
    }
    dao_->updateBestBattle1(7, 9, 1, 1);
    ASSERT_TRUE(http()->parseRankJsonData(document(
        6, 0, "1800", R"({"s":"10","u":"1"},{"s":"12","u":"2"},{"s":"21","u":"3"},{"s":"7"})")));
    EXPECT_EQ(http()->rankList().size(), 3u) << "an entry without u is skipped";
    http()->addLocalScoreToRank(7);
    // The order is numeric: compared as text, "9" would come before "21".
    EXPECT_EQ(scores(), (std::vector<std::string>{"21/3", "12/2", "10/1", "9/8"}));

    std::string many;
    for (int i = 0; i < 30; ++i)
        many += std::string(i ? "," : "") + "{\"s\":\"" + std::to_string(100 + i) + "\",\"u\":\"" +
                std::to_string(100 + i) + "\"}";
    ASSERT_TRUE(http()->parseRankJsonData(document(6, 0, "1800", many)));
    // The own 800 from level 6 makes 31 entries. Sorting comes before the cut to 30, so the lowest
    // score, 100, drops out and 101 is last.
    http()->addLocalScoreToRank(6);
    EXPECT_EQ(http()->rankList().size(), 30u);
    EXPECT_EQ(http()->rankList().back().at("score"), "101");
}

TEST_F(RankCache, OnlyAGoodAnswerForARealLevelIsWritten) {
    startServer();
    http()->GetRank(7);
    pumpNetwork();
    EXPECT_EQ(NetResults::rankPara, 7);
    std::string saved = HttpUtil::readFileContent(HttpUtil::rankFilePath(7));
    EXPECT_NE(saved.find("\"levelId\":7"), std::string::npos);

    for (const char* bad : {R"({"success":true,"levelId":0,"timestamp":"1","dataList":[]})",
                            R"({"success":true,"levelId":302,"timestamp":"1","dataList":[]})",
                            R"({"success":true,"levelId":7,"dataList":[]})",
                            R"({"success":true,"levelId":7,"timestamp":"1","dataList":{}})",
                            R"({"success":false,"levelId":7,"timestamp":"1","dataList":[]})"}) {
        // Reset, so that -1 can only come from this answer.
        NetResults::rankPara = 0;
        answer(&HttpUtil::onHttpRequestCompletedRank, bad);
        EXPECT_EQ(NetResults::rankPara, -1) << bad;
    }
    // Three of the bad answers name level 7, so an unchanged file shows that a refused answer does
    // not overwrite a good one.
    EXPECT_EQ(HttpUtil::readFileContent(HttpUtil::rankFilePath(7)), saved);
    EXPECT_EQ(HttpUtil::readFileContent(HttpUtil::rankFilePath(0)), "");
    EXPECT_EQ(HttpUtil::readFileContent(HttpUtil::rankFilePath(302)), "");
}

// A ranking document keeps at most its first hundred entries, so that adding the player's own
// score never sorts an answer of hundreds of thousands.
TEST_F(RankCache, AHugeRankingIsCutToItsFirstHundredEntries) {
    std::string list;
    for (int i = 0; i < 5000; ++i)
        list += std::string(i ? "," : "") + R"({"s":")" + std::to_string(90000 - i) + R"(","u":")" +
                std::to_string(i + 100) + R"("})";
    ASSERT_TRUE(http()->parseRankJsonData(document(4, 0, "1800", list)));
    EXPECT_EQ(http()->rankList().size(), 100u);
    // Entry i has user i + 100, so the hundredth entry, i = 99, is user 199.
    EXPECT_EQ(http()->rankList().back().at("userid"), "199");
}
