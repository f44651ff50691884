// Two players on the local server, each a headless game run by orchard-social on a data folder
// of its own: A invites B, B accepts, B sends power, A takes it and returns power.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "engine/base/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ToolRun.h"

namespace {

class TwoPlayers : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* who : {"server/", "a/", "b/"})
            eng::FileUtils::createDirectories(dataDir() + who);
        server_ = std::make_unique<LocalServer>(dataDir() + "server/");
        ASSERT_TRUE(server_->running());
    }
    // The tool's lines for one player; a failed run fails the test.
    std::vector<std::string> play(const char* who, const std::string& commands) {
        ToolRun run =
            runTool("orchard-social", "--data-dir " + dataDir() + who + " --server " +
                                          server_->base() + " " + commands + " 2>/dev/null");
        EXPECT_EQ(run.status, 0) << who << " " << commands << "\n" << run.out;
        return outputLines(run.out);
    }
    static bool has(const std::vector<std::string>& lines, const std::string& part) {
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // "from to type state flag" of every t12 row of a player's "game.db".
    std::vector<std::string> mails(const char* who) {
        std::vector<std::string> out;
        sqlite3* db = nullptr;
        const std::string path = dataDir() + who + "game.db";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db,
                               "select f1||' '||f2||' '||f3||' '||f4||' '||flag from t12"
                               " order by id",
                               -1, &q, nullptr);
            while (q && sqlite3_step(q) == SQLITE_ROW)
                out.push_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
            sqlite3_finalize(q);
        }
        sqlite3_close(db);
        return out;
    }
    std::unique_ptr<LocalServer> server_;
};

TEST_F(TwoPlayers, AnInvitationMakesFriendsAndPowerGoesBothWays) {
    // Accounts are numbered in order of arrival.
    EXPECT_TRUE(has(play("a/", "me"), "\"userId\":10000001"));
    EXPECT_TRUE(has(play("b/", "me"), "\"userId\":10000002"));
    const std::string a = "10000001", b = "10000002";
    auto offered = play("a/", "recommend");
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(has(offered, "\"userId\":" + b + ",")) << offered[0];
    EXPECT_TRUE(has(offered, "\"touchable\":true"));

    auto added = play("a/", "add " + b);
    EXPECT_TRUE(has(added, "\"found\":true")) << added[0];
    EXPECT_TRUE(has(added, "\"button\":\"sent\",\"pressed\":true"));

    auto invited = play("b/", "sync 40 + mail friend + accept " + a + " 1 + close + sync 40 + me");
    EXPECT_TRUE(has(invited, "\"from\":" + a + ",\"type\":1")) << invited[0];
    EXPECT_TRUE(has(invited, "\"friends\":1"));
    EXPECT_TRUE(has(play("b/", "send " + a), "\"pressed\":true"));

    auto gifted = play("a/", "sync 40 + mail gift + accept " + b + " 4 + accept " + b + " 4 + me");
    EXPECT_TRUE(has(gifted, "\"agree\":\"publish/UI1204/Friends_ui/returng.png\"")) << gifted[0];
    EXPECT_TRUE(has(gifted, "\"power\":100,\"bottles\":1,\"giftsToday\":1,\"friends\":1"));
    // B's face from the server, kept for the friend row and the mail.
    EXPECT_TRUE(has(play("a/", "friends"), "\"head\":\"temp/head_"));

    // Every mail written is confirmed by the server (flag 1): A's invitation and gifts, B's
    // acceptance and gift, and each player's received copies.
    const std::vector<std::string> expectedA = {a + " " + b + " 1 0 1", b + " " + a + " 4 3 1",
                                                a + " " + b + " 4 1 1"};
    EXPECT_EQ(mails("a/"), expectedA);
    const std::vector<std::string> expectedB = {a + " " + b + " 1 1 1", b + " " + a + " 4 1 1"};
    EXPECT_EQ(mails("b/"), expectedB);
}

}  // namespace
