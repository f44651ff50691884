// orchard-sim's bots as a child process: every attempt is decided, a seed replays exactly, and
// wrong bot options are refused.
#include <algorithm>

#include "tests/support/ToolRun.h"
#include "tests/turn/TurnBoard.h"

namespace {

ToolRun sim(const std::string& args) {
    return runTool("orchard-sim", args + " 2>&1");
}

}  // namespace

// Level 7 has no tutorial: on a tutorial level the first attempt's tutorial, gone once the level
// has three stars, makes the first attempt unlike the later ones.
TEST(BotTool, EveryAttemptIsDecidedAndASeedReplaysWhereverItComes) {
    ToolRun run = sim("--level 7 --bot greedy --games 12 --seed 5");
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> out = outputLines(run.out);
    ASSERT_EQ(out.size(), 13u) << run.out;
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(out[i].rfind("{\"seed\":" + std::to_string(5 + i) + ",", 0), 0u) << out[i];
        EXPECT_EQ(out[i].find("\"result\":\"none\""), std::string::npos) << out[i];
    }
    EXPECT_EQ(out[12].rfind("{\"games\":12,\"wins\":", 0), 0u) << out[12];
    EXPECT_NE(out[12].find("\"undecided\":0"), std::string::npos);
    // The eighth attempt again, alone.
    ToolRun alone = sim("--level 7 --bot greedy --games 1 --seed 12");
    ASSERT_EQ(alone.status, 0);
    EXPECT_EQ(outputLines(alone.out)[0], out[7]);
}

TEST(BotTool, TheRandomBotPlaysTooAndFaultyOptionsAreRefused) {
    ToolRun random = sim("--level 2 --bot random --games 3");
    EXPECT_EQ(random.status, 0) << random.out;
    EXPECT_EQ(outputLines(random.out).size(), 4u);
    for (const char* args : {"--level 1 --bot clever --games 2", "--level 1 --bot greedy --games 0",
                             "--level 1 --bot greedy --script x.txt", "--level 1"}) {
        ToolRun bad = sim(args);
        EXPECT_EQ(bad.status, 2) << args << ": " << bad.out;
    }
}
