// Command-line options of the game binary.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/LaunchOptions.h"

// Runs argument lists through parseLaunchOptions, each with fresh options and a fresh error text,
// then checks how the environment decides the default data folder.
TEST(LaunchOptionsTest, ReadsFoldersAndRefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string dataDir;
    } cases[] = {
        {{"--headless", "--data-dir", "/tmp/d"}, true, "/tmp/d"},
        {{"--data-dir"}, false, ""},
        {{"--level", "3", "--data-dir", "/d"}, true, "/d"},
        {{"--level", "301"}, false, ""},
        {{"--window-size", "3"}, false, ""},
        {{"--seed", "7", "--log", "-", "--data-dir", "/s"}, true, "/s"},
        {{"--seed", "-1"}, false, ""},
        {{"--log"}, false, ""},
    };
    for (auto& c : cases) {
        LaunchOptions opts;
        std::string error;
        EXPECT_EQ(parseLaunchOptions(c.args, opts, error), c.ok) << error;
        // The error text must be filled exactly when parsing fails, so it is compared with the
        // same flag as the result.
        EXPECT_EQ(error.empty(), c.ok);
        if (c.ok) {
            EXPECT_EQ(opts.dataDir, c.dataDir);
        }
    }
}

TEST(LaunchOptionsTest, DefaultDataDirFollowsXdg) {
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(defaultDataDir(), "/srv/data/orchardpop/");
    // The variable has to go first, so that the fallback to HOME is what the next check sees.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(defaultDataDir(), "/home/p/.local/share/orchardpop/");
}
