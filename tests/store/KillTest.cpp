// A writer killed with SIGKILL at random moments never leaves a value damaged or half-written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <random>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "tests/store/StoreFixture.h"

namespace {
const int kChurnKeys[] = {2, 23, 41, 44};
constexpr int kRounds = 20;
const std::string kDevice = "kill-test-device";

int churnKey(int n) {
    return kChurnKeys[n % 4];
}

// The child: sets key churnKey(n) to n for n = first, first + 1, ... and reports each n once
// it is stored. It runs until it is killed.
[[noreturn]] void churn(int first, int reportFd) {
    TUserDefault* prefs = TUserDefault::GetInstance();
    prefs->initData(kDevice);
    for (int n = first;; ++n) {
        prefs->setIntegerForKey(churnKey(n), n);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(1);
    }
}

// Values 1 to 50 as a separate process reads them through orchard-prefs; `errors` gets its log.
std::map<int, int> readWithTool(const std::string& dir, std::string& errors) {
    std::string errFile = dir + "tool-errors.txt";
    std::string cmd = std::string(ORCHARD_BUILD_DIR) + "/orchard-prefs --data-dir " + dir +
                      "data --device " + kDevice + " dump 2>" + errFile;
    ToolRun run = runCommand(cmd);
    EXPECT_EQ(run.status, 0) << cmd;
    const std::string& out = run.out;
    eng::FileUtils::readFile(errFile, errors);
    std::map<int, int> values;
    std::istringstream lines(out);
    int id, value;
    char eq;
    while (lines >> id >> eq >> value) values[id] = value;
    return values;
}
}  // namespace

using KillTest = StoreTest;

TEST_F(KillTest, EveryValueIsTheOldOrTheNewOneAfterAKill) {
    eng::FileUtils::getInstance()->setWritablePath(dataDir() + "data");
    std::mt19937 rng(20240301);
    std::map<int, int> expected;  // churn key -> value known to be stored
    int next = 1;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            churn(next, fds[1]);
        }
        close(fds[1]);
        // Let a random number of writes complete, then kill somewhere in a later one.
        int reports = 1 + static_cast<int>(rng() % 25), n = 0;
        for (int i = 0; i < reports && read(fds[0], &n, sizeof n) == sizeof n; ++i) {
            expected[churnKey(n)] = n;
        }
        for (volatile unsigned spin = rng() % 200000; spin > 0; --spin) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        while (read(fds[0], &n, sizeof n) == sizeof n) expected[churnKey(n)] = n;
        close(fds[0]);

        std::string errors;
        std::map<int, int> stored = readWithTool(dataDir(), errors);
        ASSERT_EQ(stored.size(), 50u) << "round " << round;
        EXPECT_EQ(errors.find("decode userdefault error"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("damaged"), std::string::npos) << errors;
        // At most the write after the last report was under way.
        int inFlight = n + 1;
        for (int key : kChurnKeys) {
            bool isNew = key == churnKey(inFlight) && stored[key] == inFlight;
            EXPECT_TRUE(stored[key] == expected[key] || isNew)
                << "round " << round << ", key " << key << " = " << stored[key];
            expected[key] = stored[key];
        }
        next = inFlight + 1;
    }
}
