// Database tests: a real "game.db" in a temporary folder, a GameDao with its worker driven by
// hand on a fake clock, an uploader that records its calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "store/DbClock.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"
#include "store/OutboxUploader.h"
#include "store/PrefOutbox.h"
#include "store/ResponseQueue.h"
#include "tests/support/EngineFixture.h"

// 2024-03-01 10:00:00 at UTC+8.
constexpr int64_t kTestNow = 1709258400;
constexpr int64_t kTestDay = 86400;
extern const char kTestDevice[];  // 32 characters, like the bridge's

class FakeDbClock : public DbClock {
public:
    int64_t monotonic() const override { return mono; }
    int64_t gameTime() const override { return game; }
    int64_t deviceTime() const override { return game; }
    int64_t deviceMillis() const override { return game * 1000 + 123; }
    int64_t mono = 5000;
    int64_t game = kTestNow;
};

// Each call as one line: "bestbattle 3 12 2007 3", "battle 1", "mail [...]", "tool", ...
class RecordingUploader : public OutboxUploader {
public:
    void PostBestbattle(int rowId, int level, const std::string& bestScore,
                        const std::string& bestStars) override;
    void PostBattle(int rowId, const std::string& levelLog, const std::string& propLog,
                    const std::string& targetLog) override;
    void PostBuyprop(int rowId, const std::string& levelLog, const std::string& buyLog) override;
    void PostMassMsg(const std::string& mailList) override;
    void postToolData() override { calls.push_back("tool"); }
    void PostGetFriends() override { calls.push_back("getfriend"); }
    void PostGetFriendMail() override { calls.push_back("getfriend_mail"); }
    void PostGetMsg() override { calls.push_back("getmsg"); }
    void PostCheckMsg() override { calls.push_back("checkmsg"); }
    int netErrorTime() const override { return errors; }

    // The calls since the last take.
    std::vector<std::string> take();
    std::vector<std::string> calls;
    int errors = 1;
};

// The preference store's outbox in these tests: the test's own GameDao, never the process's.
class DaoPrefOutbox : public PrefOutbox {
public:
    void insertTool() override {
        if (dao) dao->insertTool();
    }
    void insertBuyprop(int price, int count, int payType, int product) override {
        if (dao) dao->insertBuyprop(price, count, payType, product);
    }
    GameDao* dao = nullptr;
};

class DbTest : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new process on the same file: a fresh GameDao and worker, start phase run.
    void restart();
    // Runs cycles, the clock moving `step` seconds before each.
    void cycles(int n, int64_t step = 1);
    // Rows of a query on the file, each row's values as text joined by '|'.
    std::vector<std::string> rows(const std::string& sql);
    int count(const std::string& table, const std::string& where = "");
    void respond(const std::string& json) { responses_.push(json); }
    std::string dbFile() const { return dataDir() + "game.db"; }

    FakeDbClock clock_;
    RecordingUploader uploader_;
    ResponseQueue responses_;
    std::unique_ptr<GameDao> dao_;
    std::unique_ptr<DbWorker> worker_;
    DaoPrefOutbox prefOutbox_;
};
