// The ranking panel fed by a real orchard-server: the entry's list comes from the server, a
// result's from the rank file without a second request, and only the level asked reaches it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "engine/base/FileUtils.h"
#include "tests/social/RankFixture.h"
#include "tests/support/LocalServer.h"

namespace {

class RankServer : public RankTest {
protected:
    void SetUp() override {
        RankTest::SetUp();
        // The device values every request carries; the server knows the device by them.
        NetHooks::device = [] {
            DeviceProfile d;
            d.deviceId = "0123456789abcdef0123456789abcdef";
            d.accountId = std::string(32, '1');
            return d;
        };
        std::string dir = dataDir() + "server/";
        eng::FileUtils::createDirectories(dir);
        server_ = std::make_unique<LocalServer>(dir);
        ASSERT_TRUE(server_->running());
        http()->setServerBases(server_->base(), server_->base());
        dbPath_ = dir + "server.db";
    }
    void TearDown() override {
        server_.reset();
        NetHooks::device = nullptr;
        RankTest::TearDown();
    }
    // Best scores of accounts on the server: {uid, score} for the level.
    void seed(int level, const std::vector<std::pair<int, int>>& best) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath_.c_str(), &db), SQLITE_OK);
        for (const auto& [uid, score] : best) {
            std::string id = std::to_string(uid);
            std::string sql = "INSERT OR IGNORE INTO accounts(uid, identity, nickname) VALUES(" +
                              id + ", 'seed" + id + "', '6e" + hex(id) + "');" +
                              "INSERT OR REPLACE INTO best VALUES(" + id + ", " +
                              std::to_string(level) + ", " + std::to_string(score) + ", 3);";
            ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(db);
    }
    size_t rankRequests() const {
        size_t n = 0;
        for (const std::string& r : server_->requests())
            n += r.find("\"getrank\"") != std::string::npos;
        return n;
    }

    std::unique_ptr<LocalServer> server_;
    std::string dbPath_;
};

TEST_F(RankServer, TheEntryAsksTheServerAndTheResultReadsItsFile) {
    seed(1, {{1001, 900}, {1002, 800}, {kMe, 700}, {1004, 600}, {1005, 500}});
    open(1, 1, false);
    EXPECT_TRUE(shown("image_getranking"));
    pumpNetwork();
    EXPECT_FALSE(shown("image_getranking"));
    EXPECT_EQ(text("Label_id1"), "n1001");
    EXPECT_TRUE(shown("Image_me3"));
    EXPECT_EQ(text("AtlasLabel_pm"), "3");
    EXPECT_EQ(rankRequests(), 1u);
    panel()->hideLayer();

    // The player has since won with a better score: the result shows it from the file at once.
    GameDao::GetInstance()->updateBestBattle1(1, 850, 3, 1);
    open(1, 3, false);
    EXPECT_TRUE(shown("Image_me2"));
    EXPECT_EQ(text("AtlasLabel_score2"), "850");
    pumpNetwork();
    EXPECT_EQ(rankRequests(), 1u);
}

// A slow answer for level 5 that arrives while level 6 is shown fills level 5's file only; a
// failure for level 5 then is dropped.
TEST_F(RankServer, OnlyTheAnswerForTheLevelAskedReachesThePanel) {
    seed(5, {{1001, 900}, {kMe, 800}});
    writeRankFile(6, entries({"9999/2001", "9998/2002"}));
    GameDao::GetInstance()->updateLevelBestRank(5, 2);
    open(5, 1, false);
    panel()->hideLayer();
    open(6, 1);
    ASSERT_EQ(text("Label_id1"), "n2001");
    pumpNetwork();
    EXPECT_EQ(text("Label_id1"), "n2001");
    EXPECT_EQ(panel()->getLevel(), 6);
    EXPECT_EQ(NetResults::rankPara, 6);
    EXPECT_EQ(http()->rankList().size(), 3u) << "level 6's two and the player's own";
    EXPECT_NE(HttpUtil::readFileContent(HttpUtil::rankFilePath(5)).find("\"levelId\":5"),
              std::string::npos);
    EXPECT_EQ(GameDao::GetInstance()->getLevelBestRank(5), "2") << "nothing recorded for 5";

    ASSERT_TRUE(server_->control("fault=status500&method=getrank&count=1"));
    panel()->hideLayer();
    std::remove(HttpUtil::rankFilePath(5).c_str());
    open(5, 1, false);
    panel()->hideLayer();
    open(6, 1);
    pumpNetwork();
    EXPECT_FALSE(shown("image_no_internet"));
    EXPECT_EQ(text("Label_id1"), "n2001");
}

}  // namespace
