// The game binary's headless script mode: the widgets it prints, a tap through the real touch
// path, and the exit code and message of a bad script.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <regex>

#include "net/Util.h"
#include "store/PrefKeys.h"
#include "tests/meta/MetaFixture.h"
#include "tests/support/LocalServer.h"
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
                           "\"image\":\"img/level_btn_curr.png\",\"x\":300,\"y\":150,\"tag\":-1}"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"name\":\"ProgressBar_star\",\"type\":\"LoadingBar\""),
              std::string::npos);
    EXPECT_NE(run.out.find("\"percent\":0,\"tag\":-1}"), std::string::npos);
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
        {"net soon\n", "line 1: net takes at most a number of seconds"},
        {"audio 1\n", "line 1: audio takes nothing"},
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

// The coins on the map's counter in the last "ui" dump of `out` before `before`.
int mapCoins(const std::string& out, size_t before = std::string::npos) {
    const std::string head = out.substr(0, before);
    static const std::regex counter("\"name\":\"AtlasLabel_5\"[^}]*\"text\":\"(\\d+)\"");
    int coins = -1;
    for (std::sregex_iterator it(head.begin(), head.end(), counter), end; it != end; ++it)
        coins = std::stoi((*it)[1]);
    return coins;
}

// A code pasted from the clipboard goes to orchard-server in upper case; its answer flies to the
// counters and the dialog closes itself.
TEST_F(ScriptTest, ARedeemCodeFromTheClipboardIsPaidByTheServer) {
    LocalServer server(dataDir(), {"--redeem", "ABCDE12345=gold:100,hammer:2"});
    ASSERT_TRUE(server.running());
    ToolRun run = play(
        "scene LevelScene1\nnet\nwait 1.5\nui\ntap Button_caidan\nwait 0.5\ntap Button_duihuan\n"
        "wait 1.2\nui\ntap Button_lingqu\nnet\nwait 1.2\nui\nwait 5\nui\naudio\n",
        "--server " + server.base() + " --clipboard abcde12345");
    ASSERT_EQ(run.status, 0) << errors();
    const size_t pasted = run.out.find(
        "\"layout\":\"publish/redeem_ui.json\",\"name\":\"Button_input\",\"type\":\"Button\","
        "\"visible\":true,\"enabled\":true,\"touchable\":true,\"text\":\"abcde12345\"");
    ASSERT_NE(pasted, std::string::npos) << run.out;
    bool sent = false;
    for (const std::string& r : server.requests())
        sent = sent || r.find("\"redeemcode\":\"ABCDE12345\"") != std::string::npos;
    EXPECT_TRUE(sent);
    const size_t last = run.out.rfind("{\"frame\"", run.out.rfind("\"widgets\":"));
    EXPECT_EQ(mapCoins(run.out), mapCoins(run.out, pasted) + 100);
    EXPECT_EQ(run.out.find("publish/redeem_ui.json", last), std::string::npos);
    EXPECT_NE(run.out.find("\"audio\":{\"music\":\"music/layer/mapbg.mp3\",\"playing\":true,"
                           "\"musicOn\":true,\"effectsOn\":true,\"effects\":"),
              std::string::npos)
        << run.out;
}

// A logged-in player enters a friend's invite code (pasted, in groups of four): the server pays
// 50 coins and the greeting of an accepted code opens over the dialog.
TEST_F(ScriptTest, AFriendsInviteCodeIsPaidByTheServerAndGreeted) {
    LocalServer server(dataDir());
    ASSERT_TRUE(server.running());
    const std::string base = " --server " + server.base();
    // The start posts the player; the run waits until the server has answered with its id.
    const std::string registered = "scene LevelScene1\nwait 2\nnet\nwait 1\nnet\n";
    ASSERT_EQ(play(registered, "--data-dir '" + dataDir() + "friend'" + base).status, 0);
    const ToolRun id =
        runTool("orchard-prefs", "--data-dir '" + dataDir() + "friend' get 23 2>/dev/null");
    ASSERT_GT(std::stol(id.out), 0);
    const std::string code = Util::getCodeById(uint32_t(std::stoul(id.out)));
    // The player redeeming is logged in with the outside account before the server first sees
    // them (an offline run makes the store): logged in only later, the account would be a new
    // player to the server, and the upload under the guest's id would end in the forced exit.
    ASSERT_EQ(play("scene LevelScene1\n").status, 0) << errors();
    ASSERT_EQ(
        runTool("orchard-prefs", "--data-dir '" + dataDir() + "' set 27 3 2>/dev/null").status, 0);
    ASSERT_EQ(play(registered, base).status, 0) << errors();
    const std::string pasted =
        code.substr(0, 4) + " " + code.substr(4, 4) + " " + code.substr(8, 4);
    ToolRun run = play(
        "scene LevelScene1\nnet\nwait 1.5\nui\ntap Button_caidan\nwait 0.5\ntap Button_invite\n"
        "wait 1.2\ntap invite_ui/Button_lingqu\nnet\nwait 1.2\nnet\nwait 1.2\nui\n",
        base + " --clipboard '" + pasted + "'");
    ASSERT_EQ(run.status, 0) << errors();
    const size_t greeting = run.out.find(
        "\"layout\":\"publish/"
        "reward_ui.json\",\"name\":\"Image_text_invite\",\"type\":\"ImageView\","
        "\"visible\":true");
    ASSERT_NE(greeting, std::string::npos) << run.out;
    EXPECT_EQ(mapCoins(run.out), mapCoins(run.out, run.out.find("\"widgets\":")) + 50);
}

// The share dialog, opened twice the same day from the map, shows the server's share coins
// each time; the new coins are credited as answered, the daily bottle only once.
TEST_F(ScriptTest, TheServersShareCoinsReachTheShareDialogAndTheBottleComesOnceADay) {
    struct Case {
        const char* share;  // what the server answers: total, today, new
        const char* total;
        const char* today;
        int coins, bottles;
    };
    const Case cases[] = {{"12:3:7", "12", "3", 14, 1}, {"40:0:0", "40", "0", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        const std::string dir = dataDir() + c.share[0] + c.share[1];
        LocalServer server(dir, {"--share", c.share});
        ASSERT_TRUE(server.running());
        const std::string base = " --data-dir '" + dir + "' --server " + server.base();
        ASSERT_EQ(play("scene LevelScene1\nwait 2\nnet\nwait 1\nnet\n", base).status, 0)
            << errors();
        auto pref = [&](int key) {
            return std::stoi(runTool("orchard-prefs", "--data-dir '" + dir + "' get " +
                                                          std::to_string(key) + " 2>/dev/null")
                                 .out);
        };
        // The map offers the share button past the ranking level.
        ASSERT_EQ(runTool("orchard-prefs", "--data-dir '" + dir + "' set " +
                                               std::to_string(prefs::kLevel) + " 6 2>/dev/null")
                      .status,
                  0);
        const int coins = pref(prefs::kCoins), bottles = pref(prefs::kPowerBottle5);
        const std::string share =
            "tap Button_share\nnet\nwait 1.2\nui\nwait 3\n"
            "tap share_coin_ui/Button_exit\nwait 1\n";
        // Past level 1 the sign-in opens first; it is closed unclaimed.
        ToolRun run =
            play("scene LevelScene1\nnet\nwait 1.5\ntap qiandao_ui/Button_close\nwait 1\n" + share +
                     share,
                 base);
        ASSERT_EQ(run.status, 0) << errors();
        // Both openings show the answer (a row of each label per `ui` line, with the text).
        auto shown = [&](const std::string& name, const std::string& text) {
            const std::string label = "\"name\":\"" + name + "\",\"type\":\"Label\",";
            int rows = 0;
            for (size_t at = run.out.find(label); at != std::string::npos;
                 at = run.out.find(label, at + 1)) {
                const std::string row = run.out.substr(at, run.out.find('}', at) - at);
                rows += row.find("\"visible\":true") != std::string::npos &&
                        row.find("\"text\":\"" + text + "\"") != std::string::npos;
            }
            return rows;
        };
        EXPECT_EQ(shown("Label_total", c.total), 2) << run.out;
        EXPECT_EQ(shown("Label_today", c.today), 2);
        EXPECT_EQ(pref(prefs::kCoins), coins + c.coins);
        EXPECT_EQ(pref(prefs::kPowerBottle5), bottles + c.bottles);
        int asked = 0;
        const std::string id = "\"userId\":\"" + std::to_string(pref(prefs::kAccountId)) + "\"";
        for (const std::string& r : server.requests())
            asked += r.find("\"getshare\"") != std::string::npos && r.find(id) != std::string::npos;
        EXPECT_EQ(asked, 2);
    }
}

TEST_F(ScriptTest, TheServerTimeGivenAtStartOffersTheSignInAndNetRunsOneFrame) {
    // The first run makes the store; the second starts past level 1 with a server time.
    ASSERT_EQ(play("scene LevelScene1\n").status, 0) << errors();
    ASSERT_EQ(runTool("orchard-prefs", "--data-dir '" + dataDir() + "' set 8 5 2>/dev/null").status,
              0);
    ToolRun run = play("scene LevelScene1\nnet 1\nwait 2.5\nui\n", "--server-time 1700000000");
    ASSERT_EQ(run.status, 0) << errors();
    const std::regex day3(
        "\"layout\":\"publish/qiandao_ui.json\",\"name\":\"Button_3\",[^}]*"
        "\"tag\":2\\}");
    EXPECT_TRUE(std::regex_search(run.out, day3)) << run.out;
}

}  // namespace
