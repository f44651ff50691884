// The game binary's headless script plays a level from the map: the committed script goes
// through the entry dialog, the bot's win and home, and the board's own script lines refuse
// what they cannot do.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "tests/support/EngineFixture.h"
#include "tests/support/ToolRun.h"

namespace {

// Runs the game binary headless as a child process and judges it from outside. play() starts it on
// a script file in the fixture's data directory; the tests then read the stages on its standard
// output, the messages in "err.txt", the attempts in "game.db" and a stored value through the
// preferences tool. These files are read only after play() has returned.
std::string dataPath(const std::string& name) {
    std::string here = __FILE__;
    // Without a slash in the path, npos + 1 wraps to 0 and the result is the relative "data/"
    // folder.
    return here.substr(0, here.find_last_of('/') + 1) + "data/" + name;
}

class GameScript : public EngineFixture {
protected:
    ToolRun play(const std::string& script) {
        // The seed is fixed so that each run meets the same random choices. The redirection
        // empties "err.txt" first, so errors() shows the latest run alone.
        return runTool("orchardpop", "--headless --seed 1 --data-dir '" + dataDir() +
                                         "' --script '" + script + "' 2>'" + dataDir() +
                                         "err.txt'");
    }
    std::string errors() {
        std::ifstream in(dataDir() + "err.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool shows(const std::string& stage, const std::string& layout) {
        // A plain text search, so it relies on the exact spacing of the JSON; the ".json" ending
        // keeps a shorter layout name from matching a longer one.
        return stage.find("\"layout\":\"publish/" + layout + ".json\"") != std::string::npos;
    }
    std::vector<std::string> battles() {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        std::string file = dataDir() + "game.db";
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db, "select f1 from t13", -1, &q, nullptr);
            // q stays null when the statement cannot be prepared, for example without the table,
            // and the list is then empty. Each text is copied at once because the next step
            // invalidates it.
            while (q && sqlite3_step(q) == SQLITE_ROW)
                rows.push_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
            sqlite3_finalize(q);
        }
        sqlite3_close(db);
        return rows;
    }
};

TEST_F(GameScript, FromTheMapThroughTheEntryAndAWinBackToTheMap) {
    ToolRun run = play(dataPath("map_win_home.txt"));
    ASSERT_EQ(run.status, 0) << errors();
    std::vector<std::string> ui = uiStages(run.out);
    ASSERT_EQ(ui.size(), 4u) << run.out;
    const std::string power =
        "\"name\":\"Label_power_num\",\"type\":\"Label\",\"visible\":true,"
        "\"enabled\":true,\"touchable\":false,\"text\":\"";
    EXPECT_TRUE(shows(ui[0], "enter_ui"));
    EXPECT_NE(ui[0].find(power + "100/100\""), std::string::npos);
    EXPECT_TRUE(shows(ui[1], "game_ui_zelka"));
    EXPECT_FALSE(shows(ui[1], "enter_ui"));
    // Entering the level costs 5 power, from 100 to 95, and the win below gives it back.
    EXPECT_NE(ui[1].find(power + "95/100\""), std::string::npos);
    EXPECT_TRUE(shows(ui[2], "game_win_ui_0"));
    EXPECT_NE(ui[2].find(power + "100/100\""), std::string::npos);  // the win's 5 power
    EXPECT_FALSE(shows(ui[3], "game_ui_zelka"));
    EXPECT_FALSE(shows(ui[3], "game_win_ui_0"));
    EXPECT_TRUE(shows(ui[3], "level_uin_1"));
    // The clean exit wrote the attempt; level 2 is open.
    std::vector<std::string> logs = battles();
    ASSERT_EQ(logs.size(), 1u);
    // rfind from position 0 tests the start of the text only. A won attempt is logged with
    // isWin:0.
    EXPECT_EQ(logs[0].rfind("levelId:1;isWin:0;", 0), 0u) << logs[0];
    ToolRun level = runTool("orchard-prefs", "--data-dir '" + dataDir() + "' get 8 2>/dev/null");
    EXPECT_EQ(level.out, "2\n");
}

TEST_F(GameScript, BoardLinesNeedABoardAndTheirArguments) {
    // The last two scripts have no board either, yet they get the argument message: arguments are
    // checked before the board is looked for.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"scene LevelScene1 10\nswap 0 0 0 1\n", "line 2: swap: no board is running"},
        {"scene LevelScene1 10\nbot greedy\n", "line 2: bot: no board is running"},
        {"swap 0 0 0 9\n", "line 1: swap takes four cell indices from 0 to 8"},
        {"bot clever\n", "line 1: bot takes greedy or random"},
    };
    for (const auto& c : cases) {
        std::string file = dataDir() + "bad.txt";
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before the game opens it.
        std::ofstream(file) << c.script;
        ToolRun run = play(file);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(errors().find(c.message), std::string::npos) << errors();
    }
}

}  // namespace
