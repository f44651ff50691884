// The command-line manners every binary of the game shares: --help prints the usage on standard
// output and ends well; bad usage names its fault in one line, then the usage, on standard error
// and ends with status 2. Header only, so that tools which link nothing of the engine use it too.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

namespace eng {

class Usage {
public:
    static constexpr int kBadUsage = 2;

    // `program` as typed; `text` the usage, its first line starting with "usage: ", each line
    // ending with a newline.
    Usage(const char* program, const char* text) : program_(program), text_(text) {}

    // True when an argument is --help or -h. Asked before anything else is read, so that
    // "--help" is never taken for the value of the option before it.
    static bool asksForHelp(int argc, char** argv) {
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
                return true;
            }
        }
        return false;
    }

    int help() const {
        std::fputs(text_, stdout);
        return 0;
    }

    int fail(const std::string& why) const {
        std::fprintf(stderr, "%s: %s\n", program_, why.c_str());
        std::fputs(text_, stderr);
        return kBadUsage;
    }

    int unknownOption(const std::string& option) const { return fail("unknown option " + option); }

private:
    const char* program_;
    const char* text_;
};

}  // namespace eng
