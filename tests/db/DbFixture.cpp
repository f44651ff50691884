// Database test fixture.
#include "tests/db/DbFixture.h"

#include "store/DBUtil.h"
#include "store/TUserDefault.h"

// Builds the database tests' surroundings: static hooks for GameDao, the preference store's
// outbox, and a GameDao with a worker that runs only when a test calls cycles. SetUp installs the
// hooks first, because restart then creates the dao and runs the worker's start phase. Queries go
// to the file and not to the dao, so they show only what has been written.
const char kTestDevice[] = "0123456789ABCDEF0123456789ABCDEF";

void RecordingUploader::PostBestbattle(int rowId, int level, const std::string& bestScore,
                                       const std::string& bestStars) {
    calls.push_back("bestbattle " + std::to_string(rowId) + " " + std::to_string(level) + " " +
                    bestScore + " " + bestStars);
}

void RecordingUploader::PostBattle(int rowId, const std::string& levelLog,
                                   const std::string& propLog, const std::string& targetLog) {
    // Only the row id is recorded; the contents of the logs cannot be checked from the calls.
    calls.push_back("battle " + std::to_string(rowId));
}

void RecordingUploader::PostBuyprop(int rowId, const std::string& levelLog,
                                    const std::string& buyLog) {
    calls.push_back("buyprop " + std::to_string(rowId));
}

void RecordingUploader::PostMassMsg(const std::string& mailList) {
    calls.push_back("mail " + mailList);
}

std::vector<std::string> RecordingUploader::take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
}

void DbTest::SetUp() {
    EngineFixture::SetUp();
    GameDao::setBridge({kTestDevice, "Me", "me.png"});
    GameDao::setTargetScore([](int level) { return 1000; });
    GameDao::setTradeNumbers([] { return std::string("T-1"); });
    GameDao::backGround = false;
    GameDao::levelScene = true;
    TUserDefault::GetInstance()->setOutbox(&prefOutbox_);
    TUserDefault::GetInstance()->initData(kTestDevice);
    restart();
}

void DbTest::TearDown() {
    // The preference store holds a pointer to a member of this fixture, so it is detached before
    // the fixture goes.
    TUserDefault::GetInstance()->setOutbox(nullptr);
    worker_.reset();
    dao_.reset();
    DBUtil::closeDB();
    GameDao::setTargetScore(nullptr);
    GameDao::setTradeNumbers(nullptr);
    EngineFixture::TearDown();
}

void DbTest::restart() {
    // The worker refers to the dao, so it must go before the dao is replaced.
    worker_.reset();
    dao_ = std::make_unique<GameDao>(clock_, dbFile());
    // The old dao is gone by now; without this the outbox would keep a dangling pointer.
    prefOutbox_.dao = dao_.get();
    worker_ = std::make_unique<DbWorker>(*dao_, clock_, uploader_, responses_);
    ASSERT_TRUE(worker_->startPhase());
}

void DbTest::cycles(int n, int64_t step) {
    for (int i = 0; i < n; ++i) {
        // Only the monotonic clock moves; game and device time stand still.
        clock_.mono += step;
        worker_->runOnce();
    }
}

std::vector<std::string> DbTest::rows(const std::string& sql) {
    EXPECT_TRUE(DBUtil::initDB(dbFile()));
    std::vector<std::string> out;
    for (const DbRow& row : DBUtil::searchRows(sql)) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i) line += (i ? "|" : "") + dbText(row[i].second);
        out.push_back(line);
    }
    DBUtil::closeDB();
    return out;
}

int DbTest::count(const std::string& table, const std::string& where) {
    auto r = rows("select count(*) from " + table + (where.empty() ? "" : " where " + where));
    // -1 tells a query without a result from a count of zero.
    return r.empty() ? -1 : std::stoi(r[0]);
}
