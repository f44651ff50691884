// orchard-sim: plays one level headless through the game's own board, driven by a script, and
// prints the board as JSON where the script asks for it.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/base/FileUtils.h"
#include "tools/sim/SimScript.h"
#include "tools/sim/SimSession.h"

namespace {

constexpr int kUsageError = 2;

int usage(const std::string& why) {
    std::fprintf(stderr,
                 "orchard-sim: %s\n"
                 "usage: orchard-sim --level N|FILE [--number N] [--seed S] [--assets DIR]\n"
                 "                   [--data-dir DIR] --script FILE\n",
                 why.c_str());
    return kUsageError;
}

bool readNumber(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && value >= low && value <= high;
}

// False with `why` for an unknown option, a missing value or a bad number.
bool parseArgs(int argc, char** argv, SimOptions& options, std::string& why) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (i + 1 >= argc) {
            why = option + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        long n = 0;
        if (option == "--level") {
            options.level = value;
        } else if (option == "--number") {
            if (!readNumber(value, 1, 301, n)) {
                why = "--number takes a level number from 1 to 301";
                return false;
            }
            options.number = static_cast<int>(n), options.numberGiven = true;
        } else if (option == "--seed") {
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
        } else {
            why = "unknown option " + option;
            return false;
        }
    }
    if (options.level.empty() || options.script.empty()) {
        why = "--level and --script are required";
        return false;
    }
    bool levelNumber = options.level.find_first_not_of("0123456789") == std::string::npos;
    if (options.numberGiven && levelNumber) {
        why = "--number goes with a level file";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    std::string why;
    if (!parseArgs(argc, argv, options, why)) return usage(why);
    std::string text;
    if (!eng::FileUtils::readFile(options.script, text)) {
        return usage("cannot read the script " + options.script);
    }
    std::vector<SimCommand> commands;
    if (!parseSimScript(text, commands, why)) {
        std::fprintf(stderr, "orchard-sim: %s: %s\n", options.script.c_str(), why.c_str());
        return kUsageError;
    }
    SimSession session;
    if (!session.start(options, why)) {
        std::fprintf(stderr, "orchard-sim: %s\n", why.c_str());
        return kUsageError;
    }
    if (!session.run(commands, std::cout, why)) {
        std::cout.flush();
        std::fprintf(stderr, "orchard-sim: %s: %s\n", options.script.c_str(), why.c_str());
        return 1;
    }
    return 0;
}
