// orchard-sim: plays one level headless through the game's own board, driven by a script (the
// board printed as JSON where the script asks for it) or by a play-testing bot.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/SimBot.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Usage.h"
#include "tools/sim/SimBotRun.h"
#include "tools/sim/SimScript.h"
#include "tools/sim/SimSession.h"

namespace {

// Also the exit status when a level cannot be set up or a script does not parse; status 1 is kept
// for a run that started and did not finish as asked.
constexpr int kUsageError = eng::Usage::kBadUsage;

const eng::Usage kUsage("orchard-sim",
                        "usage: orchard-sim --level N|FILE [--number N] [--seed S] [--assets DIR]\n"
                        "                   [--data-dir DIR] (--script FILE | --bot greedy|random\n"
                        "                   [--games K])\n");

// Every option takes a value.
const char* const kOptions[] = {"--level",    "--number", "--seed", "--assets",
                                "--data-dir", "--script", "--bot",  "--games"};

bool knownOption(const std::string& option) {
    for (const char* known : kOptions) {
        if (option == known) return true;
    }
    return false;
}

// `value` is written even when the result is false. The test of *text refuses an empty argument,
// where strtol would stop at once and leave *end at the terminator.
bool readNumber(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && value >= low && value <= high;
}

// False with `why` for an unknown option, a missing value or a bad number.
bool parseArgs(int argc, char** argv, SimOptions& options, std::string& why) {
    // Each round takes two arguments, the option and its value. The value is not examined for
    // dashes, so "--level --seed" names a level file "--seed". A repeated option overwrites the
    // earlier value.
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (!knownOption(option)) {
            why = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            why = option + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        long n = 0;
        // An option listed in kOptions but absent from this chain would have its value taken and
        // ignored, so both need the new name.
        if (option == "--level") {
            options.level = value;
        } else if (option == "--number") {
            if (!readNumber(value, 1, 301, n)) {
                why = "--number takes a level number from 1 to 301";
                return false;
            }
            // The flag tells an explicit 100 from the default 100, which the check on level files
            // below depends on.
            options.number = static_cast<int>(n), options.numberGiven = true;
        } else if (option == "--seed") {
            // Negative seeds are refused because -1 stands for no seed given.
            if (!readNumber(value, 0, 0x7fffffffL, n)) {
                why = "--seed takes a number from 0 to 2147483647";
                return false;
            }
            options.seed = n;
        } else if (option == "--assets") {
            options.assets = value;
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--script") {
            options.script = value;
        } else if (option == "--bot") {
            options.bot = value;
        } else if (option == "--games") {
            if (!readNumber(value, 1, 1000000, n)) {
                why = "--games takes a number from 1 to 1000000";
                return false;
            }
            options.games = static_cast<int>(n);
        }
    }
    // The two empty() results are equal when both options are given or neither is, so this demands
    // exactly one of them.
    if (options.level.empty() || options.script.empty() == options.bot.empty()) {
        why = "--level and one of --script and --bot are required";
        return false;
    }
    // The same digits test as isNumber in SimSession.cpp; the two must agree on what is a file.
    // The level is known not to be empty here, which would otherwise pass as a number.
    bool levelNumber = options.level.find_first_not_of("0123456789") == std::string::npos;
    if (options.numberGiven && levelNumber) {
        why = "--number goes with a level file";
        return false;
    }
    return true;
}

}  // namespace

// The bot plays attempts with seeds S to S + K - 1 (S is 1 unless given); exit status 1 when
// an attempt stayed undecided.
int playBots(SimOptions options) {
    SimBot::Kind kind;
    if (!SimBot::kindOf(options.bot, kind)) return kUsage.fail("unknown bot " + options.bot);
    // A script run without a seed is seeded from the clock, but bots start from 1, so repeated
    // runs use the same seeds.
    if (options.seed < 0) options.seed = 1;
    SimSession session;
    std::string why;
    BotRunTotals totals;
    // start already opens a board with the first seed; runBotGames then makes a new one for each
    // attempt, that seed included.
    if (!session.start(options, why) ||
        !runBotGames(session, kind, options.seed, options.games, std::cout, totals, why)) {
        std::fprintf(stderr, "orchard-sim: %s\n", why.c_str());
        return kUsageError;
    }
    return totals.undecided > 0 ? 1 : 0;
}

int main(int argc, char** argv) {
    // Asked first, so help is given even when other arguments are wrong.
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    SimOptions options;
    std::string why;
    if (!parseArgs(argc, argv, options, why)) return kUsage.fail(why);
    // This has to come before the script is read, as options.script is empty in a bot run.
    if (!options.bot.empty()) return playBots(options);
    std::string text;
    if (!eng::FileUtils::readFile(options.script, text)) {
        return kUsage.fail("cannot read the script " + options.script);
    }
    std::vector<SimCommand> commands;
    // Parsed before the session exists, so a mistake in the script costs no set-up and creates no
    // temporary folders. The error already starts with "line N", and the file name is put in
    // front.
    if (!parseSimScript(text, commands, why)) {
        std::fprintf(stderr, "orchard-sim: %s: %s\n", options.script.c_str(), why.c_str());
        return kUsageError;
    }
    // Being a local object, the session is destroyed on each return below, failures included,
    // which finishes the database and removes the temporary folders.
    SimSession session;
    if (!session.start(options, why)) {
        std::fprintf(stderr, "orchard-sim: %s\n", why.c_str());
        return kUsageError;
    }
    if (!session.run(commands, std::cout, why)) {
        // The dumps made before the failure are pushed out first, so they precede the error line
        // when both streams go to one terminal.
        std::cout.flush();
        std::fprintf(stderr, "orchard-sim: %s: %s\n", options.script.c_str(), why.c_str());
        return 1;
    }
    return 0;
}
