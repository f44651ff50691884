// Every tutorial among the shipped levels, played through orchard-sim on the real board: each
// guided swap is taken and makes its line, the next step shows, and the tutorial ends as its
// level's table says.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ToolRun.h"

namespace {

// The offset at + key.size() + 3 skips the key, its two quotes and the colon: for "score" that is
// 5 + 3 = 8 characters. Only the first match in the line is read. A missing key gives -1, so if
// both dumps lacked it the comparisons below would still fail, as -1 is neither greater than -1
// nor equal to -2.
int numberAfter(const std::string& line, const std::string& key) {
    size_t at = line.find("\"" + key + "\":");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size() + 3);
}

// Cuts behind the 8 characters of the key and keeps the rest of the line, closing brace of the
// dump included. That is why a finished tutorial compares equal to "null}" and not to "null".
std::string guideOf(const std::string& dump) {
    size_t at = dump.find("\"guide\":");
    return at == std::string::npos ? "" : dump.substr(at + 8);
}

class SimGuide : public EngineFixture {};

TEST_F(SimGuide, EveryTutorialUpToLevelThirtyPlaysItsStepsOnTheRealBoard) {
    struct Case {
        int level;
        std::vector<std::array<int, 4>> swaps;
        std::vector<std::string> after;  // the guide after each swap has settled
        const char* ok;                  // pressed at the end; null when it ended by itself
    } cases[] = {
        {1,
         {{1, 0, 1, 1}, {1, 5, 2, 5}},
         {"\"step\":2,\"phase\":\"guided\"", "\"step\":3,\"phase\":\"ok\""},
         "Button_ok_1"},
        {2,
         {{1, 2, 2, 2}, {2, 2, 3, 2}},
         {"\"step\":2,\"phase\":\"guided\"", "\"step\":3,\"phase\":\"ok\""},
         "Button_ok_2"},
        {3,
         {{1, 0, 1, 1}, {3, 1, 3, 2}},
         {"\"step\":2,\"phase\":\"guided\"", "\"step\":3,\"phase\":\"ok\""},
         "Button_ok_3"},
        {4,
         {{0, 3, 1, 3}, {1, 3, 2, 3}},
         {"\"step\":2,\"phase\":\"guided\"", "\"step\":3,\"phase\":\"ok\""},
         "Button_ok_4"},
        {5, {{2, 4, 3, 4}}, {"null"}, nullptr},
        {6, {{1, 4, 2, 4}}, {"\"step\":2,\"phase\":\"ok\""}, "Button_ok_6"},
        {16, {{4, 4, 5, 4}}, {"\"step\":2,\"phase\":\"ok\""}, "Button_ok_16"},
        {22, {}, {}, "Button_ok_22"},
        {24, {}, {}, "Button_ok_24"},
    };
    for (const Case& c : cases) {
        // The first dump is taken before any swap, so dumps[0] is the starting state and dumps[i +
        // 1] the state after swap i.
        std::string script = "frames 40\ndump\n";
        for (const auto& s : c.swaps) {
            script += "swap " + std::to_string(s[0]) + " " + std::to_string(s[1]) + " " +
                      std::to_string(s[2]) + " " + std::to_string(s[3]) +
                      "\nidle\nframes 30\ndump\n";
        }
        // Where a button ends the tutorial, the press adds one more dump, which the check after
        // the swap loop reads as the last one.
        if (c.ok) script += std::string("press ") + c.ok + "\nframes 2\ndump\n";
        std::string file = dataDir() + "guide" + std::to_string(c.level) + ".txt";
        ASSERT_TRUE(eng::FileUtils::writeFileAtomically(file, script));
        ToolRun run = runTool("orchard-sim", "--level " + std::to_string(c.level) +
                                                 " --seed 1 --script " + file + " 2>/dev/null");
        ASSERT_EQ(run.status, 0) << c.level << ": " << run.out;
        std::vector<std::string> dumps;
        // The tool may print other lines too; only those that start with the frame key count as
        // dumps.
        for (const std::string& l : outputLines(run.out)) {
            if (l.rfind("{\"frame\":", 0) == 0) dumps.push_back(l);
        }
        // Level 1 gives 1 + 2 + 1 = 4 dumps, level 5 gives 1 + 1 + 0 = 2 and level 22 gives 1 + 0
        // + 1 = 2. This has to be an ASSERT, because the indexes below rely on the count.
        ASSERT_EQ(dumps.size(), 1 + c.swaps.size() + (c.ok ? 1 : 0)) << c.level << run.out;
        EXPECT_NE(guideOf(dumps[0]).find("\"level\":" + std::to_string(c.level) + ",\"step\":1"),
                  std::string::npos)
            << dumps[0];
        for (size_t i = 0; i < c.swaps.size(); ++i) {
            const std::string& before = dumps[i];
            const std::string& now = dumps[i + 1];
            // The score has to rise strictly, since a refused swap would leave it as it was.
            EXPECT_GT(numberAfter(now, "score"), numberAfter(before, "score"))
                << c.level << " swap " << i << " makes its line";
            EXPECT_EQ(numberAfter(now, "movesLeft"), numberAfter(before, "movesLeft") - 1)
                << c.level << " swap " << i;
            // A substring is enough here: for level 5 the expected "null" is found in "null}",
            // which shows that its tutorial ended without a button.
            EXPECT_NE(guideOf(now).find(c.after[i]), std::string::npos)
                << c.level << " after swap " << i << ": " << guideOf(now);
        }
        if (c.ok) {
            EXPECT_EQ(guideOf(dumps.back()), "null}") << c.level;
        }
    }
}

// Level 2's second guided swap may meet both goals (seed 2 does): the decision ends the
// tutorial, which would otherwise swallow the touches of the bonus and the result.
TEST_F(SimGuide, AGuidedMoveThatDecidesTheLevelEndsTheTutorial) {
    std::string file = dataDir() + "win.txt";
    // The script presses no button, so a guide that is null at the end can only have been ended by
    // the play itself.
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(
        file, "frames 40\nswap 1 2 2 2\nidle\nframes 30\nswap 2 2 3 2\nidle\ndump\n"));
    ToolRun run = runTool("orchard-sim", "--level 2 --seed 2 --script " + file + " 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.out;
    // The script dumps once, as its last command, so the last output line is the state after the
    // second swap.
    std::string dump = outputLines(run.out).back();
    EXPECT_NE(dump.find("\"result\":\"won\""), std::string::npos) << dump;
    EXPECT_EQ(guideOf(dump), "null}");
}

}  // namespace
