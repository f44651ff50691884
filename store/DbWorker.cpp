// The database thread's start phase, its cycle, the queued work and the server's answers.
#include "store/DbWorker.h"

#include "engine/base/Log.h"
#include "store/DBUtil.h"
#include "store/DbClock.h"
#include "store/DecimalText.h"
#include "store/GameDao.h"
#include "store/OutboxUploader.h"
#include "store/ResponseQueue.h"

namespace {
// Timers start this far back, so that every upload is due in the first cycle.
constexpr int64_t kLongAgo = 3600;

// Runs the storage side of the game: startPhase() prepares the file and fills memory, then each
// runOnce() goes through uploads, queued writes and server answers. Writes come from the ring of
// the GameDao as one batch and go into one transaction, or back into the ring. While a batch is
// carried out, dbchange1 and dbchange2 note touched tables, which can bring the next upload
// forward. startPhase() has to come before the first cycle, since it sets the timers back and
// reads the pending lists.
std::string t7(const char* tail) {
    return std::string(tableName(DbTable::t7)) + tail;
}
}  // namespace

// Keeps references only, so all four objects must outlive the worker.
DbWorker::DbWorker(GameDao& dao, DbClock& clock, OutboxUploader& uploader, ResponseQueue& responses)
    : dao_(dao), clock_(clock), uploader_(uploader), responses_(responses) {}

bool DbWorker::startPhase() {
    // The remainder lies in 0..2147483646 and so fits 32 bits; the next line turns 0 into 1.
    int32_t unionId = static_cast<int32_t>(clock_.deviceMillis() % 2147483647);
    dao_.msgUnionId = unionId == 0 ? 1 : unionId;
    eng::log("msgUnionId %d", dao_.msgUnionId.load());
    eng::log("start_thread");
    // Comes before the file is opened, so the timers are set even when initDB() fails and this
    // method returns early.
    startOutbox(clock_.monotonic());
    if (!DBUtil::initDB(dao_.dbPath())) return false;
    eng::log("initDB");
    for (DbTable table : creationOrder())
        DBUtil::createTable(createStatement(table), tableName(table));
    // Needs t7 to exist, and comes before readPendingLists() so that rows added here are already
    // stored when the special requests are read.
    ensureSpecialRows();
    dao_.InitLevelMsgData();
    dao_.InitMsgListData();
    dao_.InitFriendListData();
    readPendingLists();
    DBUtil::closeDB();
    return true;
}

void DbWorker::startOutbox(int64_t now) {
    outbox_ = Outbox();
    const int64_t due = now - kLongAgo;
    // With now at 5000, due is 1400: the gap of 3600 s exceeds the longest wait of 360 s.
    outbox_.mSysTime = outbox_.mSysTime1 = outbox_.mSysTime2 = outbox_.mSysTime3 = due;
    dbchange1 = dbchange2 = false;
}

// The number of rows tells what is missing: none, one or three rows are filled up to four, and any
// other count is left as it is.
void DbWorker::ensureSpecialRows() {
    auto rows = DBUtil::searchData("select id,f1 from " + t7(" order by id"));
    const std::string insert = "insert into " + t7(" (f1,flag) values (?,1)");
    std::vector<std::string> missing;
    if (rows.empty()) {
        missing = {"tool", "getfriend", "getmsg", "getfriend_mail"};
    } else if (rows.size() == 1) {
        // A database of the version that knew the prop record only.
        DBUtil::updateData("update " + t7(" set f1=? where id=?"),
                           {std::string("tool"), int64_t{decimalOrZero(rows[0]["id"])}});
        missing = {"getfriend", "getmsg", "getfriend_mail"};
    } else if (rows.size() == 3) {
        missing = {"getfriend_mail"};
    }
    for (const std::string& type : missing) DBUtil::insertData(insert, {type});
}

void DbWorker::readPendingLists() {
    outbox_.best.reset(outbox::readBestResults());
    outbox_.battles.reset(outbox::readBattles());
    outbox_.buyprops.reset(outbox::readBuyprops());
    outbox_.specials.reset(outbox::readSpecials());
    outbox_.mails.reset(outbox::readMails());
}

// Counts 0 and 1 both give 15 s and 5 gives 80 s; -3 is treated as 0, and 12 as 9, which gives 360
// s.
int DbWorker::waitTime(int netErrorTime) {
    static constexpr int kWaitTime[10] = {15, 15, 20, 30, 40, 80, 150, 200, 300, 360};
    return kWaitTime[netErrorTime < 0 ? 0 : netErrorTime > 9 ? 9 : netErrorTime];
}

void DbWorker::runOnce() {
    const int64_t now = clock_.monotonic();
    const int interval = waitTime(uploader_.netErrorTime());
    // In the background only the uploads pause; queued writes and server answers are still
    // handled.
    if (uploads_ && !GameDao::backGround) {
        mailCheckStep(now);
        if (now - outbox_.mSysTime >= interval) recordStep(now);
        // The second condition skips the wait when the last read found no mail and t12 has been
        // touched since. While rows are left in the list, the timer alone decides.
        if (now - outbox_.mSysTime1 >= interval || (outbox_.mailReadEmpty && dbchange1)) {
            mailStep(now);
        }
        if (now - outbox_.mSysTime2 >= interval || (outbox_.specialReadEmpty && dbchange2)) {
            specialStep(now);
        }
    }
    databaseStep();
    responseStep();
}

void DbWorker::databaseStep() {
    // The ring is emptied here, so this local batch is the only copy until it is committed or put
    // back.
    auto batch = dao_.ring().takeAll();
    if (batch.empty()) return;
    // Nothing of a batch that could not be committed is lost: it goes back ahead of the work
    // queued since, for the next cycle.
    bool committed = false;
    if (DBUtil::initDB(dao_.dbPath())) {
        if (DBUtil::beginTransaction()) {
            bool whole = true;
            for (const WorkItem& item : batch) {
                // The result of a single statement is not looked at: one that fails leaves the
                // others of the batch to go on as long as the transaction is open.
                disposeDBData(item);
                // A failure that ends the transaction (a full disk) must not let the rest
                // commit one by one.
                if (!DBUtil::inTransaction()) {
                    whole = false;
                    break;
                }
            }
            committed = whole && DBUtil::endTransaction(true);
            if (!committed) DBUtil::rollbackTransaction();
        }
        DBUtil::closeDB();
    }
    if (!committed) {
        dao_.ring().putBack(std::move(batch));
        return;
    }
    // Waits for the commit because the outbox lists hold copies of rows; after a clear that was
    // rolled back, those rows still exist and the lists stay valid.
    for (const WorkItem& item : batch) {
        if (item.kind == WorkKind::Clear) startOutbox(clock_.monotonic());
    }
}

void DbWorker::disposeDBData(const WorkItem& item) {
    if (item.table == DbTable::t7) {
        dbchange2 = true;
    } else if (item.table == DbTable::t12) {
        dbchange1 = true;
    }
    switch (item.kind) {
        case WorkKind::Insert:
            eng::log("InsertDDD");
            DBUtil::insertData(item.sql, item.values);
            break;
        case WorkKind::Delete:
            DBUtil::deleteData(item.sql, item.values);
            break;
        case WorkKind::Update:
            DBUtil::updateData(item.sql, item.values);
            break;
        case WorkKind::BestRank:
            storeBestRank(item.values);
            break;
        case WorkKind::Clear:
            clearTables();
            break;
    }
}

// values holds f1, then f2. t6 has no unique constraint on f1, so the count decides between update
// and insert; the update binds them in reverse because f2 comes first in its text.
void DbWorker::storeBestRank(const DbValues& values) {
    if (values.size() != 2) return;
    const std::string t6 = tableName(DbTable::t6);
    DbValues level = {values[0]};
    if (DBUtil::getDataCount("select count(*) from " + t6 + " where f1=?", level) > 0) {
        DBUtil::updateData("update " + t6 + " set f2=? where f1=?", {values[1], values[0]});
    } else {
        DBUtil::insertData("insert into " + t6 + " (f1,f2) values (?,?)", {values[0], values[1]});
    }
}

void DbWorker::clearTables() {
    for (DbTable table : clearOrder()) {
        DBUtil::deleteData(std::string("delete from ") + tableName(table));
    }
    DBUtil::updateData("update " + t7(" set flag=1"));
}

void DbWorker::responseStep() {
    while (auto text = responses_.take()) {
        // While this is set, tryFriends() and tryInbox() return false, so their callers do not
        // pick up lists in the middle of an answer.
        dao_.responseBusy = true;
        dao_.disposeResponseData(*text);
        dao_.responseBusy = false;
    }
}
