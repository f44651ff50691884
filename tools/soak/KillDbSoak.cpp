// The database kill soak: orchard-db writes batches of level logs until it is killed, then the
// file is opened and counted here.
#include "tools/soak/KillDbSoak.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "store/DBUtil.h"
#include "tools/soak/SoakProgress.h"

namespace {
const char kDevice[] = "0123456789abcdef0123456789abcdef";

// Starts the writer with its reports on the returned stream; null when it cannot start.
FILE* startWriter(const std::string& tool, const std::string& dir, pid_t& child) {
    int out[2];
    if (pipe(out) != 0) return nullptr;
    child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execl(tool.c_str(), tool.c_str(), "--data-dir", dir.c_str(), "--device", kDevice, "soak",
              std::to_string(KillDbSoak::kBatch).c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    if (child < 0) {
        close(out[0]);
        return nullptr;
    }
    return fdopen(out[0], "r");
}

// Rows of the level-log table when the file passes its integrity check, else -1.
int checkedRows(const std::string& dir) {
    if (!DBUtil::initDB(dir + "game.db")) return -1;
    auto check = DBUtil::searchData("pragma integrity_check");
    const int rows = DBUtil::getDataCount("select count(*) from t13");
    DBUtil::closeDB();
    const bool ok = check.size() == 1 && check[0].begin()->second == "ok";
    return ok ? rows : -1;
}
}  // namespace

int KillDbSoak::run(int kills, SoakProgress& progress) {
    std::mt19937 rng(seed_);
    int committed = 0, lost = 0;
    for (int kill = 0; kill < kills; ++kill) {
        pid_t child = -1;
        FILE* reports = startWriter(dbTool_, dataDir_, child);
        if (!reports) return lost + 1;
        // A seeded number of commits is reported, then the kill lands in a later batch.
        const int wanted = 1 + static_cast<int>(rng() % 4);
        char line[128];
        for (int i = 0; i < wanted && fgets(line, sizeof line, reports); ++i) {
            sscanf(line, "{\"committed\":%d}", &committed);
        }
        for (volatile unsigned spin = rng() % 3000000; spin > 0; --spin) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (fgets(line, sizeof line, reports)) sscanf(line, "{\"committed\":%d}", &committed);
        fclose(reports);

        const int rows = checkedRows(dataDir_);
        if (!WIFSIGNALED(status) || rows < committed || rows % kBatch != 0) ++lost;
        rows_ = committed = std::max(rows, committed);
        progress.tick(kill + 1, lost);
    }
    return lost;
}
