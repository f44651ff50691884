// The preference kill soak: a writer child, killed, then a reader child that only looks.
#include "tools/soak/KillStoreSoak.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"
#include "tools/soak/SoakProgress.h"

namespace {
// Keys of plain counters, so that the churn sets off no rule of the store.
const int kChurnKeys[] = {2, 23, 41, 44};
const std::string kDevice = "0123456789abcdef0123456789abcdef";

int churnKey(int n) {
    return kChurnKeys[n % 4];
}

// The writer: key churnKey(n) gets n for n = first, first + 1, ..., each n reported once it is
// stored, until the kill.
[[noreturn]] void churn(const std::string& dir, int first, int reportFd) {
    eng::FileUtils::getInstance()->setWritablePath(dir);
    TUserDefault* prefs = TUserDefault::GetInstance();
    prefs->initData(kDevice);
    for (int n = first;; ++n) {
        prefs->setIntegerForKey(churnKey(n), n);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(1);
    }
}

// The reader: every key's value, then 1 when a value failed its check, else 0.
[[noreturn]] void look(const std::string& dir, int fd) {
    bool damaged = false;
    eng::setLogToStderr(false);
    eng::setLogSink([&damaged](const std::string& line) {
        damaged |= line.find("damaged") != std::string::npos ||
                   line.find("decode userdefault error") != std::string::npos;
    });
    eng::FileUtils::getInstance()->setWritablePath(dir);
    TUserDefault* prefs = TUserDefault::GetInstance();
    prefs->peekData(kDevice);
    std::vector<int32_t> values;
    for (int k = 1; k <= prefs::kLastUsedKey; ++k) values.push_back(prefs->getIntegerForKey(k));
    values.push_back(damaged || prefs->hasDecodeError());
    const auto size = static_cast<ssize_t>(values.size() * sizeof(int32_t));
    _exit(write(fd, values.data(), static_cast<size_t>(size)) == size ? 0 : 1);
}

// What a reader child finds; empty when it could not tell.
std::vector<int32_t> readStore(const std::string& dir) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        look(dir, fds[1]);
    }
    close(fds[1]);
    std::vector<int32_t> values(prefs::kLastUsedKey + 1);
    const auto want = static_cast<ssize_t>(values.size() * sizeof(int32_t));
    ssize_t got = 0;
    for (ssize_t r; got < want && (r = read(fds[0], reinterpret_cast<char*>(values.data()) + got,
                                            static_cast<size_t>(want - got))) > 0;) {
        got += r;
    }
    close(fds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (child <= 0 || got != want || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return values;
}
}  // namespace

int KillStoreSoak::run(int kills, SoakProgress& progress) {
    std::mt19937 rng(seed_);
    std::map<int, int> expected;  // churn key -> the value known to be stored
    int next = 1, lost = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int fds[2];
        if (pipe(fds) != 0) return lost + 1;
        pid_t child = fork();
        if (child < 0) return lost + 1;
        if (child == 0) {
            close(fds[0]);
            churn(dataDir_, next, fds[1]);
        }
        close(fds[1]);
        // A seeded number of writes completes, then the kill lands somewhere in a later one.
        int reports = 1 + static_cast<int>(rng() % 25), n = next - 1;
        for (int i = 0; i < reports && read(fds[0], &n, sizeof n) == sizeof n; ++i) {
            expected[churnKey(n)] = n;
        }
        for (volatile unsigned spin = rng() % 200000; spin > 0; --spin) {
        }
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(fds[0], &n, sizeof n) == sizeof n) expected[churnKey(n)] = n;
        close(fds[0]);
        writes_ = n;

        std::vector<int32_t> stored = readStore(dataDir_);
        if (stored.empty() || stored.back() != 0) {
            ++lost;
        } else {
            // Only the write after the last report can have been under way.
            const int inFlight = n + 1;
            for (int key : kChurnKeys) {
                const int32_t value = stored[key - 1];
                const bool isNew = key == churnKey(inFlight) && value == inFlight;
                if (value != expected[key] && !isNew) ++lost;
                expected[key] = value;
            }
            next = inFlight + 1;
        }
        progress.tick(kill + 1, lost);
    }
    return lost;
}
