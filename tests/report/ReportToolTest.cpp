// orchard-report run as a child process on a tiny range with few attempts: its usage, its
// progress lines, its JSON and the files it writes.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "engine/base/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ToolRun.h"

namespace {

// Width and height from a PNG file's header.
bool pngSize(const std::string& path, unsigned& w, unsigned& h) {
    std::string png;
    // The signature takes 8 bytes, the first chunk's length and type 8 more, and width and height
    // 4 each, so 24 bytes are the least that hold both sizes.
    if (!eng::FileUtils::readFile(path, png) || png.size() < 24) return false;
    auto be32 = [&png](size_t at) {
        unsigned v = 0;
        // Without the cast a byte of 0x80 or more could be sign-extended where char is signed, and
        // would overwrite the higher bytes already gathered.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png[at + i]);
        return v;
    };
    w = be32(16), h = be32(20);
    // The signature's first byte is not a letter, so the comparison starts at byte 1.
    return png.compare(1, 3, "PNG") == 0;
}

}  // namespace

TEST(ReportTool, BadUsageExitsTwoWithOneLine) {
    for (const char* args : {"--levels 0-3", "--levels 5-2", "--levels 1-301", "--levels 7",
                             "--levels a-b", "--games 0", "--jobs 0", "--games", "--fast"}) {
        // The order of the redirections matters: the error stream first takes over the captured
        // output, and only then is standard output thrown away. `out` therefore holds just the
        // error text.
        ToolRun run = runTool("orchard-report", std::string(args) + " 2>&1 >/dev/null");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out.rfind("orchard-report: ", 0), 0u) << args << "\n" << run.out;
    }
    EXPECT_EQ(runTool("orchard-report", "--help").status, 0);
}

TEST(ReportTool, PlaysTheLevelsGivenAndWritesTheTableAndThePlot) {
    std::string out = makeTempDir();
    std::string err = out + "progress.txt";
    ToolRun run = runTool("orchard-report", "--levels 1-2 --games 3 --jobs 2 --json --out '" + out +
                                                "' 2>'" + err + "'");
    // Both are proper endings: 1 says that some level is off the curve, which three attempts per
    // level can easily cause. The summary's count is held against it below.
    EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status;
    std::vector<std::string> lines = outputLines(run.out);
    // One line per level, in level order even with two jobs, and then the summary.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    for (int i = 0; i < 2; ++i) {
        rapidjson::Document level;
        ASSERT_FALSE(level.Parse(lines[size_t(i)].c_str()).HasParseError()) << lines[size_t(i)];
        EXPECT_EQ(level["level"].GetInt(), i + 1);
        EXPECT_EQ(level["games"].GetInt(), 3);
        // wins20 counts wins among the first 20 attempts only, so it cannot exceed all wins.
        EXPECT_LE(level["wins20"].GetInt(), level["wins"].GetInt());
        // A first level teaches or starts the game.
        bool intro = level["introduces"].Size() > 0;
        EXPECT_STREQ(level["role"].GetString(), intro ? "intro" : "start");
        EXPECT_TRUE(level["ok"].IsBool());
    }
    rapidjson::Document summary;
    ASSERT_FALSE(summary.Parse(lines[2].c_str()).HasParseError());
    EXPECT_EQ(summary["levels"].GetInt(), 2);
    EXPECT_EQ(run.status == 1, summary["offCurve"].GetInt() > 0);

    std::string progress, table;
    // The shell sent the error stream to this file, which keeps the progress lines out of the
    // JSON.
    ASSERT_TRUE(eng::FileUtils::readFile(err, progress));
    EXPECT_NE(progress.find("level 1 ("), std::string::npos) << progress;
    EXPECT_NE(progress.find("/2): "), std::string::npos) << progress;
    ASSERT_TRUE(eng::FileUtils::readFile(out + "difficulty.md", table));
    // The second count's heading says 3, not 20, because only three attempts were played.
    for (const char* part :
         {"![Win rate by level](difficulty.png)",
          "| level | wins of 3 | wins of first 3 | role | introduces |", "\n| 1 | ", "\n| 2 | ",
          "## Off the curve", "## Slowest levels", "\n- level "}) {
        EXPECT_NE(table.find(part), std::string::npos) << part << "\n" << table;
    }
    unsigned w = 0, h = 0;
    ASSERT_TRUE(pngSize(out + "difficulty.png", w, h));
    EXPECT_GE(w, 1200u);
    EXPECT_GE(h, 500u);
    removeTree(out);
}
