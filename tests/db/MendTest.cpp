// What the database does where a plain reading of its rules would lose or repeat work: the
// reset queued in order, batches kept when the file fails, a damaged file left alone, the
// process's object loaded before it is used, the last step at exit.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/FileUtils.h"
#include "store/DBUtil.h"
#include "store/TUserDefault.h"
#include "tests/db/DbFixture.h"

using MendTest = DbTest;

// The reset takes its place in the queue: it removes the stored battle and the one queued just
// before it, but not the result merged after it.
TEST_F(MendTest, AResetClearsOnlyWhatWasQueuedBeforeIt) {
    BattleLogData log;
    dao_->insertBattle(log);
    dao_->updateBestBattle(3, 900, 2, 1, 10);
    cycles(1);
    dao_->insertBattle(log);
    dao_->emptyDBdata();
    // Memory is emptied by the call itself, before any cycle has touched the file.
    EXPECT_EQ(dao_->getTotalStars(), 0);
    EXPECT_FALSE(dao_->levelMsg(3).loaded());
    EXPECT_TRUE(logged("Empty DB"));
    // The server's results merged right after the reset, as a login does.
    dao_->updateBestBattle1(3, 1500, 3, 1);
    cycles(1);
    EXPECT_EQ(count("t13"), 0);
    EXPECT_EQ(rows("select f1, flag from t4"), std::vector<std::string>{"3|1"});
    EXPECT_EQ(count("t7", "flag=0"), 0);
    restart();
    EXPECT_EQ(dao_->levelMsg(3).bestScore, 1500);
}

TEST_F(MendTest, ABatchTheFileRefusesStaysQueuedAheadOfNewerWork) {
    namespace fs = std::filesystem;
    // Two updates of one level stay two entries on the ring; they are not merged while waiting.
    dao_->updateLevelBestRank(4, 10);
    dao_->updateLevelBestRank(4, 20);
    fs::rename(dbFile(), dbFile() + ".away");
    // SQLite cannot open a directory as a database, so every cycle fails until the real file is
    // put back.
    fs::create_directory(dbFile());
    cycles(3);
    EXPECT_TRUE(logged("create or open db failed"));
    EXPECT_EQ(dao_->ring().size(), 2u);
    dao_->updateLevelBestRank(4, 30);
    fs::remove(dbFile());
    fs::rename(dbFile() + ".away", dbFile());
    cycles(1);
    EXPECT_TRUE(dao_->ring().empty());
    // Only the right order leaves 30. If the kept batch ran after the newer entry, 20 would
    // overwrite it.
    EXPECT_EQ(rows("select f2 from t6"), std::vector<std::string>{"30"});
}

TEST_F(MendTest, ABatchWhoseCommitFailsIsKeptWhole) {
    // Another reader of the file (a tool) holds it while the cycle commits.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &reader), SQLITE_OK);
    // begin alone takes no lock; the select does, and the open transaction holds it. The cycle can
    // then run its inserts but cannot get the exclusive lock its commit needs.
    ASSERT_EQ(sqlite3_exec(reader, "begin; select count(*) from t7;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    BattleLogData log;
    dao_->insertBattle(log);
    dao_->insertBattle(log);
    cycles(1);
    EXPECT_TRUE(logged("提交事务记录失败"));
    EXPECT_EQ(dao_->ring().size(), 2u);
    sqlite3_exec(reader, "commit;", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    cycles(1);
    // Exactly two rows show that the failed transaction left nothing behind, so running the batch
    // again does not double it.
    EXPECT_EQ(count("t13"), 2);
    EXPECT_TRUE(dao_->ring().empty());
}

TEST_F(MendTest, AFailingStatementIsLoggedAndSkipped) {
    BattleLogData log;
    dao_->insertBattle(log);
    // The column does not exist, so this statement can never succeed. It is dropped, unlike a
    // batch the file refuses, because keeping it would block the work behind it.
    dao_->pushData(
        {DbTable::t13, WorkKind::Insert, "insert into t13 (nothing) values (?)", {int64_t{1}}});
    dao_->insertBattle(log);
    cycles(1);
    EXPECT_TRUE(logged("insert data failed"));
    EXPECT_EQ(count("t13"), 2);
    EXPECT_TRUE(dao_->ring().empty());
}

TEST_F(MendTest, TheRingGrowsInsteadOfOverwriting) {
    BattleLogData log;
    for (int i = 0; i < 5000; ++i) {
        log.levelId = i;
        dao_->insertBattle(log);
    }
    EXPECT_EQ(dao_->ring().size(), 5000u);
    cycles(1);
    EXPECT_EQ(count("t13"), 5000);
    // Row ids start at 1 and levels at 0, so row 5000 must hold level 4999. This checks that the
    // order survived the growth as well as the count.
    EXPECT_EQ(rows("select f1 from t13 where id=5000")[0].substr(0, 13), "levelId:4999;");
}

TEST_F(MendTest, AFileThatIsNotADatabaseIsLeftAloneAndTheGameGoesOn) {
    // The worker holds a reference to the GameDao, so it has to go before dao_ is replaced.
    worker_.reset();
    const std::string junk = "not a database, just some bytes";
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dbFile(), junk));
    dao_ = std::make_unique<GameDao>(clock_, dbFile());
    worker_ = std::make_unique<DbWorker>(*dao_, clock_, uploader_, responses_);
    EXPECT_FALSE(worker_->startPhase());
    // Code 26 is SQLITE_NOTADB: the file opens, but its content is not a database.
    EXPECT_TRUE(logged("create or open db failed,error code:26"));
    dao_->updateBestBattle(2, 10, 1, 1, 1);
    EXPECT_EQ(dao_->getStar(2), 1);
    EXPECT_TRUE(dao_->friends().empty());
    cycles(20);
    std::string kept;
    ASSERT_TRUE(eng::FileUtils::readFile(dbFile(), kept));
    EXPECT_EQ(kept, junk);
    // Results still work from memory, and their writes stay queued rather than being thrown away.
    EXPECT_FALSE(dao_->ring().empty());
}

TEST_F(MendTest, TheProcessObjectIsLoadedWhenItIsFirstHandedOut) {
    dao_->updateBestBattle(8, 4200, 3, 1, 10);
    cycles(1);
    worker_.reset();
    dao_.reset();
    // The path must be set before GetInstance, which loads from it on first use.
    DBUtil::dbPath = dbFile();
    GameDao* game = GameDao::GetInstance();
    EXPECT_TRUE(game->levelMsg(8).loaded());
    EXPECT_EQ(game->getStar(8), 3);
    game->updateLevelBestRank(8, 2);
    // No worker is running here, so this step alone has to write the queued rank.
    GameDao::lastDatabaseStep();
    EXPECT_EQ(rows("select f1, f2 from t6"), std::vector<std::string>{"8|2"});
}
