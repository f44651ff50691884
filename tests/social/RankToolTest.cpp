// orchard-social's ranking commands against a seeded local server: the small view with the
// player 7th, the big view's rows, folding back, and bad arguments.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/base/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ToolRun.h"

namespace {

// Each test runs the tool as a separate process against a server started in SetUp, and checks its
// exit status or its printed lines. The server's files and the player's files (p/) lie in separate
// folders under dataDir(). A test that needs a ranking calls seed() before its first social()
// call, because the player's account number depends on the accounts already stored.
class RankTool : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::FileUtils::createDirectories(dataDir() + "server/");
        server_ = std::make_unique<LocalServer>(dataDir() + "server/");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without a server.
        ASSERT_TRUE(server_->running());
    }
    // Twelve best scores of level 1; the seventh is the account the tool's player gets next.
    void seed() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dataDir() + "server/server.db").c_str(), &db), SQLITE_OK);
        std::string sql;
        for (int i = 1, uid = 10000001; i <= 12; ++i) {
            // The uid counter stands still at place 7: places 1 to 6 get 10000001 to 10000006 and
            // places 8 to 12 get 10000007 to 10000011. That leaves 10000012 as the next number.
            int id = i == 7 ? 10000012 : uid++;
            // Place 7 gets a score but no account row, so its number is still free when the tool's
            // player arrives.
            if (i != 7) {
                sql += "INSERT INTO accounts(uid, identity, nickname) VALUES(" +
                       std::to_string(id) + ", 's" + std::to_string(id) + "', '6e" +
                       std::to_string(30 + i % 10) + "');";
            }
            // Scores drop by 100 a place: 4900 for the first, 4300 for the player in seventh and
            // 3800 for the last.
            sql += "INSERT INTO best VALUES(" + std::to_string(id) + ", 1, " +
                   std::to_string(5000 - 100 * i) + ", 3);";
        }
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    ToolRun social(const std::string& commands) {
        return runTool("orchard-social", "--data-dir " + dataDir() + "p/ --server " +
                                             server_->base() + " " + commands + " 2>&1");
    }
    std::unique_ptr<LocalServer> server_;
};

TEST_F(RankTool, RankExpandFoldAndClose) {
    seed();
    ToolRun run = social("rank 1 + expand + fold + close");
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> lines = outputLines(run.out);
    // rank prints a summary and four places, expand a header and twelve rows, and fold the small
    // view again; close adds no line. Standard error is merged into the output, so a stray log
    // line would change this count.
    ASSERT_EQ(lines.size(), 5u + 13u + 5u) << run.out;
    EXPECT_EQ(lines[0],
              "{\"rank\":1,\"type\":1,\"view\":\"small\",\"rest\":45,\"loading\":false,"
              "\"noInternet\":false,\"npm\":false,\"pm\":\"7\"}");
    EXPECT_EQ(lines[1].rfind("{\"place\":1,\"shown\":true,\"me\":false,\"score\":\"4900\","
                             "\"name\":\"n1\",\"num\":null,\"head\":",
                             0),
              0u)
        << lines[1];
    // The fourth slot holds the player with the true rank, 7, in num. The name is built from the
    // uid, as seed() stored no nickname for it.
    EXPECT_NE(lines[4].find("\"place\":4,\"shown\":true,\"me\":true,\"score\":\"4300\","
                            "\"name\":\"ID:10000012\",\"num\":\"7\""),
              std::string::npos)
        << lines[4];
    EXPECT_EQ(lines[5], "{\"view\":\"big\",\"rows\":12}");
    // rfind with position 0 tests the start of the line, leaving the fields after the name
    // unchecked. Rows count from 18, so place 12 is row 29, found at lines[17].
    EXPECT_EQ(lines[6].rfind("{\"row\":18,\"rank\":null,\"medal\":1,\"badge\":false,"
                             "\"score\":\"4900\",\"name\":\"n1\"",
                             0),
              0u)
        << lines[6];
    EXPECT_EQ(lines[17].rfind("{\"row\":29,\"rank\":\"12\",\"medal\":null,\"badge\":true", 0), 0u)
        << lines[17];
    EXPECT_EQ(lines[18], lines[0]);
    EXPECT_EQ(lines[19], lines[1]) << "the small view shows its places again";
}

TEST_F(RankTool, BadArgumentsExitWith2) {
    // The cases are a missing level, level 0, a second argument of 6, one argument too many, and
    // an argument to a command used without one above.
    for (const char* bad : {"rank", "rank 0", "rank 1 6", "rank 1 2 3", "expand now"}) {
        EXPECT_EQ(social(bad).status, 2) << bad;
    }
}

}  // namespace
