// orchard-soak: kills and faults repeated many times over, counting what was lost.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Usage.h"
#include "platform/clock/MonotonicClock.h"
#include "tools/soak/KillDbSoak.h"
#include "tools/soak/KillStoreSoak.h"
#include "tools/soak/OutboxSoak.h"
#include "tools/soak/SoakProgress.h"

namespace {
// Turns the command line into one soak run and its result into a summary line and an exit status.
// parse() fills Options or returns the fault as text, which ends the program through kUsage.
// main() then settles the data folder, builds the soak for the mode, hands it a SoakProgress and
// prints the summary. The outbox mode goes through runOutbox(), since it has figures of its own;
// the two kill modes share the rest of main(). A folder made here is removed after the soak, a
// folder given by the user is kept.
const eng::Usage kUsage(
    "orchard-soak",
    "usage: orchard-soak MODE [--seed S] [--data-dir DIR]\n"
    "  kill-store --kills N   a child sets preference keys and is killed N times; every key\n"
    "                         must read its old or new value\n"
    "  kill-db --kills N      orchard-db writes batches and is killed N times; the database\n"
    "                         must pass its check and hold every committed batch, whole\n"
    "  outbox --records N --fault-rate P\n"
    "                         N outbox records of every kind against orchard-server, which\n"
    "                         spoils a fraction P of its answers; every record must be\n"
    "                         confirmed and held by the server once\n"
    "A progress line a second, then one JSON summary line; exit 1 when anything was lost.\n"
    "DIR (default: a fresh temporary folder, removed at the end) holds the files.\n");

// The whole text must be a number from 1 to INT_MAX: "12x" stops at the x, "0" is too small. `out`
// is written on success alone.
bool parseCount(const std::string& text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 1 || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// The folder this binary lives in, where the other tools of the build are.
std::string binaryDir() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the tools are looked for in the current folder.
    return ec ? std::string("./") : self.parent_path().string() + "/";
}

std::string freshDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "orchard-soak-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer. The slash
    // is added afterwards because the soaks append file names directly.
    const char* dir = mkdtemp(&tmpl[0]);
    return dir ? std::string(dir) + "/" : std::string();
}

// The defaults of kills, records and faultRate mean "not given": parseCount accepts nothing below
// 1 and parseFraction nothing below 0, so parse() can tell a missing option from a given one.
struct Options {
    std::string mode, dataDir;
    int kills = 0, records = 0;
    double faultRate = -1;
    unsigned seed = 1;
};

bool parseFraction(const std::string& text, double& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Written as a negation so that "nan", which strtod accepts, is refused too: each comparison
    // with it is false. 0 is allowed, 1 is not, as no answer would then be left unspoiled.
    if (text.empty() || *end != '\0' || !(v >= 0 && v < 1)) return false;
    out = v;
    return true;
}

// Empty when the options are sound, else the fault.
std::string parse(int argc, char** argv, Options& o) {
    if (argc < 2) return "a mode is needed";
    o.mode = argv[1];
    if (o.mode[0] == '-') return "unknown option " + o.mode;
    const bool outbox = o.mode == "outbox";
    if (o.mode != "kill-store" && o.mode != "kill-db" && !outbox) return "unknown mode " + o.mode;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--kills" && arg != "--seed" && arg != "--data-dir" && arg != "--records" &&
            arg != "--fault-rate") {
            return "unknown option " + arg;
        }
        if (i + 1 >= argc) return "option " + arg + " needs a value";
        const std::string value = argv[++i];
        int n = 0;
        // The mode is part of each test, so an option of another mode falls through to the last
        // branch: "--kills 5" with outbox gives "bad option --kills 5".
        if (arg == "--kills" && !outbox && parseCount(value, n)) {
            o.kills = n;
        } else if (arg == "--records" && outbox && parseCount(value, n)) {
            o.records = n;
        } else if (arg == "--fault-rate" && outbox && parseFraction(value, o.faultRate)) {
        } else if (arg == "--seed" && parseCount(value, n)) {
            o.seed = static_cast<unsigned>(n);
        } else if (arg == "--data-dir") {
            o.dataDir = value.back() == '/' ? value : value + "/";
        } else {
            return "bad option " + arg + " " + value;
        }
    }
    if (outbox) {
        if (o.records == 0) return "--records N is needed";
        // A rate of 0 counts as given; only the default of -1 is missing.
        return o.faultRate >= 0 ? "" : "--fault-rate P is needed";
    }
    return o.kills > 0 ? "" : "--kills N is needed";
}
int runOutbox(const Options& o) {
    SoakProgress progress(o.mode, o.records, *MonotonicClock::system());
    OutboxSoak soak(o.dataDir, binaryDir() + "orchard-server", o.faultRate, o.seed);
    OutboxSoak::Figures f = soak.run(o.records, progress);
    if (!f.started) {
        std::fprintf(stderr, "orchard-soak: the server or its accounts could not be started\n");
        return 1;
    }
    char rate[32];
    std::snprintf(rate, sizeof rate, "%g", o.faultRate);
    SoakProgress::summary(
        "\"mode\":\"outbox\",\"records\":" + std::to_string(f.records) +
        ",\"confirmed\":" + std::to_string(f.confirmed) + ",\"held\":" + std::to_string(f.held) +
        ",\"duplicates\":" + std::to_string(f.duplicates) + ",\"lost\":" + std::to_string(f.lost) +
        ",\"faultRate\":" + rate + ",\"requests\":" + std::to_string(f.requests));
    // A duplicate fails the run even when nothing was lost, since each record must be held once.
    return f.lost == 0 && f.duplicates == 0 && f.confirmed == f.records ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    // Asked before parse(), which would refuse a leading dash in place of the mode as an unknown
    // option.
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    Options o;
    std::string fault = parse(argc, argv, o);
    if (!fault.empty()) return kUsage.fail(fault);
    // Noted before dataDir is filled in, as afterwards a made folder looks like a given one.
    const bool temporary = o.dataDir.empty();
    if (temporary) o.dataDir = freshDir();
    std::error_code ec;
    std::filesystem::create_directories(o.dataDir, ec);
    eng::setLogToStderr(false);

    if (o.mode == "outbox") {
        int status = runOutbox(o);
        // By now the run has returned and its locals, the server process and the database among
        // them, are gone, so the folder is no longer in use by them.
        if (temporary) std::filesystem::remove_all(o.dataDir, ec);
        return status;
    }
    SoakProgress progress(o.mode, o.kills, *MonotonicClock::system());
    int lost = 0;
    std::string extra;
    if (o.mode == "kill-store") {
        KillStoreSoak soak(o.dataDir, o.seed);
        lost = soak.run(o.kills, progress);
        extra = ",\"writes\":" + std::to_string(soak.writes());
    } else {
        // orchard-db is expected beside this binary, as orchard-server is for the outbox mode.
        KillDbSoak soak(o.dataDir, binaryDir() + "orchard-db", o.seed);
        lost = soak.run(o.kills, progress);
        extra = ",\"rows\":" + std::to_string(soak.rows());
    }
    SoakProgress::summary("\"mode\":\"" + o.mode + "\",\"kills\":" + std::to_string(o.kills) +
                          ",\"lost\":" + std::to_string(lost) + extra);
    if (temporary) std::filesystem::remove_all(o.dataDir, ec);
    return lost == 0 ? 0 : 1;
}
