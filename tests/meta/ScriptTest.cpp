// The game binary's headless script mode: the widgets it prints, a tap through the real touch
// path, and the exit code and message of a bad script.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "tests/meta/MetaFixture.h"
#include "tests/support/ToolRun.h"

namespace {

class ScriptTest : public MetaFixture {
protected:
    ToolRun play(const std::string& script, const std::string& extra = "") {
        const std::string file = dataDir() + "script.txt";
        std::ofstream(file) << script;
        return runTool("orchardpop", "--headless --data-dir '" + dataDir() + "' --script '" + file +
                                         "' " + extra + " 2>'" + dataDir() + "err.txt'");
    }
    std::string errors() {
        std::ifstream in(dataDir() + "err.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(ScriptTest, WaitsForTheMapAndPrintsItsWidgets) {
    ToolRun run = play("scene StartScene\nscene LevelScene1 10\nui\n");
    ASSERT_EQ(run.status, 0) << errors();
    EXPECT_NE(run.out.find("\"scene\":\"LevelScene1\",\"layout\":\"publish/level_uin_1.json\","
                           "\"name\":\"Button_2\",\"type\":\"Button\",\"visible\":true,"
                           "\"enabled\":true,\"touchable\":true,\"text\":\"1\","
                           "\"image\":\"img/level_btn_curr.png\",\"x\":300,\"y\":150}"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"name\":\"ProgressBar_star\",\"type\":\"LoadingBar\""),
              std::string::npos);
    EXPECT_NE(run.out.find("\"percent\":0}"), std::string::npos);
    EXPECT_NE(run.out.find(",\"scene\":\"LevelScene1\",\"widgets\":"), std::string::npos);
}

TEST_F(ScriptTest, ATapOnALevelOpensItsEntryDialogAndItsStartTheBoard) {
    ToolRun run = play(
        "scene LevelScene1\ntap level_uin_1/Button_2\nwait 1\nui\n"
        "tap Button_start\nwait 2\n",
        "--dump-ui");
    ASSERT_EQ(run.status, 0) << errors();
    const size_t entry = run.out.find("\"layout\":\"publish/enter_ui.json\"");
    const size_t board = run.out.find("\"layout\":\"publish/game_ui_zelka.json\"");
    ASSERT_NE(entry, std::string::npos);
    ASSERT_NE(board, std::string::npos);
    EXPECT_LT(entry, board);
}

// An outside login runs through the bridge's desktop stand-in up to the account data, which no
// server gives yet: the player sees the server error and is a guest again.
TEST_F(ScriptTest, AWeChatLoginEndsAtTheServerErrorWithoutAnAccountServer) {
    ToolRun run =
        play("scene StartScene\ntap Button_wx\nwait 5\nui\n", "--app-state 1000100000101001000");
    ASSERT_EQ(run.status, 0) << errors();
    EXPECT_NE(run.out.find("\"layout\":\"publish/server_error_ui.json\""), std::string::npos);
    EXPECT_NE(run.out.find("\"name\":\"Button_wx\",\"type\":\"Button\",\"visible\":true"),
              std::string::npos);
}

TEST_F(ScriptTest, ABadScriptEndsWithItsLineAndExitTwo) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
        {"scene\n", "line 1: scene needs a scene name"},
        {"scene StartScene\ntap Button_nothing\n", "line 2: no visible widget Button_nothing"},
        {"tap Button_kaishi\n", "line 1: no visible widget Button_kaishi"},  // still loading
        {"scene GameScene 1\n", "line 1: scene GameScene not reached within 1 s"},
        {"ui now\n", "line 1: ui takes nothing"},
    };
    for (const auto& c : cases) {
        ToolRun run = play(c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(errors().find(c.message), std::string::npos) << errors();
    }
}

TEST_F(ScriptTest, TheStarStringIsReadAndSetByThePreferenceTool) {
    const std::string store = "--data-dir '" + dataDir() + "prefs' --device d ";
    EXPECT_EQ(runTool("orchard-prefs", store + "stars 0123 2>/dev/null").status, 0);
    EXPECT_EQ(runTool("orchard-prefs", store + "stars 2>/dev/null").out, "0123\n");
    EXPECT_EQ(runTool("orchard-prefs", store + "stars 14 2>/dev/null").status, 2);
    EXPECT_EQ(runTool("orchard-prefs", store + "stars 2>/dev/null").out, "0123\n");
}

// Leaving through the exit question ends the process normally, after the database's last step:
// the file is whole and holds its tables.
TEST_F(ScriptTest, TheExitQuestionEndsTheGameWithTheDatabaseComplete) {
    ToolRun run = play("scene LevelScene1\nback\nwait 2\ntap Button_exit\n");
    ASSERT_EQ(run.status, 0) << errors();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dataDir() + "game.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    std::string check;
    int tables = 0;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &check, nullptr);
    sqlite3_exec(
        db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = values[0] ? std::atoi(values[0]) : 0;
            return 0;
        },
        &tables, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(check, "ok");
    EXPECT_GE(tables, 10);
}

}  // namespace
