// orchard-sim uses props as a player would: through the prop buttons on a designed board, with
// the stock, the armed prop and the attempt log in its dump.
#include <gtest/gtest.h>

#include "tests/setup/LevelBoardFixture.h"
#include "tests/support/ToolRun.h"

namespace {

// No line anywhere; row 0 holds a striped fruit at [0][4].
const TinyLevel kBoard = {{"1 2 3 4 5", "3 4 5 1 2", "5 1 2 3 4", "2 3 4 5 1", "4 5 1 2 3"},
                          {{"score", "100000"}, {"moves", "20"}, {"fruit_type1", "0"}}};

// Keeps one level file per test and gives a sim() call its own data folder with props in stock, so
// props used in one run are not missing in another.
class SimProp : public LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        level_ = dataDir() + "props.xml";
        ASSERT_TRUE(eng::FileUtils::writeFileAtomically(level_, tinyLevelXml(kBoard)));
    }
    // A fresh data folder holding one of each prop.
    ToolRun sim(const std::string& script) {
        std::string data = dataDir() + "run" + std::to_string(++runs_) + "/";
        EXPECT_TRUE(eng::FileUtils::createDirectories(data));
        // A first run makes the store and its device id, which orchard-prefs then reads.
        EXPECT_TRUE(eng::FileUtils::writeFileAtomically(data + "script.txt", "idle\n"));
        EXPECT_EQ(runTool("orchard-sim", "--level " + level_ + " --data-dir " + data +
                                             " --script " + data + "script.txt >/dev/null 2>&1")
                      .status,
                  0);
        // orchard-prefs takes the store's keys by number. Four keys get a count of 1, for the four
        // props that the script below spends.
        for (int key : {2, 3, 5, 32})
            EXPECT_EQ(runTool("orchard-prefs", "--data-dir " + data + " set " +
                                                   std::to_string(key) + " 1 >/dev/null")
                          .status,
                      0);
        // The script file is used twice. The first run has to be over before its `idle` is
        // replaced by the real script, and both runs use the same folder, so the second finds the
        // stock just written.
        EXPECT_TRUE(eng::FileUtils::writeFileAtomically(data + "script.txt", script));
        return runTool("orchard-sim", "--level " + level_ + " --seed 5 --data-dir " + data +
                                          " --script " + data + "script.txt 2>&1");
    }
    static bool has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    std::string level_;
    int runs_ = 0;
};

TEST_F(SimProp, EachArmedPropActsOnItsCellsAndIsCounted) {
    // A prop line without cells just presses the button, so the first two hammer lines arm it and
    // put it down without using it. With cells the prop is also aimed: one cell for the hammer and
    // supermagic, two neighbours for the wand's swipe, and two cells for swap, which here lie in
    // opposite corners. The `idle` lines let the board settle before the next prop.
    ToolRun run =
        sim("prop hammer\ndump\nprop hammer\ndump\n"  // armed, then the twin puts it down
            "prop supermagic 2 2\nidle\n"
            "prop magic 1 1 1 2\nidle\n"
            "prop swap 0 0 4 4\nidle\n"
            "prop hammer 3 3\nidle\ndump\n");
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> out;
    for (size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos;
         start = end + 1)
        out.push_back(run.out.substr(start, end - start));
    // The script dumps three times, and a dump is one line, so out[0] to out[2] are the armed
    // hammer, the hammer put down and the final state.
    ASSERT_EQ(out.size(), 3u) << run.out;
    EXPECT_TRUE(has(out[0], "\"armed\":\"hammer\"")) << out[0];
    EXPECT_TRUE(has(out[1], "\"armed\":null")) << out[1];
    // The four props used went from 1 to 0. addstep was not stocked and reads 0 as well.
    EXPECT_TRUE(has(out[2], "\"props\":{\"hammer\":0,\"magic\":0,\"addstep\":0,\"supermagic\":0,"))
        << out[2];
    EXPECT_TRUE(has(out[2], "\"swap\":0,\"freeShuffles\":0}")) << out[2];
    // The hammer counts once although the script names it three times: arming it and putting it
    // down again are not uses.
    EXPECT_TRUE(has(out[2], "\"log\":{\"hammer\":1,\"magic\":1,\"supermagic\":1,\"swap\":1,"))
        << out[2];
    // All 20 moves are still there, since a prop costs no move, not even the swap.
    EXPECT_TRUE(has(out[2], "\"movesLeft\":20,")) << out[2];
}

TEST_F(SimProp, BadPropLinesExitWithTwoNamingTheLine) {
    // The faults differ: a prop name that doesn't exist, a swap with one cell instead of two, a
    // cell in row 9 of a board with five rows, and cells for shuffle.
    for (const char* script : {"prop mallet 1 1\n", "prop hammer\nprop swap 1 1\n",
                               "prop hammer 9 0\n", "prop shuffle 1 1\n"}) {
        // These folders are made without sim(), so no props are stocked in them and the runs get
        // no seed.
        std::string data = dataDir() + "bad" + std::to_string(++runs_) + "/";
        ASSERT_TRUE(eng::FileUtils::createDirectories(data));
        ASSERT_TRUE(eng::FileUtils::writeFileAtomically(data + "s.txt", script));
        ToolRun run = runTool("orchard-sim", "--level " + level_ + " --data-dir " + data +
                                                 " --script " + data + "s.txt 2>&1");
        EXPECT_EQ(run.status, 2) << script;
        EXPECT_TRUE(has(run.out, "line ")) << run.out;
    }
}

}  // namespace
