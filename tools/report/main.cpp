// orchard-report: plays levels with the greedy bot, judges the difficulty curve and writes its
// table and plot.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Usage.h"
#include "tools/report/LevelSurvey.h"
#include "tools/report/Progress.h"
#include "tools/report/ReportFiles.h"
#include "tools/report/SimPool.h"

namespace {

// Drives one report run from the command line to the exit code. After the options are checked, the
// pool plays the chosen levels while the progress display and the survey are fed from its
// callback. The survey then turns the plays into curve levels, the curve is judged, and the
// outcome goes to stderr, to stdout if JSON was asked for, and into the table and the plot. The
// helpers before main parse numbers and options, find the simulator and describe the run for the
// report.
const eng::Usage kUsage("orchard-report",
                        "usage: orchard-report [--levels A-B] [--games K] [--jobs J] [--out DIR] "
                        "[--json]\n"
                        "       plays levels A to B (1-300) K times each (100) on J threads (the "
                        "cores),\n"
                        "       writes DIR/difficulty.md and DIR/difficulty.png (docs); exit 1 "
                        "when the curve breaks\n");

constexpr int kLastLevel = 300;

// The defaults of a run without options; jobs stays 0 until main replaces it with the number of
// cores.
struct Options {
    int first = 1, last = kLastLevel, games = 100, jobs = 0;
    std::string out = "docs";
    bool json = false;
};

bool readNumber(const std::string& text, long low, long high, int& value) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    // The empty test is needed because strtol on an empty text also leaves end at the terminator.
    // A number too large for long comes back as the largest long and fails the range test. On
    // failure value keeps what it had.
    if (text.empty() || *end != '\0' || n < low || n > high) return false;
    value = int(n);
    return true;
}

bool parseArgs(int argc, char** argv, Options& o, std::string& why) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--json") {
            o.json = true;
            continue;
        }
        // Names are checked before values, so an unknown option at the end of the line is reported
        // as unknown and not as lacking a value.
        if (option != "--levels" && option != "--games" && option != "--jobs" &&
            option != "--out") {
            why = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            why = option + " needs a value";
            return false;
        }
        std::string value = argv[++i];
        // The conditions for --games and --jobs store a good number themselves and enter their
        // branch when it is bad. A good one falls through the tests that follow, none of which
        // match it.
        if (option == "--levels") {
            // For "5-12" the first part sets o.first to 5, which then is the lower bound for the
            // second part. This is why "12-5" is refused, and why the two parts must be read in
            // this order.
            size_t dash = value.find('-');
            if (dash == std::string::npos ||
                !readNumber(value.substr(0, dash), 1, kLastLevel, o.first) ||
                !readNumber(value.substr(dash + 1), o.first, kLastLevel, o.last)) {
                why = "--levels takes A-B with 1 <= A <= B <= 300";
                return false;
            }
        } else if (option == "--games" && !readNumber(value, 1, 1000000, o.games)) {
            why = "--games takes a number of at least 1";
            return false;
        } else if (option == "--jobs" && !readNumber(value, 1, 1024, o.jobs)) {
            why = "--jobs takes a number of at least 1";
            return false;
        } else if (option == "--out") {
            o.out = value;
        }
    }
    return true;
}

std::string siblingBinary(const char* name) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    // readlink does not terminate the text, so its length is passed along.
    std::string path = n > 0 ? std::string(self, size_t(n)) : std::string();
    // "/a/b/orchard-report" becomes "/a/b/" plus the name. With an empty path, find_last_of gives
    // npos, npos + 1 wraps to 0 and the bare name is left.
    return path.substr(0, path.find_last_of('/') + 1) + name;
}

std::string commandLine(int argc, char** argv) {
    // The program name is fixed, so the report reads the same from whichever path it was started.
    std::string line = "build/orchard-report";
    for (int i = 1; i < argc; ++i) line += std::string(" ") + argv[i];
    return line;
}

std::string utcNow() {
    std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    return text;
}

void printJson(const std::vector<CurveLevel>& levels, int offCurve, double seconds) {
    for (const CurveLevel& l : levels) std::printf("%s\n", levelJson(l).c_str());
    std::printf("{\"levels\":%zu,\"offCurve\":%d,\"seconds\":%.1f}\n", levels.size(), offCurve,
                seconds);
}

}  // namespace

int main(int argc, char** argv) {
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    Options o;
    std::string why;
    if (!parseArgs(argc, argv, o, why)) return kUsage.fail(why);
    // hardware_concurrency may return 0 when the number is unknown, and the pool needs at least
    // one thread to play anything.
    if (o.jobs == 0) o.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    eng::setLogToStderr(false);
    auto began = std::chrono::steady_clock::now();

    LevelSurvey survey(kLastLevel);
    std::vector<int> numbers;
    // parseArgs has made sure that first <= last, so there is at least one level.
    for (int n = o.first; n <= o.last; ++n) numbers.push_back(n);
    Progress progress(int(numbers.size()), isatty(STDERR_FILENO) != 0);
    SimPool pool(siblingBinary("orchard-sim"), o.games, o.jobs);
    // The callback runs on the pool's threads but under its lock, so progress and survey are
    // touched by one thread at a time. run() returns after the threads have been joined, and from
    // then on main has both to itself.
    std::vector<LevelPlay> plays =
        pool.run(numbers, [&](const LevelPlay& p) { progress.finished(p, survey); });
    progress.done();

    std::vector<CurveLevel> levels = survey.curveLevels(plays);
    std::vector<std::string> broken = Curve::judge(levels, survey.firstUses());
    for (const std::string& rule : broken)
        std::fprintf(stderr, "off the curve: %s\n", rule.c_str());
    // Counts levels, while broken holds rules; the exit code follows the rules.
    int offCurve = 0;
    for (const CurveLevel& l : levels) offCurve += !l.ok;
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Printed before the files are written, so the results reach stdout even if a write fails.
    if (o.json) printJson(levels, offCurve, seconds);

    ReportRun run{commandLine(argc, argv), utcNow(), o.games};
    // The plot is attempted after the table has been written, so why holds the message of the
    // first failure.
    if (!writeDifficultyTable(o.out + "/difficulty.md", run, levels, broken, why) ||
        !writeDifficultyPlot(o.out + "/difficulty.png", levels, why)) {
        std::fprintf(stderr, "orchard-report: %s\n", why.c_str());
        return 1;
    }
    return broken.empty() ? 0 : 1;
}
