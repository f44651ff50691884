// orchard-soak: kills and faults repeated many times over, counting what was lost.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Usage.h"
#include "platform/clock/MonotonicClock.h"
#include "tools/soak/KillDbSoak.h"
#include "tools/soak/KillStoreSoak.h"
#include "tools/soak/SoakProgress.h"

namespace {
const eng::Usage kUsage(
    "orchard-soak",
    "usage: orchard-soak MODE [--seed S] [--data-dir DIR]\n"
    "  kill-store --kills N   a child sets preference keys and is killed N times; every key\n"
    "                         must read its old or new value\n"
    "  kill-db --kills N      orchard-db writes batches and is killed N times; the database\n"
    "                         must pass its check and hold every committed batch, whole\n"
    "A progress line a second, then one JSON summary line; exit 1 when anything was lost.\n"
    "DIR (default: a fresh temporary folder, removed at the end) holds the files.\n");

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
    return ec ? std::string("./") : self.parent_path().string() + "/";
}

std::string freshDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "orchard-soak-XXXXXX").string();
    const char* dir = mkdtemp(&tmpl[0]);
    return dir ? std::string(dir) + "/" : std::string();
}

struct Options {
    std::string mode, dataDir;
    int kills = 0;
    unsigned seed = 1;
};

// Empty when the options are sound, else the fault.
std::string parse(int argc, char** argv, Options& o) {
    if (argc < 2) return "a mode is needed";
    o.mode = argv[1];
    if (o.mode[0] == '-') return "unknown option " + o.mode;
    if (o.mode != "kill-store" && o.mode != "kill-db") return "unknown mode " + o.mode;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--kills" && arg != "--seed" && arg != "--data-dir") {
            return "unknown option " + arg;
        }
        if (i + 1 >= argc) return "option " + arg + " needs a value";
        const std::string value = argv[++i];
        int n = 0;
        if (arg == "--kills" && parseCount(value, n)) {
            o.kills = n;
        } else if (arg == "--seed" && parseCount(value, n)) {
            o.seed = static_cast<unsigned>(n);
        } else if (arg == "--data-dir") {
            o.dataDir = value.back() == '/' ? value : value + "/";
        } else {
            return "bad option " + arg + " " + value;
        }
    }
    return o.kills > 0 ? "" : "--kills N is needed";
}
}  // namespace

int main(int argc, char** argv) {
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    Options o;
    std::string fault = parse(argc, argv, o);
    if (!fault.empty()) return kUsage.fail(fault);
    const bool temporary = o.dataDir.empty();
    if (temporary) o.dataDir = freshDir();
    std::error_code ec;
    std::filesystem::create_directories(o.dataDir, ec);
    eng::setLogToStderr(false);

    SoakProgress progress(o.mode, o.kills, *MonotonicClock::system());
    int lost = 0;
    std::string extra;
    if (o.mode == "kill-store") {
        KillStoreSoak soak(o.dataDir, o.seed);
        lost = soak.run(o.kills, progress);
        extra = ",\"writes\":" + std::to_string(soak.writes());
    } else {
        KillDbSoak soak(o.dataDir, binaryDir() + "orchard-db", o.seed);
        lost = soak.run(o.kills, progress);
        extra = ",\"rows\":" + std::to_string(soak.rows());
    }
    SoakProgress::summary("\"mode\":\"" + o.mode + "\",\"kills\":" + std::to_string(o.kills) +
                          ",\"lost\":" + std::to_string(lost) + extra);
    if (temporary) std::filesystem::remove_all(o.dataDir, ec);
    return lost == 0 ? 0 : 1;
}
