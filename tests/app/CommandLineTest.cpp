// What a newcomer meets first: every binary's --help and bad usage, the game without a display,
// a level that cannot be played, the game's log file and the README's example script.
#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ToolRun.h"

namespace {

// Tests the built programs from outside, as a user at a shell would meet them. Each test puts a
// command line together, runs it in its own data folder and compares the exit status, standard
// output and standard error with what the user should be told. Files left behind, such as logs and
// screenshots, are read back from that folder. The build and source folders come from macros set
// at compile time, so the programs must be built before these tests run.
const std::string kBuild = ORCHARD_BUILD_DIR;
const std::string kSource = std::string(ORCHARD_SOURCE_ASSETS) + "/..";

struct Outcome {
    int status;
    std::string out, err;
};

class CommandLineTest : public EngineFixture {
protected:
    // Runs `command` in the test's folder through the shell, keeping both outputs apart; a
    // binary that would not end is stopped after 60 s.
    Outcome run(const std::string& command) const {
        // Standard error goes to a file because runCommand hands back a single output text; it is
        // read once the command has ended.
        std::string errFile = dataDir() + "stderr.txt";
        // The env in front lets a command begin with settings such as SDL_VIDEODRIVER=dummy, which
        // timeout would take for a program name. A run that is stopped ends with status 124, which
        // no test here accepts.
        ToolRun r = runCommand("cd '" + dataDir() + "' && timeout 60 env " + command + " 2>'" +
                               errFile + "'");
        std::string err;
        eng::FileUtils::readFile(errFile, err);
        return {r.status, r.out, err};
    }

    std::string game(const std::string& args) const {
        // The data folder lies inside the test's folder, so runs within one test share their log
        // and values and leave the player's own data alone.
        return "'" + kBuild + "/orchardpop' --data-dir '" + dataDir() + "data' " + args;
    }

    static std::string read(const std::string& path) {
        std::string text;
        eng::FileUtils::readFile(path, text);
        return text;
    }
};

// Every orchard-* program of the build and the game itself, so that tools added later are
// covered without a change here.
std::vector<std::string> binaries() {
    // Listed by hand, because the scan below looks for names with a hyphen after "orchard".
    std::vector<std::string> names = {"orchardpop"};
    DIR* d = opendir(kBuild.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        struct stat st;
        std::string path = kBuild + "/" + name;
        // Searching backwards from position 0 matches at the start alone, so this is a prefix
        // test. The mode checks leave out folders and files that the owner cannot execute.
        if (name.rfind("orchard-", 0) == 0 && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            (st.st_mode & S_IXUSR)) {
            names.push_back(name);
        }
    }
    closedir(d);
    return names;
}

size_t lines(const std::string& text) {
    // Counts line ends, so a last line without one is not included.
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST_F(CommandLineTest, EveryBinaryHelpsOnStdoutAndRefusesAnUnknownOptionOnStderr) {
    std::vector<std::string> names = binaries();
    // Keeps the test from passing on an empty or half-finished build, where the loop would have
    // little or nothing to check.
    EXPECT_GE(names.size(), 5u);
    for (const std::string& name : names) {
        Outcome help = run("'" + kBuild + "/" + name + "' --help");
        EXPECT_EQ(help.status, 0) << name;
        // The text must begin with the usage line; what follows it is free to change.
        EXPECT_EQ(help.out.rfind("usage: " + name, 0), 0u) << name << ": " << help.out;
        EXPECT_EQ(help.err, "") << name;

        Outcome bad = run("'" + kBuild + "/" + name + "' --no-such-option");
        // Bad usage has its own status, 2, and leaves standard output empty, so a script reading
        // that output gets no error text.
        EXPECT_EQ(bad.status, 2) << name;
        EXPECT_EQ(bad.out, "") << name;
        EXPECT_EQ(bad.err.rfind(name + ": unknown option --no-such-option\nusage: " + name, 0), 0u)
            << name << ": " << bad.err;
    }
}

TEST_F(CommandLineTest, WithoutADisplayTheGameAndPlaySayHowToRunAndStop) {
    // Removes the settings inherited from the machine running the tests, which could otherwise
    // give the game a display or a dummy driver.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    for (const std::string& command :
         {noDisplay + game(""), noDisplay + "'" + kSource + "/play' --level 2"}) {
        Outcome r = run(command);
        EXPECT_EQ(r.status, 1) << command;
        // The whole message has to fit on one line, while naming both ways to run without a
        // display.
        EXPECT_EQ(lines(r.err), 1u) << r.err;
        EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("SDL_VIDEODRIVER=dummy"), std::string::npos) << r.err;
    }
    // The same surroundings with --headless must work, which shows that the missing display was
    // the cause of the refusal.
    Outcome headless = run(noDisplay + game("--headless --frames 2"));
    EXPECT_EQ(headless.status, 0) << headless.err;
}

TEST_F(CommandLineTest, ALevelThatCannotBePlayedEndsWithItsReason) {
    std::string assets = dataDir() + "assets/";
    eng::FileUtils::createDirectories(assets + "level");
    // The file exists but its XML stops in the middle, so this case fails on reading where level
    // 45 fails on a missing file. The unnamed stream closes at the end of the statement, before
    // the game runs.
    std::ofstream(assets + "level/GameString002.xml") << "<plist><dict><key>one</key>";
    struct Case {
        std::string args, reason;
    } cases[] = {
        // A folder of assets without the level's file.
        {"--assets '" + assets + "' --level 45",
         "level 45 cannot be played: level/GameString045.xml: "},
        {"--assets '" + assets + "' --level 2",
         "level 2 cannot be played: level/GameString002.xml: "},
        {"--level 0", "bad level number 0"},
    };
    for (const Case& c : cases) {
        Outcome r = run(game("--headless --frames 1 " + c.args));
        EXPECT_EQ(r.status, 2) << c.args;
        // Looks for the reason anywhere in the output, since the rest of the message after the
        // file name is not fixed here.
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.args << ": " << r.err;
    }
}

TEST_F(CommandLineTest, WindowGameLogsToItsFileAndKeepsThePreviousRun) {
    std::string log = dataDir() + "data/orchardpop.log";
    const std::string window = "SDL_VIDEODRIVER=dummy " + game("--frames 2");
    ASSERT_EQ(run(window).status, 0);
    // Marks the first run's log, so that the checks below can tell the two runs apart.
    std::ofstream(log, std::ios::app) << "first run\n";
    Outcome second = run(window);
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(second.err.find("init device"), std::string::npos) << second.err;
    EXPECT_NE(read(log).find("init device"), std::string::npos);
    EXPECT_EQ(read(log).find("first run"), std::string::npos);
    // The second start moved the marked log aside under ".1" and began a new one.
    EXPECT_NE(read(log + ".1").find("first run"), std::string::npos);

    Outcome toStderr = run(window + " --log -");
    EXPECT_NE(toStderr.err.find("init device"), std::string::npos) << toStderr.err;
    // Had this run rotated the logs too, ".1" would now hold the second run's log without the
    // mark.
    EXPECT_NE(read(log + ".1").find("first run"), std::string::npos) << "rotated by --log -";
}

TEST_F(CommandLineTest, AnUnusableDataFolderIsToldOnTheConsole) {
    // A plain file stands where the path needs a folder, so "file/data" cannot be created below
    // it.
    std::ofstream(dataDir() + "file") << "x";
    Outcome r = run("SDL_VIDEODRIVER=dummy '" + kBuild + "/orchardpop' --frames 1 --data-dir '" +
                    dataDir() + "file/data'");
    EXPECT_NE(r.err.find("the data folder " + dataDir() + "file/data cannot be used"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("the log goes to standard error"), std::string::npos) << r.err;
}

// The README's example script, copied from it as it stands, plays on level 1 to its shot.
TEST_F(CommandLineTest, ReadmeExampleScriptRunsAsWritten) {
    std::istringstream readme(read(kSource + "/README.md"));
    std::string line, script;
    bool inExample = false;
    while (std::getline(readme, line)) {
        if (line.rfind("    # Level 1 with --seed 1", 0) == 0) inExample = true;
        // The example ends at the first line not indented by four spaces, and an empty line ends
        // it too.
        if (inExample && line.rfind("    ", 0) != 0) break;
        // Takes off the four spaces of the README's indentation, so the script holds the lines as
        // a reader would type them.
        if (inExample) script += line.substr(4) + "\n";
    }
    // Stops here when the heading was not found or the example has no swipe, instead of running an
    // empty script that might pass.
    ASSERT_NE(script.find("swipe "), std::string::npos) << "no example script in README.md";
    // Saved in the folder that run() changes to, so the game finds it under its bare name.
    std::ofstream(dataDir() + "swap.txt") << script;
    // As fast as it can: the frames cover the script's waits.
    Outcome r = run("SDL_VIDEODRIVER=dummy " +
                    game("--level 1 --seed 1 --script swap.txt --frames 450 --log -"));
    EXPECT_EQ(r.status, 0) << r.err;
    // The exit status alone would not show that the script got as far as its picture.
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(dataDir() + "swap.png")) << r.err;
}
