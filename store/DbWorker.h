// The database thread's body: the start phase and one cycle, driven by the thread once a
// second or directly by tools and tests on their own clock.
#pragma once

#include <cstdint>
#include <string>

#include "store/OutboxLists.h"
#include "store/WorkItem.h"

class DbClock;
class GameDao;
class OutboxUploader;
class ResponseQueue;

class DbWorker {
public:
    DbWorker(GameDao& dao, DbClock& clock, OutboxUploader& uploader, ResponseQueue& responses);

    // Creates the tables that are absent, ensures the t7 rows, loads memory and reads the
    // pending lists. False when the database cannot be used; memory then stays empty.
    bool startPhase();
    // One cycle: the mail check, the record, mail and special-request uploads (each on its
    // timer, in the foreground only), then the queued work in one transaction, then the
    // server's answers.
    void runOnce();
    // Off: the cycle never uploads or reads the pending lists (tools).
    void setUploads(bool on) { uploads_ = on; }

    // Seconds between uploads for a failure count (clamped to 0..9).
    static int waitTime(int netErrorTime);
    // The JSON array of the mails rows[from, from + count).
    static std::string mailListText(const std::vector<TextRow>& rows, size_t from, size_t count);

private:
    // The pending lists with the upload timers; a clear of the tables starts them afresh.
    struct Outbox {
        OutboxList best, battles, buyprops, mails, specials;
        bool mailReadEmpty = false, specialReadEmpty = false;
        // Monotonic seconds of the last record, mail, special upload and mail check.
        int64_t mSysTime = 0, mSysTime1 = 0, mSysTime2 = 0, mSysTime3 = 0;
    };

    void readPendingLists();
    void ensureSpecialRows();
    void startOutbox(int64_t now);
    void mailCheckStep(int64_t now);
    void recordStep(int64_t now);
    void sendRecord();
    void mailStep(int64_t now);
    void specialStep(int64_t now);
    void databaseStep();
    void responseStep();
    // Carries out one item inside the open transaction; a failing statement is logged, skipped.
    void disposeDBData(const WorkItem& item);
    void storeBestRank(const DbValues& values);
    void clearTables();

    GameDao& dao_;
    DbClock& clock_;
    OutboxUploader& uploader_;
    ResponseQueue& responses_;
    Outbox outbox_;
    bool uploads_ = true;
    // A statement touched t12 / t7: new mail or a new special request may be waiting.
    bool dbchange1 = false, dbchange2 = false;
};
