// orchard-db: its commands on a fresh data directory, its faults, and SIGKILL in mid-batch.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/base/FileUtils.h"
#include "level/LevelManager.h"
#include "store/DBUtil.h"
#include "tests/db/DbFixture.h"
#include "tests/support/ToolRun.h"

namespace {
// Runs the orchard-db tool as a process of its own and checks its exit status, the lines it prints
// and its error text. The first test sends three command lines to one data directory, so each
// builds on the rows left by the one before. The last test forks the tool directly to be able to
// kill it, then opens the database file itself. Output is split at newlines, and text after the
// last newline is dropped.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        out.push_back(text.substr(start, end - start));
    }
    return out;
}
}  // namespace

class DbToolTest : public EngineFixture {
protected:
    std::string dir() const { return dataDir() + "data/"; }
    // Standard error goes to a file that errors() reads; each run overwrites it, so errors() shows
    // the latest run only. The paths are not quoted, so the data directory must not contain
    // spaces.
    ToolRun db(const std::string& commands, const std::string& extra = "") {
        return runTool("orchard-db", "--data-dir " + dir() + " --device " + kTestDevice + " " +
                                         extra + " " + commands + " 2>" + dataDir() + "err");
    }
    std::string errors() {
        std::string text;
        eng::FileUtils::readFile(dataDir() + "err", text);
        return text;
    }
};

TEST_F(DbToolTest, CommandsShowTheDatabaseThroughTheGamesObject) {
    const char* assets = std::getenv("ORCHARD_ASSETS");
    const std::string assetDir = assets ? assets : ORCHARD_SOURCE_ASSETS;
    LevelManager levels(GameDao::kLastLevel);
    const int target = levels.GetLevel(1)->score;
    // The old star digits carry no score, so the tool derives one from the level's target, cutting
    // to a whole number twice. A target of 1000 gives 2230 and then 2007. Both casts are needed to
    // match the tool's rounding.
    const int migrated = static_cast<int>(static_cast<int>(target * 2.23) * 0.9);

    ToolRun r =
        db("legacy-stars 3 + stars 1 + play 1 999999 3 1 10 + play 2 500 1 -1 41 + "
           "merge 3 800 2 1 + rank 1 4 + best 1",
           "--now 1709258400 --assets " + assetDir);
    ASSERT_EQ(r.status, 0) << errors();
    const std::string total = R"(,"totalStars":)";
    // Seven commands print five lines. The lost game on level 2 keeps no score and only raises the
    // lost count. The total goes from 3 to 5 stars when level 3 is merged with 2, and the rank
    // stays 999 until one is set.
    EXPECT_EQ(
        lines(r.out),
        (std::vector<std::string>{
            R"({"level":1,"loaded":true,"score":)" + std::to_string(migrated) +
                R"(,"stars":3,"lost":0,"rank":999)" + total + "3}",
            R"({"level":1,"loaded":true,"score":999999,"stars":3,"lost":0,"rank":999)" + total +
                "3}",
            R"({"level":2,"loaded":true,"score":0,"stars":0,"lost":1,"rank":999)" + total + "3}",
            R"({"level":3,"loaded":true,"score":800,"stars":2,"lost":0,"rank":999)" + total + "5}",
            R"({"level":1,"loaded":true,"score":999999,"stars":3,"lost":0,"rank":4)" + total +
                "5}"}));

    r =
        db("battlelog 2 0 500 1 + buyprop 60 1 1 101 + tool + friend 9 12 Bob http://h + "
           "inbox 9 3 0 31 + outbox + best 2 + best 4 + dump t11 + tables",
           "--now 1709258400");
    ASSERT_EQ(r.status, 0) << errors();
    // The outbox lists the best result of level 1, which was played, but not level 3, which was
    // merged. Level 2 is loaded with score 0 because its lost game left a row, while level 4 has
    // none. Bob is stored as the hex of its bytes, 42 6f 62.
    EXPECT_EQ(
        lines(r.out),
        (std::vector<std::string>{
            R"({"kind":"bestbattle","dataId":1,"levelId":1,"bestScore":999999,"bestStar":3})",
            R"({"kind":"battle","dataId":1})", R"({"kind":"buyprop","dataId":1})",
            R"({"kind":"special","type":"tool"})",
            R"({"level":2,"loaded":true,"score":0,"stars":0,"lost":1,"rank":999,"totalStars":5})",
            R"({"level":4,"loaded":false,"score":0,"stars":0,"lost":0,"rank":999,"totalStars":5})",
            R"({"id":1,"f1":"9","f2":"1","f3":"426f62","f4":"http://h","f5":"12","f6":"",)"
            R"("f7":"","f8":"0","f9":null,"f10":"0","f11":"0","flag":null})",
            R"({"table":"t1","rows":0})", R"({"table":"t14","rows":1})",
            R"({"table":"t13","rows":1})", R"({"table":"t5","rows":0})",
            R"({"table":"t4","rows":3})", R"({"table":"t6","rows":1})",
            R"({"table":"t7","rows":4})", R"({"table":"t11","rows":1})",
            R"({"table":"t12","rows":1})"}));

    r = db("unfriend 9 + reset + tables + best 1");
    ASSERT_EQ(r.status, 0) << errors();
    auto out = lines(r.out);
    // Nine table lines and one for the level; unfriend and reset print nothing.
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out[6], R"({"table":"t7","rows":4})");
    // The reset empties all the tables but t7, which stands at index 6 and keeps its 4 rows.
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8}) EXPECT_NE(out[i].find(R"("rows":0)"), std::string::npos);
    EXPECT_EQ(
        out[9],
        R"({"level":1,"loaded":false,"score":0,"stars":0,"lost":0,"rank":999,"totalStars":0})");
}

TEST_F(DbToolTest, FaultyCommandsChangeNothing) {
    struct Case {
        std::string commands;
        int status;
        std::string error;
    };
    // In the first case a good command stands before the bad one. It must not run either, so the
    // whole line has to be checked before the database is opened.
    const std::vector<Case> cases = {
        {"tables + fly", 2, "unknown command fly"},
        {"dump t99", 2, "dump: unknown table t99"},
        {"best 1x", 2, "best: malformed number 1x"},
        {"play 1 2 3", 2, "play takes 5 arguments"},
        {"legacy-stars 12a", 2, "legacy-stars: not star digits: 12a"},
        {"best 1 +", 2, "empty command"},
        {"--verbose tables", 2, "unknown option --verbose"},
    };
    for (const Case& c : cases) {
        ToolRun r = db(c.commands);
        EXPECT_EQ(r.status, c.status) << c.commands;
        EXPECT_EQ(r.out, "") << c.commands;
        // Searching backwards from position 0 tests for a prefix, so more text may follow the
        // first line.
        EXPECT_EQ(errors().rfind("orchard-db: " + c.error + "\n", 0), 0u) << errors();
        EXPECT_FALSE(std::filesystem::exists(dir() + "game.db")) << c.commands;
    }
    // A directory in place of the file makes opening fail. The command itself is valid, so the
    // status is 1 and not the 2 of a faulty command line.
    std::filesystem::create_directories(dir() + "game.db");
    ToolRun r = db("tables");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(errors().find("cannot be opened"), std::string::npos);
}

TEST_F(DbToolTest, AKilledWriterLeavesWholeBatchesOnly) {
    constexpr int kBatch = 40, kRounds = 10;
    // The fixed seed repeats the same waits, though the exact moment of each kill still depends on
    // scheduling.
    std::mt19937 rng(20261224);
    // Carried from round to round, as all rounds write to the same file.
    int committed = 0;
    for (int round = 0; round < kRounds; ++round) {
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            dup2(out[1], 1);
            close(out[0]);
            close(out[1]);
            std::string tool = std::string(ORCHARD_BUILD_DIR) + "/orchard-db";
            execl(tool.c_str(), tool.c_str(), "--data-dir", dir().c_str(), "--device", kTestDevice,
                  "soak", std::to_string(kBatch).c_str(), static_cast<char*>(nullptr));
            // Reached only if execl fails; _exit keeps the child from running on into the test
            // framework.
            _exit(127);
        }
        // The parent must close its own writing end, or reading the reports after the kill would
        // never meet the end of the pipe.
        close(out[1]);
        FILE* reports = fdopen(out[0], "r");
        // Let a few commits be reported, then kill somewhere in a later batch.
        const int wanted = 1 + static_cast<int>(rng() % 4);
        char line[128];
        for (int i = 0; i < wanted && fgets(line, sizeof line, reports); ++i) {
            ASSERT_EQ(sscanf(line, "{\"committed\":%d}", &committed), 1) << line;
        }
        // A random delay that moves the kill to different points of a batch; volatile keeps the
        // compiler from dropping the empty loop.
        for (volatile unsigned spin = rng() % 3000000; spin > 0; --spin) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended by itself would prove nothing about kills. The loop below then drains
        // the reports still in the pipe, to find the last commit announced.
        ASSERT_TRUE(WIFSIGNALED(status)) << round;
        while (fgets(line, sizeof line, reports)) sscanf(line, "{\"committed\":%d}", &committed);
        fclose(reports);

        ASSERT_TRUE(DBUtil::initDB(dir() + "game.db"));
        auto check = DBUtil::searchData("pragma integrity_check");
        const int rows = DBUtil::getDataCount("select count(*) from t13");
        DBUtil::closeDB();
        ASSERT_EQ(check.size(), 1u);
        EXPECT_EQ(check[0].begin()->second, "ok") << round;
        // 120 rows are three whole batches; 130 would mean that part of a batch survived.
        EXPECT_EQ(rows % kBatch, 0) << "round " << round << ": " << rows;
        // There may be more rows than reported, since the kill can fall between a commit and its
        // report, but never fewer.
        EXPECT_GE(rows, committed) << round;
        // The next round must not fall below what is in the file now, even if its tool is killed
        // early.
        committed = rows;
    }
    EXPECT_GT(committed, 0);
}
