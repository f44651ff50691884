// The ranking panel in the real game: the committed headless script goes from the map through
// level 1's entry dialog and a win against a local server holding the level's ranking.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ToolRun.h"

namespace {

// Takes the directory part of __FILE__, up to and including the last slash, and appends data/ to
// it, so tests/social/RankScriptTest.cpp gives tests/social/data/map_rank.txt. With no slash, npos
// + 1 wraps to 0 and the result is relative to the working directory.
std::string dataPath(const std::string& name) {
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/') + 1) + "data/" + name;
}

class RankScript : public EngineFixture {
protected:
    // Five accounts ranked on the level (nicknames "n1001" ... hex-encoded).
    static void seed(const std::string& db, int level) {
        sqlite3* h = nullptr;
        // A failed ASSERT here returns from seed alone; the test that called it goes on.
        ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
        // Scores fall as the uid rises: 1001 gets 900 and 1005 gets 500, so 1001 holds first
        // place.
        for (int i = 1; i <= 5; ++i) {
            std::string id = std::to_string(1000 + i);
            std::string nick = "6e";
            // An ASCII digit is 3 followed by the digit in hex, so 1001 becomes 6e31303031, which
            // reads n1001.
            for (char c : id) nick += "3" + std::string(1, c);
            std::string sql = "INSERT INTO accounts(uid, identity, nickname) VALUES(" + id +
                              ", 'seed" + id + "', '" + nick + "');INSERT INTO best VALUES(" + id +
                              ", " + std::to_string(level) + ", " + std::to_string(1000 - i * 100) +
                              ", 3);";
            ASSERT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(h);
    }
    // The printed line of a widget of the ranking panel.
    static std::string rankWidget(const std::string& stage, const std::string& name) {
        // The quote after the name keeps a longer name with the same beginning from matching. The
        // result starts at the layout key, so fields printed before it are left out, and it ends
        // at the line break. A widget that was not printed gives an empty string, which visible()
        // counts as hidden.
        size_t at = stage.find("\"layout\":\"publish/rank_ui.json\",\"name\":\"" + name + "\"");
        if (at == std::string::npos) return "";
        return stage.substr(at, stage.find('\n', at) - at);
    }
    static bool visible(const std::string& line) {
        return line.find("\"visible\":true") != std::string::npos;
    }
};

TEST_F(RankScript, TheEntryAsksTheServerAndTheWinReadsTheFile) {
    std::string dir = dataDir() + "server/";
    eng::FileUtils::createDirectories(dir);
    LocalServer server(dir);
    ASSERT_TRUE(server.running());
    // The rows go in after the server is up because seed creates no tables and needs accounts and
    // best to exist.
    seed(dir + "server.db", 1);
    // Standard error goes to a file of its own, so run.out holds just the printed stages and the
    // log can still be shown if the run fails.
    ToolRun run =
        runTool("orchardpop", "--headless --seed 1 --data-dir '" + dataDir() + "' --server " +
                                  server.base() + " --script '" + dataPath("map_rank.txt") +
                                  "' 2>'" + dataDir() + "err.txt'");
    std::ifstream err(dataDir() + "err.txt");
    ASSERT_EQ(run.status, 0) << std::string(std::istreambuf_iterator<char>(err), {});
    std::vector<std::string> ui = uiStages(run.out);
    ASSERT_EQ(ui.size(), 2u) << run.out;

    const std::string& entry = ui[0];
    EXPECT_NE(entry.find("publish/enter_ui.json"), std::string::npos);
    EXPECT_NE(rankWidget(entry, "Image_small").find("\"y\":45"), std::string::npos)
        << rankWidget(entry, "Image_small");
    EXPECT_NE(rankWidget(entry, "Label_id1").find("\"text\":\"n1001\""), std::string::npos);
    EXPECT_TRUE(visible(rankWidget(entry, "Image_4")));
    EXPECT_TRUE(visible(rankWidget(entry, "Image_npm"))) << "the new player is not ranked yet";
    EXPECT_FALSE(visible(rankWidget(entry, "image_getranking")));

    const std::string& win = ui[1];
    EXPECT_NE(win.find("publish/game_win_ui_0.json"), std::string::npos);
    EXPECT_TRUE(visible(rankWidget(win, "Image_pm"))) << "the win is in the list";
    EXPECT_FALSE(visible(rankWidget(win, "Image_npm")));
    EXPECT_FALSE(visible(rankWidget(win, "image_getranking")));

    size_t asked = 0;
    // Each comparison adds 0 or 1. The log covers the whole run, so a total of 1 means the entry
    // asked and the win sent no second request.
    for (const std::string& r : server.requests()) asked += r.find("getrank") != std::string::npos;
    EXPECT_EQ(asked, 1u) << "the win reads the rank file";
}

}  // namespace
