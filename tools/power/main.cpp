// orchard-power: runs the global scheduler's power logic on a data directory's store, on a fixed
// device time and a monotonic clock stepped by hand, and prints the state after every tick.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Usage.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicClock.h"
#include "store/DBUtil.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
const eng::Usage kUsage(
    "orchard-power",
    "usage: orchard-power --data-dir DIR --device ID --now T [--ticks N] [--step S]\n"
    "                     [--spend D@K]... [--server-time V@K]\n"
    "  Device time stays T; the monotonic clock starts at 1000 and gains S (default 1) before\n"
    "  each of N (default 3) ticks. After tick K (0 = before the first): the server time becomes\n"
    "  V, then each spend D is applied. One JSON line after each tick and each spend.\n");

// One instance serves the preference store, DeiceInfo and GlobalSchedule, so all three read the
// same device time T. Nothing changes it between ticks.
struct FixedClock : DeviceClock {
    int64_t now() const override { return t; }
    int64_t t = 0;
};

// run() moves t by the step before each tick: with --step 5 the ticks see 1005, 1010, 1015.
struct SteppedClock : MonotonicClock {
    int64_t now() const override { return t; }
    int64_t t = 1000;
};

struct Spend {
    int delta;
    long tick;
};

struct Options {
    std::string dataDir, device;
    long long now = 0;
    bool haveNow = false;
    long ticks = 3, step = 1;
    std::vector<Spend> spends;
    bool haveServerTime = false;
    long long serverTime = 0;
    long serverTick = 0;
};

// Writes `out` only on success, so a default survives a bad text. errno is cleared first because
// strtoll signals overflow only through it. The end pointer must reach the terminator, which
// refuses "12x"; an empty text needs its own test, since there the end pointer already stands on
// the terminator.
bool parseNumber(const std::string& text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || v < lo || v > hi) return false;
    out = v;
    return true;
}

// "V@K": a value and the tick after which it applies.
bool parseAt(const std::string& text, long long lo, long long hi, long long& value, long& tick) {
    size_t at = text.find('@');
    long long k = 0;
    // "-5@2" gives value -5 and tick 2; "5@" fails on its empty tick. The value may already be
    // written when the tick turns out bad, so a caller must drop both on false.
    if (at == std::string::npos || !parseNumber(text.substr(0, at), lo, hi, value) ||
        !parseNumber(text.substr(at + 1), 0, 1000000, k)) {
        return false;
    }
    tick = static_cast<long>(k);
    return true;
}

// Kept apart from parseOption so that main can tell an unknown name from a known name with a bad
// value. A new option has to be added in both.
bool isOption(const std::string& name) {
    for (const char* known :
         {"--data-dir", "--device", "--now", "--ticks", "--step", "--spend", "--server-time"}) {
        if (name == known) return true;
    }
    return false;
}

// A number out of range for --ticks or --step fails its condition, falls through the chain and
// ends in the last else, which returns false. A repeated option overwrites the earlier value,
// except --spend, which adds to the list.
bool parseOption(const std::string& name, const std::string& value, Options& o) {
    long long v = 0;
    if (name == "--data-dir") {
        o.dataDir = value;
    } else if (name == "--device") {
        o.device = value;
    } else if (name == "--now") {
        if (!parseNumber(value, 0, INT32_MAX, o.now)) return false;
        o.haveNow = true;
    } else if (name == "--ticks" && parseNumber(value, 0, 1000000, v)) {
        o.ticks = static_cast<long>(v);
    } else if (name == "--step" && parseNumber(value, 0, 1000000000, v)) {
        o.step = static_cast<long>(v);
    } else if (name == "--spend") {
        Spend s{};
        if (!parseAt(value, -1000, 1000, v, s.tick)) return false;
        s.delta = static_cast<int>(v);
        o.spends.push_back(s);
    } else if (name == "--server-time") {
        // The INT32_MAX bound keeps the later cast to int32_t in applyAfter free of loss.
        if (!parseAt(value, 0, INT32_MAX, o.serverTime, o.serverTick)) return false;
        o.haveServerTime = true;
    } else {
        return false;
    }
    return true;
}

// The result goes into the JSON line unquoted, so an unknown time reads as a JSON null and not as
// a string.
std::string orNull(bool known, int32_t v) {
    return known ? std::to_string(v) : "null";
}

// `spend` is null for the line after a tick; otherwise its value is added as the last field. Power
// and anchor are read from the preferences, the other power fields from the scheduler's own state,
// so a line shows both sides.
void printState(long tick, const int* spend) {
    TUserDefault* prefs = TUserDefault::GetInstance();
    const GlobalSchedule::State& s = GlobalSchedule::state();
    printf(
        "{\"tick\":%ld,\"clock\":%lld,\"power\":%d,\"anchor\":%d,\"current\":%d,\"once\":%s,"
        "\"full\":%s",
        tick, static_cast<long long>(GlobalSchedule::getCurrentTime()),
        prefs->getIntegerForKey(prefs::kPower), prefs->getIntegerForKey(prefs::kPowerAnchor),
        s.powerCurrentNum, orNull(s.recoverTimesKnown, s.powerRecoverOnceTime).c_str(),
        orNull(s.recoverTimesKnown, s.powerRecoverFullTime).c_str());
    if (spend) printf(",\"spend\":%d", *spend);
    printf("}\n");
}

// The server time and the spends that come after tick `tick`.
void applyAfter(long tick, const Options& o) {
    // Set before the spends, so that a spend at the same K already meets the new server time.
    if (o.haveServerTime && o.serverTick == tick) {
        GlobalSchedule::setServerTime(static_cast<int32_t>(o.serverTime));
    }
    // Spends of one tick apply in command-line order, each with its own state line. One whose K is
    // above the number of ticks is not applied.
    for (const Spend& s : o.spends) {
        if (s.tick != tick) continue;
        GlobalSchedule::updatePowerNum(s.delta);
        printState(tick, &s.delta);
    }
}

// The order matters: the paths and the bridge come first because a power change reaches the
// database, then the clocks, then the store's data, and only then the scheduler.
int run(const Options& o) {
    eng::setLogToStderr(false);
    auto* files = eng::FileUtils::getInstance();
    // back() needs a non-empty string; main refuses an empty data directory before it gets here.
    files->setWritablePath(o.dataDir.back() == '/' ? o.dataDir : o.dataDir + "/");
    // A power change marks the prop record in this directory's database, as in the game.
    DBUtil::dbPath = files->getWritablePath() + "game.db";
    GameDao::setBridge({o.device, "", ""});
    FixedClock device;
    device.t = o.now;
    SteppedClock mono;
    TUserDefault* prefs = TUserDefault::GetInstance();
    prefs->setClock(&device);
    DeiceInfo::GetInstance()->setClocks(&device, &mono);
    GlobalSchedule::setDeviceClock(&device);
    prefs->initData(o.device);
    GlobalSchedule::getCurrentTime();  // the first reading: the game clock starts at T
    GlobalSchedule::start(1.0f, 0.0f);
    GlobalSchedule::startUpdate = true;
    applyAfter(0, o);
    for (long k = 1; k <= o.ticks; ++k) {
        // The clock moves before the update, so tick 1 already sees one full step. The update is
        // passed 1.0f whatever the step is; with --step 0 the ticks run while the monotonic clock
        // stands still.
        mono.t += o.step;
        GlobalSchedule::getInstance()->globalUpdate(1.0f);
        printState(k, nullptr);
        applyAfter(k, o);
    }
    fflush(stdout);
    GameDao::lastDatabaseStep();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    std::vector<std::string> args(argv + 1, argv + argc);
    Options o;
    // Arguments are taken strictly in pairs, so a value may itself start with a dash, as in
    // "--spend -5@1". The name is checked before the value's presence, so an unknown last word is
    // reported as unknown.
    for (size_t i = 0; i < args.size(); i += 2) {
        if (!isOption(args[i])) return kUsage.unknownOption(args[i]);
        if (i + 1 >= args.size()) return kUsage.fail("missing value after " + args[i]);
        if (!parseOption(args[i], args[i + 1], o)) {
            return kUsage.fail("bad value " + args[i + 1] + " of " + args[i]);
        }
    }
    // `now` has a flag of its own because 0 is a valid time and can't stand for "not given".
    if (o.dataDir.empty() || o.device.empty() || !o.haveNow) {
        return kUsage.fail("--data-dir, --device and --now are required");
    }
    return run(o);
}
