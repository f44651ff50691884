// orchard-sim plays the real level end: `end` waits for the result, `press` touches a dialog's
// button, the dump shows the end, and the committed script wins and goes home.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/setup/LevelBoardFixture.h"
#include "tests/support/ToolRun.h"

namespace {

// The tests run the orchard-sim tool on a script and judge its exit status and the lines it
// prints. SetUp writes one small level that a single swap can win, and sim() gives a run its own
// numbered data folder with the script inside. The seed is fixed at 5, so two runs of one script
// can be compared character by character. Committed scripts are looked up in the `data` folder
// beside this source file, whose path comes from __FILE__.
std::string dataPath(const std::string& name) {
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/') + 1) + "data/" + name;
}

// Swapping [0][2] with [0][3] lines up three fruits of colour 1 with 4 moves left.
const TinyLevel kWin = {{"1 1 2 1 3", "3 4 5 3 4", "4 5 3 4 5", "5 3 4 5 3", "3 4 5 3 4"},
                        {{"score", "100"}, {"moves", "5"}, {"fruit_type1", "3"}}};

class SimEnd : public LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        // The level file sits beside the run folders, so the runs of a test share it while their
        // stores stay apart.
        level_ = dataDir() + "win.xml";
        ASSERT_TRUE(eng::FileUtils::writeFileAtomically(level_, tinyLevelXml(kWin)));
    }
    // Each run has a data folder of its own, as a fresh installation.
    ToolRun sim(const std::string& script, bool errors = false, const std::string& more = "") {
        // The counter goes up first, so the folders are run1, run2 and so on, and no run finds the
        // store of an earlier one.
        std::string data = dataDir() + "run" + std::to_string(++runs_) + "/";
        EXPECT_TRUE(eng::FileUtils::createDirectories(data));
        EXPECT_TRUE(eng::FileUtils::writeFileAtomically(data + "script.txt", script));
        // `more` is joined directly to the data path, so it has to begin with a space, as in "
        // --number 5". Error text is dropped unless a test asks for it, which keeps the output
        // down to what the tool prints on its normal stream.
        return runTool("orchard-sim", "--level " + level_ + " --seed 5 --data-dir " + data + more +
                                          " --script " + data + "script.txt" +
                                          (errors ? " 2>&1" : " 2>/dev/null"));
    }
    int runs_ = 0;
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        size_t start = 0;
        // Text after the last newline is not returned: "a\nb" gives one line, "a". An empty line
        // is kept as an empty string.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(text.substr(start, end - start));
        return out;
    }
    std::string level_;
};

TEST_F(SimEnd, TheCommittedScriptWinsAndGoesHome) {
    ToolRun run = runTool("orchard-sim", "--level " + level_ + " --seed 5 --data-dir " + dataDir() +
                                             " --script " + dataPath("win_home.txt"));
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> out = lines(run.out);
    // The checks below index four lines, so a shorter output has to stop the test here.
    ASSERT_EQ(out.size(), 4u) << run.out;
    EXPECT_NE(out[0].find("\"power\":100,\"dialogs\":[],\"end\":null"), std::string::npos)
        << out[0];
    EXPECT_NE(out[1].find("\"dialogs\":[\"publish/game_win_ui_0.json\"],\"end\":{\"phase\":\"won\","
                          "\"decidedScore\":"),
              std::string::npos)
        << out[1];
    // The winning swap takes one of the 5 moves, and the 4 left over become meteors.
    EXPECT_NE(out[1].find("\"meteors\":4,"), std::string::npos) << out[1];
    EXPECT_NE(out[1].find("\"level\":101}"), std::string::npos) << out[1];
    EXPECT_EQ(out[2], "{\"map\":4}");
    EXPECT_NE(out[3].find("\"dialogs\":[]"), std::string::npos) << out[3];
    // The device's identifier stays in the data folder, as the game keeps it.
    std::ifstream id(dataDir() + "device.id");
    EXPECT_TRUE(id.good());
}

TEST_F(SimEnd, RewardsShowInTheDumpAndReplay) {
    std::string script = "swap 0 2 0 3\nend\ndump\n";
    // The two runs start from separate fresh folders, so equal output means that neither the store
    // nor chance made a difference.
    ToolRun first = sim(script), second = sim(script);
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find("\"silver\":"), std::string::npos);
    EXPECT_NE(first.out.find("\"coins\":"), std::string::npos);
    // The three zeros are looked for together: the test fails if a win reports no stars, no silver
    // and no power.
    EXPECT_EQ(first.out.find("\"stars\":0,\"silver\":0,\"power\":0"), std::string::npos)
        << "a first win pays: " << first.out;
}

TEST_F(SimEnd, FaultsNameTheirLine) {
    struct Case {
        std::string script, message;
        int status;
    } cases[] = {
        {"dump\nend\n", "line 2: end: no result opened within 120 s", 1},
        {"press Button_home\n", "line 1: press: no visible, enabled widget Button_home", 1},
        {"press\n", "line 1: press takes one widget name", 2},
        {"end 3\n", "line 1: end takes 0 numbers", 2},
    };
    // The messages go to the error stream, so it has to be joined to the output here.
    for (const Case& c : cases) {
        ToolRun run = sim(c.script, true);
        EXPECT_EQ(run.status, c.status) << c.script;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

TEST_F(SimEnd, PressFindsAWidgetOfTheNamedLayout) {
    // Played as level 5, so that the next level is one of the game's own.
    ToolRun run = sim("swap 0 2 0 3\nend\npress game_win_ui_0/Button_next\nframes 2\ndump\n", false,
                      " --number 5");
    ASSERT_EQ(run.status, 0) << run.out;
    // The entry dialog comes second in the list, opened while the win dialog is still there.
    EXPECT_NE(
        run.out.find("\"dialogs\":[\"publish/game_win_ui_0.json\",\"publish/enter_ui.json\"]"),
        std::string::npos)
        << run.out;
    // Next has not been pressed, so enter_ui is not open. The win dialog has a Button_next, but
    // the layout name in front of the slash must keep it from being taken. The line itself is well
    // formed, hence status 1.
    ToolRun wrong = sim("swap 0 2 0 3\nend\npress enter_ui/Button_next\n", true);
    EXPECT_EQ(wrong.status, 1);
}

}  // namespace
