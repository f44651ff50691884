// The outbox soak: the game's database, worker and server layer against a faulty orchard-server.
#include "tools/soak/OutboxSoak.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/base/ChildProcess.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "platform/clock/DeviceClock.h"
#include "store/BattleLogData.h"
#include "store/DbClock.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/PrefOutbox.h"
#include "store/ResponseQueue.h"
#include "store/TUserDefault.h"
#include "tools/soak/SoakProgress.h"

namespace {

// Runs the game's upload path against a child server that spoils some of its answers, on a clock
// that moves only when told to. The run starts the server, registers two accounts, makes all the
// records and then alternates a worker pass with pump, which carries the exchanges and their
// handlers, until no row waits. The outcome is read from the two database files, not from the
// objects being soaked. HttpClient, HttpUtil, TUserDefault and NetHooks are process-wide, so they
// are set up before the first request and let go of the run's locals at the end.
constexpr int64_t kStart = 1700000000;
// A record goes out every 15 s of the virtual clock; each cycle moves it that far.
constexpr int64_t kCycleSeconds = 15;
// A stalled answer keeps silent 1 s; the client gives up after 0.5 s.
constexpr long kReadTimeoutMs = 500;
// Level ids run from 1 to kLevels: n % kLevels + 1 wraps, so n = 300 gives level 301 and n = 301
// gives level 1 again.
constexpr int kLevels = 301;
constexpr int kKinds = 4;  // battle, best result, purchase, mail

// One counter answers for both clock interfaces, so the database and the device can never disagree
// about the time. With mono at 5000, gameTime() is 1700005000 and deviceMillis() is 1700005000000.
class VirtualClock : public DbClock, public DeviceClock {
public:
    int64_t monotonic() const override { return mono; }
    int64_t gameTime() const override { return kStart + mono; }
    int64_t deviceTime() const override { return kStart + mono; }
    int64_t deviceMillis() const override { return (kStart + mono) * 1000; }
    int64_t now() const override { return kStart + mono; }
    int64_t mono = 5000;
};

// Drops what the preference store would put in an outbox, so that the figures rest on the records
// made in run().
class NoPrefOutbox : public PrefOutbox {
public:
    void insertTool() override {}
    void insertBuyprop(int, int, int, int) override {}
};

// One whole number a query of the file gives, -1 when it cannot be read.
int64_t count(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    int64_t n = -1;
    // Read-only opening does not create a missing file: it fails and leaves n at -1.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK &&
            sqlite3_step(q) == SQLITE_ROW) {
            n = sqlite3_column_int64(q, 0);
        }
        sqlite3_finalize(q);
    }
    // SQLite may hand out a handle even when opening failed, so it is closed on every path;
    // closing or finalizing null does nothing.
    sqlite3_close(db);
    return n;
}

// Counts newlines, so a last line still without its end is left out; a file that cannot be opened
// gives 0.
int countLines(const std::string& path) {
    int n = 0;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        for (int c; (c = std::fgetc(f)) != EOF;) n += c == '\n';
        std::fclose(f);
    }
    return n;
}

// Makes the two accounts friends in the server's file, so that their power mail is delivered.
bool befriend(const std::string& serverDb, int32_t a, int32_t b) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(serverDb.c_str(), &db) == SQLITE_OK;
    const std::string sql = "INSERT OR IGNORE INTO friends VALUES(" + std::to_string(a) + "," +
                            std::to_string(b) + "),(" + std::to_string(b) + "," +
                            std::to_string(a) + ")";
    // The server has this file open too, so a lock is waited for, up to 5 s, instead of failing
    // the insert at once.
    ok = ok && sqlite3_busy_timeout(db, 5000) == SQLITE_OK &&
         sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Every exchange waiting, then the handlers they posted to the game thread.
void pump() {
    while (eng::HttpClient::getInstance()->runOnce()) {
    }
    eng::Director::getInstance()->getScheduler()->update(0);
}

DeviceProfile device(const std::string& id) {
    DeviceProfile d;
    d.appVersion = "1.0";
    d.deviceSys = "Linux";
    d.deviceId = id;
    d.deviceType = "soak";
    d.accountId = std::string(32, '1');
    return d;
}

// The account of `deviceId` on the server, asked again while answers are spoiled; 0 if none.
int32_t registerDevice(const std::string& deviceId) {
    NetHooks::device = [deviceId] { return device(deviceId); };
    TUserDefault* prefs = TUserDefault::GetInstance();
    // The preferences are shared by both registrations; without this the second device would start
    // with the first one's account id.
    prefs->setIntegerForKey(prefs::account::kUserId, 0);
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Cleared before each attempt: a 5 left by the previous device would otherwise pass for
        // this one's success.
        NetResults::loginRes = 0;
        HttpUtil::sharedHttpUtil()->PostPlayer();
        pump();
        if (NetResults::loginRes == 5) return prefs->getIntegerForKey(prefs::account::kUserId);
    }
    return 0;
}

}  // namespace

OutboxSoak::Figures OutboxSoak::run(int records, SoakProgress& progress) {
    Figures f;
    // File names are appended as they are, so dataDir_ must end in a slash.
    const std::string serverDb = dataDir_ + "server.db", gameDb = dataDir_ + "game.db";
    char rate[32];
    // %g keeps small rates that std::to_string would round away: 0.0000001 becomes 1e-07, not
    // 0.000000.
    std::snprintf(rate, sizeof rate, "%g", faultRate_);
    const std::string requestLog = dataDir_ + "requests.log";
    eng::ChildProcess server({serverTool_, "--port", "0", "--db", serverDb, "--log", requestLog,
                              "--stall", "1", "--fault-rate", rate, "--fault-seed",
                              std::to_string(seed_)});
    // Port 0 lets the system choose; the server's first line tells which it got. The value stays 0
    // when that line is missing or reads otherwise.
    int port = 0;
    std::sscanf(server.firstLine().c_str(), "{\"port\":%d}", &port);
    if (port <= 0) return f;
    f.started = true;

    VirtualClock clock;
    NoPrefOutbox prefOutbox;
    eng::FileUtils::getInstance()->setWritablePath(dataDir_);
    TUserDefault* prefs = TUserDefault::GetInstance();
    prefs->setClock(&clock);
    prefs->setOutbox(&prefOutbox);
    prefs->initData("soak-device-0000000000000000000000");
    NetHooks::gameClock = [&clock] { return clock.now(); };
    NetHooks::deviceClock = &clock;
    // The settings are read, changed and written back, so that only the read timeout differs from
    // what was set before.
    eng::HttpClientSettings settings = eng::HttpClient::getInstance()->settings();
    settings.readTimeoutMs = kReadTimeoutMs;
    eng::HttpClient::getInstance()->setSettings(settings);
    HttpUtil* http = HttpUtil::sharedHttpUtil();
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    http->setServerBases(base, base);

    // The order matters: the later call leaves its device in NetHooks::device and its account in
    // kUserId, and the records must go out as `me`, not as the friend.
    const int32_t friendId = registerDevice("soak-friend-0000000000000000000000");
    const int32_t me = registerDevice("soak-device-0000000000000000000000");
    if (friendId == 0 || me == 0 || !befriend(serverDb, me, friendId)) return f;

    GameDao::setBridge({"soak-device-0000000000000000000000", "", ""});
    GameDao dao(clock, gameDb);
    http->setDao(&dao);
    DbWorker worker(dao, clock, *http, ResponseQueue::shared());
    if (!worker.startPhase()) return f;

    int kinds[kKinds] = {0, 0, 0, 0};
    for (int i = 0; i < records; ++i) {
        // The kinds take turns: i = 9 gives kind 1 and n = 2, a best result for level 3 with score
        // 1002.
        int kind = i % kKinds, n = i / kKinds;
        if (kind == 0) {
            BattleLogData log;
            log.levelId = n % kLevels + 1;
            log.score = 100 + n;
            dao.insertBattle(log);
        } else if (kind == 1) {
            // A level keeps one best result: later ones replace the waiting row.
            dao.updateBestBattle(n % kLevels + 1, 1000 + n, 1 + n % 3, 1, 30);
        } else if (kind == 2) {
            dao.insertBuyprop(1 + n, 1, 0, 201);
        } else {
            dao.insertMsg(me, friendId, 4, 0, 0, "", "", "", "");
        }
        ++kinds[kind];
    }
    // All records are made before the first upload cycle, so a repeated level finds its row still
    // waiting. With 1208 records there are 302 best results but 301 rows.
    kinds[1] = std::min(kinds[1], kLevels);
    f.records = kinds[0] + kinds[1] + kinds[2] + kinds[3];

    // Rows of t13 and t14 count as long as they exist, rows of t4 and t12 while their flag is 0.
    // An unreadable file gives -4, which keeps the cycles going and in the end counts as nothing
    // confirmed.
    auto pending = [&] {
        return count(gameDb, "select count(*) from t13") +
               count(gameDb, "select count(*) from t14") +
               count(gameDb, "select count(*) from t4 where flag = 0") +
               count(gameDb, "select count(*) from t12 where flag = 0");
    };
    // Every record needs a cycle of its own; spoiled answers need more, a stall a few.
    const int limit = 40 + 20 * records;
    worker.runOnce();  // the rows reach the file
    int64_t waiting = pending();
    for (int cycle = 0; cycle < limit && waiting != 0; ++cycle) {
        clock.mono += kCycleSeconds;
        worker.runOnce();
        pump();
        // Each look opens the file four times, so it is taken every 16th cycle; up to 15 idle
        // cycles may follow the last settled row.
        if (cycle % 16 == 0) waiting = pending();
        progress.tick(f.records - int(std::max<int64_t>(waiting, 0)), 0);
    }
    worker.runOnce();  // the last answers
    waiting = pending();
    f.confirmed = f.records - int(waiting < 0 ? f.records : waiting);

    const std::string uid = std::to_string(me);
    f.held = int(count(serverDb, "select count(*) from received where uid = " + uid));
    f.requests = countLines(requestLog);
    int64_t mails = count(serverDb, "select count(*) from mail where sender = " + uid);
    // 25 mails made and 26 on the server give 1; fewer than were made give 0 here and are not a
    // duplicate.
    f.duplicates = int(std::max<int64_t>(0, mails - kinds[3]));
    // The larger shortfall counts: of 100 records, 100 confirmed but 98 held give 2. An unreadable
    // server file makes held -1 and so shows as a loss.
    f.lost = std::max(f.records - f.confirmed, f.records - f.held);
    // These singletons and hooks outlive the call, while the clock, the outbox and the dao are its
    // locals.
    http->setDao(nullptr);
    NetHooks::gameClock = nullptr;
    NetHooks::deviceClock = nullptr;
    prefs->setClock(nullptr);
    prefs->setOutbox(nullptr);
    return f;
}
