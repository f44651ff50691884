// orchard-sim as a child process: replays are exact, and faulty scripts or options are refused.
#include <algorithm>

#include "tests/setup/LevelBoardFixture.h"
#include "tests/support/ToolRun.h"

namespace {

// Standard error is thrown away unless asked for.
ToolRun sim(const std::string& args, bool withErrors = false) {
    // runTool hands back what the command prints. Merging standard error into it lets a test
    // search for the messages of a refusal, while dropping it keeps the compared dumps free of
    // anything but standard output.
    return runTool("orchard-sim", args + (withErrors ? " 2>&1" : " 2>/dev/null"));
}

// One box at (2, 3) and one hole at (4, 2) give the dump a covered cell and an empty place to
// show.
const TinyLevel kLevel = {
    {"- - - - - -", "- - - - - -", "- - - x - -", "- - - - - -", "- - . - - -", "- - - - - -"}, {}};

}  // namespace

class SimToolTest : public LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        levelFile_ = dataDir() + "tiny.xml";
        // The tool runs in a process of its own and sees nothing of this one's objects, so the
        // level has to be on disk before any test starts it.
        ASSERT_TRUE(eng::FileUtils::writeFileAtomically(levelFile_, tinyLevelXml(kLevel)));
    }
    // Each call writes a new file, so a test can hold several scripts at once. The check is an
    // EXPECT because a fatal assertion cannot be used in a function that returns a value.
    std::string script(const std::string& text) {
        std::string file = dataDir() + "script" + std::to_string(++scripts_) + ".txt";
        EXPECT_TRUE(eng::FileUtils::writeFileAtomically(file, text));
        return file;
    }
    std::string levelFile_;
    int scripts_ = 0;
};

TEST_F(SimToolTest, SameLevelSeedAndScriptPrintTheSameOutput) {
    std::string moves = script(
        "dump\n"
        "# a few swaps of every kind, refused or not\n"
        "swap 0 0 0 1\nidle\nswap 1 1 2 1\nidle\ntap 3 3\ntap 3 4\nidle\n"
        "swap 5 5 4 5\nidle\nframes 90\ndump\n");
    std::string args = "--level " + levelFile_ + " --seed 7 --script " + moves;
    ToolRun first = sim(args), second = sim(args);
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(first.out, second.out);
    // The script has two dump commands and each prints one line; the swaps, taps and waits print
    // nothing.
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 2);
    EXPECT_NE(first.out.find("\"cells\":[[{\"k\":1,"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("\"result\":\"none\""), std::string::npos);
    // Another seed has to change the output, or the equality above would also hold for a tool that
    // ignores its seed.
    EXPECT_NE(sim("--level " + levelFile_ + " --seed 8 --script " + moves).out, first.out);
}

TEST_F(SimToolTest, DumpShowsHolesCoversAndCounters) {
    ToolRun run = sim("--level " + levelFile_ + " --seed 3 --script " + script("dump\n"));
    ASSERT_EQ(run.status, 0);
    // rfind from position 0 can match only at the very start, so this is a test of the prefix.
    EXPECT_EQ(run.out.rfind("{\"frame\":", 0), 0u) << run.out;
    // The 20 moves and the single goal of 10 are the defaults that tinyLevelXml writes, as kLevel
    // sets no entries of its own.
    EXPECT_NE(run.out.find("\"score\":0,\"movesLeft\":20,\"timeLeft\":0,\"goalLeft\":[10],"
                           "\"stars\":0,\"levelOver\":false"),
              std::string::npos)
        << run.out;
    // The cell under the box: its cover code is 1 and its other values are 0. The hole appears as
    // null instead of an object.
    EXPECT_NE(run.out.find("{\"k\":0,\"c\":0,\"e\":0,\"m\":1,\"t\":0}"), std::string::npos);
    EXPECT_NE(run.out.find("null"), std::string::npos);
}

TEST_F(SimToolTest, FaultsAreRefusedWithTheirLine) {
    struct Case {
        std::string args;  // "%s" is the script
        std::string text, message;
    };
    const Case cases[] = {
        {"", "dump\nfly 1 2\n", "line 2: unknown command \"fly\""},
        {"", "swap 0 0 0 9\n", "line 1: cell index 9 is outside 0 to 8"},
        {"", "\ntap 1 x\n", "line 2: \"x\" is not a whole number"},
        {"", "frames\n", "line 1: frames takes 1 numbers"},
        {"--number 400", "dump\n", "--number takes a level number from 1 to 301"},
        {"--colour 3", "dump\n", "unknown option --colour"},
    };
    for (const Case& c : cases) {
        ToolRun run =
            sim("--level " + levelFile_ + " " + c.args + " --script " + script(c.text), true);
        EXPECT_EQ(run.status, 2) << c.text;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
    // Here --level is itself a number, so there is no file for --number to give a number to, and
    // the pair is refused.
    ToolRun both = sim("--level 3 --number 4 --script " + script("dump\n"), true);
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.out.find("--number goes with a level file"), std::string::npos) << both.out;
    // The assets directory is this test's own, into which it writes no level 299, so the number is
    // in range but has nothing to play.
    ToolRun missing =
        sim("--level 299 --assets " + dataDir() + " --script " + script("dump\n"), true);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("level 299 cannot be played"), std::string::npos) << missing.out;
}

// Fence sides, the boss's and an apple tree's state appear only on the cells they concern; a
// plain cell keeps the five keys.
TEST_F(SimToolTest, DumpShowsFenceSidesAndTheBoss) {
    // Fence code 4 is the right side of (0, 1). Sides are dumped as bits, 1 top, 2 bottom, 4 left
    // and 8 right, so that cell shows 8 and its neighbour 4. The letters count on from A as 10: E
    // is cover 14 and F is cover 15.
    const TinyLevel fenced = {{"- - -", "- - -"},
                              {{"weilan", "040 000"}, {"three", "000 F0E"}, {"two", "111 111"}}};
    std::string file = dataDir() + "fenced.xml";
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(file, tinyLevelXml(fenced)));
    ToolRun run = sim("--level " + file + " --seed 3 --script " + script("dump\n"));
    ASSERT_EQ(run.status, 0) << run.out;
    // The fence on the right of (0, 1) is the left side of (0, 2).
    for (const char* cell :
         {",\"t\":0,\"f\":8}", ",\"t\":0,\"f\":4}", "\"m\":14,\"t\":0,\"s\":{\"dead\":false}}",
          "\"m\":15,\"t\":0,\"s\":{\"stage\":1}}"}) {
        EXPECT_NE(run.out.find(cell), std::string::npos) << cell << "\n" << run.out;
    }
    // The brace right after "t" shows that a plain cell ends there, with none of the optional
    // keys.
    EXPECT_NE(run.out.find("\"m\":0,\"t\":0},{"), std::string::npos) << run.out;
}

// Pigs, bears and snakes show their state: the anchor its points, every part its anchor, the
// snake its place on its route; the board says whether a snake has bitten.
TEST_F(SimToolTest, DumpShowsTheCreatures) {
    // N, U and V are covers 23, 30 and 31. The four N form a pig anchored at (0, 0), the four U a
    // bear anchored at (0, 2), and the snake starts at (0, 4). The A below it is tile 10 and the
    // one further place on its route, hence "pos" 0 and "last" 1.
    const TinyLevel beasts = {{"- - - - -", "- - - - -"},
                              {{"three", "NNUUV NNUU0"},
                               {"one", "11111 1111A"},
                               {"pig_hp", "4"},
                               {"bear_hp", "5"},
                               {"snake_hp", "2"}}};
    std::string file = dataDir() + "beasts.xml";
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(file, tinyLevelXml(beasts)));
    ToolRun run = sim("--level " + file + " --seed 3 --script " + script("dump\n"));
    ASSERT_EQ(run.status, 0) << run.out;
    // The closing braces belong to the check: an anchor shows its points and no "anchor" key, a
    // part the reverse.
    for (const char* part :
         {"\"m\":23,\"t\":0,\"s\":{\"hp\":4,\"max\":4,\"hits\":0,\"stunned\":false}}",
          "\"m\":23,\"t\":0,\"s\":{\"anchor\":[0,0]}}",
          "\"m\":30,\"t\":0,\"s\":{\"hp\":5,\"max\":5,\"hits\":0,\"calm\":0,\"angry\":false}}",
          "\"m\":30,\"t\":0,\"s\":{\"anchor\":[0,2]}}",
          "\"m\":31,\"t\":0,\"s\":{\"hp\":2,\"max\":2,\"hits\":0,\"pos\":0,\"last\":1}}",
          "\"t\":10}", "\"snakeBited\":false"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
    }
}

// Mushrooms show their countdown, monsters their escape and their cells the spawn flag,
// conveyors their code and way, every cell of an animal its anchor and the anchor its opacity.
TEST_F(SimToolTest, DumpShowsTheSpecialPiecesConveyorsAndAnimals) {
    // The smallest and largest mushroom countdown are both 4, so the dumped value does not depend
    // on the seed. The animal BB lies on the double blocks at (1, 2) and (1, 3), which gives kind
    // 11, tile 3 and the anchor [1,2].
    const TinyLevel pieces = {{"- - - -", "- - - -", "- - - -"},
                              {{"two", "cd11 1111 1111"},
                               {"mogu_minhp", "4"},
                               {"mogu_maxhp", "4"},
                               {"trans", "0000 4200 1300"},
                               {"one", "1111 1133 1111"},
                               {"rescue", "0000 00BB 0000"}}};
    std::string file = dataDir() + "pieces.xml";
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(file, tinyLevelXml(pieces)));
    ToolRun run = sim("--level " + file + " --seed 3 --script " + script("dump\n"));
    ASSERT_EQ(run.status, 0) << run.out;
    // The two strings for the animal differ in their ends: the anchor goes on to its opacity,
    // while the other cell closes right after the anchor's place.
    for (const char* part :
         {"\"p\":{\"countdown\":4}}", "\"p\":{\"escape\":false},\"spawn\":true}", "\"tr\":[4,4]}",
          "\"tr\":[1,1]}", "\"r\":{\"kind\":11,\"anchor\":[1,2],\"opacity\":80}}",
          "\"t\":3,\"r\":{\"kind\":11,\"anchor\":[1,2]}}", "\"escaped\":false"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
    }
}
