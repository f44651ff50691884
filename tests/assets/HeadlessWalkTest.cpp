// A walk through the game headless (the start screen, the map and each of its control bar's
// dialogs, and the level that brings in each element, played by the bot to its result) finds
// every picture, layout, armature, particle file and sound it asks for.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ToolRun.h"

namespace {

// The five lines of an asset the game asked for and did not find.
const std::regex kMissingLine(
    "missing picture .*, drawn as a placeholder|layout .*: file not found|"
    "armature file .*: not found|missing particle file .*|missing sound .*");

// The map's buttons and the dialog each opens; the menu's buttons are under its pull-down.
const struct {
    const char* button;
    bool inMenu;
    const char* layout;
} kDialogs[] = {
    {"Button_level_power", false, "publish/add_power_ui.json"},
    {"Button_level_gold", false, "publish/store_ui.json"},
    {"Button_level_sliver", false, "publish/sliver_intorduce_ui.json"},
    {"Button_store", false, "publish/store_ui.json"},
    {"Button_qiandao", false, "publish/qiandao_ui.json"},
    {"Button_friend", false, "publish/Friends_ui.json"},
    {"Button_mail", false, "publish/mailbox_ui.json"},
    {"Button_star", false, "publish/star_ui.json"},
    {"Button_newgift", false, "publish/new_gift_ui.json"},
    {"Button_share", false, "publish/share_coin_ui.json"},
    {"Button_setting", true, "publish/info_ui.json"},
    {"Button_bag", true, "publish/bag_ui.json"},
    {"Button_duihuan", true, "publish/redeem_ui.json"},
    {"Button_invite", true, "publish/invite_ui.json"},
    {"Button_qiandao2", true, "publish/qiandao_ui.json"},
};

struct GameRun {
    int status = -1;
    std::string out, err;
};

class HeadlessWalkTest : public EngineFixture {
protected:
    GameRun play(const std::string& script, const std::string& options) {
        const std::string file = dataDir() + "walk.txt", errors = dataDir() + "err.txt";
        std::ofstream(file) << script;
        const ToolRun tool =
            runTool("orchardpop", "--headless --data-dir '" + dataDir() + "game' --script '" +
                                      file + "' " + options + " 2>'" + errors + "'");
        std::ifstream in(errors);
        return {tool.status, tool.out, std::string(std::istreambuf_iterator<char>(in), {})};
    }

    // The missing-asset lines of a run, one a line.
    static std::string missing(const std::string& err) {
        std::string found;
        for (const std::string& line : outputLines(err))
            if (std::regex_search(line, kMissingLine)) found += line + "\n";
        return found;
    }
};

// The first level of each element, as the level tool names them.
std::map<std::string, int> introducingLevels() {
    const ToolRun run = runTool("orchard-level", "elements '" ORCHARD_SOURCE_ASSETS "/level'");
    std::map<std::string, int> first;
    static const std::regex level("\"level\":(\\d+)"), elements("\"elements\":\\[([^\\]]*)\\]"),
        name("\"([a-z-]+)\"");
    for (const std::string& line : outputLines(run.out)) {
        std::smatch n, e;
        if (!std::regex_search(line, n, level) || !std::regex_search(line, e, elements)) continue;
        const std::string list = e[1];
        for (std::sregex_iterator it(list.begin(), list.end(), name), end; it != end; ++it) {
            auto [at, added] = first.emplace((*it)[1], std::stoi(n[1]));
            if (!added) at->second = std::min(at->second, std::stoi(n[1]));
        }
    }
    return first;
}

TEST_F(HeadlessWalkTest, TheMapAndEachOfItsDialogsFindTheirAssets) {
    // A new player opens the first level's entry dialog and closes it again.
    const GameRun first = play(
        "scene StartScene\nscene LevelScene1 10\ntap level_uin_1/Button_2\nwait 1\nui\n"
        "back\nwait 1\n",
        "");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("\"layout\":\"publish/enter_ui.json\""), std::string::npos);
    EXPECT_EQ(missing(first.err), "");
    // A player past the ranking's level with the new-player pack on offer sees every button.
    for (const char* key : {"set 8 12", "set 37 1"})
        ASSERT_EQ(runTool("orchard-prefs", "--data-dir '" + dataDir() + "game' " + key).status, 0);
    std::string script = "scene StartScene\nscene LevelScene1 10\n";
    for (const auto& d : kDialogs) {
        if (d.inMenu) script += "tap Button_caidan\nwait 0.5\n";
        script += std::string("tap ") + d.button + "\nwait 1.5\nui\nback\nwait 1\n";
    }
    script += "tap Button_caidan\nwait 0.5\ntap Button_Return\nscene StartScene\n";
    const GameRun run = play(script, "");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> stages = uiStages(run.out);
    ASSERT_EQ(stages.size(), std::size(kDialogs));
    for (size_t i = 0; i < std::size(kDialogs); ++i) {
        EXPECT_NE(stages[i].find(std::string("\"layout\":\"") + kDialogs[i].layout + "\""),
                  std::string::npos)
            << kDialogs[i].button;
    }
    EXPECT_EQ(missing(run.err), "");
}

TEST_F(HeadlessWalkTest, TheBoardsDialogsAndTheNextLevelsUnlockFindTheirAssets) {
    const GameRun board = play(
        "scene LevelScene1 20\nwait 3\ntap Button_pause\nwait 1\nui\ntap Button_close\nwait 1\n"
        "tap Button_hint\nwait 1\nui\nback\nwait 1\n",
        "--level 12 --seed 1");
    ASSERT_EQ(board.status, 0) << board.err;
    const std::vector<std::string> dialogs = uiStages(board.out);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_NE(dialogs[0].find("publish/pause_ui.json"), std::string::npos);
    EXPECT_NE(dialogs[1].find("publish/hint_list_ui.json"), std::string::npos);
    EXPECT_EQ(missing(board.err), "");
    removeTree(dataDir() + "game");
    // The first level won from the map: the next one is unlocked and its entry dialog opens.
    const GameRun won = play(
        "scene StartScene\nscene LevelScene1 10\ntap level_uin_1/Button_2\nwait 1\n"
        "tap Button_start\nwait 2\nbot greedy\nwait 3\ntap Button_next\nwait 8\nui\n",
        "");
    ASSERT_EQ(won.status, 0) << won.err;
    EXPECT_NE(won.out.find("\"layout\":\"publish/enter_ui.json\""), std::string::npos);
    EXPECT_EQ(missing(won.err), "");
}

// The elements' levels are played in parts, which ctest runs side by side.
constexpr int kParts = 4;
class ElementWalkTest : public HeadlessWalkTest, public ::testing::WithParamInterface<int> {};

TEST_P(ElementWalkTest, TheLevelOfEachElementIsPlayedToItsResultWithItsAssets) {
    std::map<std::string, int> first = introducingLevels();
    ASSERT_GE(first.size(), 30u);
    first.emplace("plain", 1);
    std::vector<std::pair<std::string, int>> levels;
    std::set<int> seen;
    for (const auto& [element, level] : first)
        if (seen.insert(level).second) levels.emplace_back(element, level);
    for (size_t i = size_t(GetParam()); i < levels.size(); i += kParts) {
        const auto& [element, level] = levels[i];
        // A lost attempt first offers moves; turned down, the lose dialog opens.
        const GameRun run = play("scene LevelScene1 20\nbot greedy\nwait 2\nui\nback\nwait 2\nui\n",
                                 "--level " + std::to_string(level) + " --seed 1");
        ASSERT_EQ(run.status, 0) << element << " (level " << level << "): " << run.err;
        const std::vector<std::string> stages = uiStages(run.out);
        ASSERT_EQ(stages.size(), 2u);
        const bool won = stages[0].find("publish/game_win_ui_0.json") != std::string::npos;
        EXPECT_NE(stages[won ? 0 : 1].find(won ? "game_win_ui_0" : "game_lose_ui"),
                  std::string::npos)
            << element << " (level " << level << ")";
        EXPECT_EQ(missing(run.err), "") << element << " (level " << level << ")";
        removeTree(dataDir() + "game");
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, ElementWalkTest, ::testing::Range(0, kParts));

}  // namespace
