// The local database object: the player's lists in memory (level records, friends, mail) and
// the work queued for the database thread, which writes "game.db" and runs the outbox.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "store/BattleLogData.h"
#include "store/FriendData.h"
#include "store/LevelMsg.h"
#include "store/MsgData.h"
#include "store/WorkItem.h"
#include "store/WorkQueue.h"

class DbClock;

// Game-thread operations change memory and queue work items; none touches the file. The
// database thread loads memory at its start and applies the server's answers. Both take the
// lists' lock; screens that walk the lists use the try* readers and skip a refresh when the
// database thread holds it.
class GameDao {
public:
    static constexpr int kLevelCount = 302;  // index = level, 1 to 301 used
    static constexpr int kLastLevel = 301;
    static constexpr int kMaxStars = 3 * kLastLevel;
    // Bytes of a friend's or a sender's name, picture address or title from the server.
    static constexpr size_t kMaxEntryText = 512;
    static constexpr int kMaxFriends = 210;
    static constexpr int kMaxMails = 2000;

    // The process's object. The first call starts the database thread and returns once it has
    // loaded memory (or after a bounded wait).
    static GameDao* GetInstance();
    // A clean exit: one more cycle of the database thread, waited for at most 2 s.
    static void lastDatabaseStep();
    // An object of its own over the file at `dbPath`, without a thread: the tools and tests
    // drive a DbWorker on it.
    GameDao(DbClock& clock, const std::string& dbPath);
    GameDao(const GameDao&) = delete;
    GameDao& operator=(const GameDao&) = delete;

    // Values of the platform bridge, refreshed by the game thread; the database thread reads
    // the snapshot (never the bridge itself).
    struct Bridge {
        std::string deviceId;  // the 32 characters that key the sealing
        std::string nickName;  // the player's, hex-encoded as the bridge gives it
        std::string headImage;
    };
    static void setBridge(const Bridge& bridge);
    static Bridge bridge();
    // Set before the first GetInstance: the clocks of the process's object (the game clock).
    static void setClock(DbClock* clock);
    // The target score of a level (its first star), for levels without a stored best result.
    static void setTargetScore(std::function<int(int level)> targetScore);
    // The trade number of the last payment (from the bridge), for the purchase log.
    static void setTradeNumbers(std::function<std::string()> tradeNumber);
    // The localised guest and computer names: friends and senders called so are shown by id.
    static void setPlaceholderNames(const std::vector<std::string>& names);
    // The hex-encoded "ID:<id>" for an empty or placeholder name.
    static std::string shownName(const std::string& nickName, int32_t id);

    // True while the application is in the background; read by the database thread.
    static std::atomic<bool> backGround;
    // True while no level is being played: cleared when a board is made, set when it goes.
    static std::atomic<bool> levelScene;
    // Raised whenever a server list changed the friends: the level map redraws them.
    static std::atomic<int> updateLevel;

    // Set when a server confirmation says the account does not match this device's.
    std::atomic<bool> accountMismatch{false};
    // True while the database thread applies a server answer.
    std::atomic<bool> responseBusy{false};

    // The work ring.
    void pushData(WorkItem item);
    std::optional<WorkItem> getData() { return ring_.take(); }
    WorkQueue<WorkItem>& ring() { return ring_; }
    const std::string& dbPath() const { return dbPath_; }
    DbClock& clock() const { return clock_; }

    // The local-data reset: the preference values, then emptyDBdata.
    void emptyLocaldata();
    // Empties memory now and queues the clear of the tables behind the work already queued.
    void emptyDBdata();

    // Level records. getJustStar never migrates: for a level without a record it answers
    // the legacy star digit and leaves the record to getStar / getBestScore.
    int getJustStar(int level) const;
    int getStar(int level);
    int getBestScore(int level);
    int getLostTime(int level) const;
    int getTotalStars() const;
    // A copy of the record, as it is (no migration); the empty record outside 1..301.
    LevelMsg levelMsg(int level) const;
    // A played level; result -1 = lost, `extra` = the seconds it was played.
    void updateBestBattle(int level, int score, int stars, int result, int extra);
    // A best result merged from the server: stored as confirmed, never sent back.
    void updateBestBattle1(int level, int score, int stars, int result);
    void updateLevelBestRank(int level, int rank);
    std::string getLevelBestRank(int level) const;

    // Outbox logs.
    void insertBattle(BattleLogData log);
    void insertBuyprop(int price, int count, int payType, int propType);
    // Marks a special request of t7 as due.
    void insertTool();
    void insertGetFriend();
    void insertGetFriendMail();
    void insertGetMsg();

    // Friends.
    void insertFriend(const FriendData& f);
    void deleteFriend(int index);
    void updateFriendTime(const FriendData& f);
    void initFriendTime(FriendData& f) const;

    // Mail.
    void insertMsg(int sender, int receiver, int type, int state, int mailId,
                   const std::string& senderImage, const std::string& receiverImage,
                   const std::string& senderName, const std::string& receiverName);
    void insertMsg(const MsgData& m);
    void InsertAlSendMsg(int receiver, int type, int state, int time, bool persist);
    void insertMsgData(const MsgData& m);
    void deleteMsg(const MsgData& m);

    // Copies of the lists; the try* forms give up (false) while the database thread holds them.
    std::vector<FriendData> friends() const;
    std::vector<MsgData> inbox() const;
    std::vector<MsgData> sentList() const;
    bool tryFriends(std::vector<FriendData>& out) const;
    bool tryInbox(std::vector<MsgData>& out) const;

    // Sealing of best values with the device identifier, the level and the column.
    std::string encodeData(int level, const std::string& column, int value) const;
    std::string decodeData(const std::string& sealed, const std::string& levelText,
                           const std::string& column) const;
    // The device's local time as "%d-%02d-%02d %02d:%02d:%02d".
    std::string GetSysTime() const;

    // Database thread: loading at start and applying the server's answers.
    void InitLevelMsgData();
    void InitMsgListData();
    void InitFriendListData();
    void disposeResponseData(const std::string& text);
    // The next union id of a mail row; set by the database thread at its start.
    std::atomic<int32_t> msgUnionId{1};

private:
    struct Lists {
        std::array<LevelMsg, kLevelCount> mLevelMsg{};
        std::vector<FriendData> friends;
        std::vector<MsgData> inbox;
        std::vector<MsgData> sent;
        // (sender, type, mail id) of every reply written and maybe not uploaded yet: the server
        // delivers such a mail again until the reply reaches it.
        std::set<std::tuple<int32_t, int32_t, int32_t>> replies;
        int32_t totalStars = 0;
    };

    static bool validLevel(int level) { return level >= 1 && level <= kLastLevel; }
    // The record of a level, migrated from the legacy star digit first when it has none.
    LevelMsg& migrated(int level);
    void queueBestUpdate(const LevelMsg& m, const char* flagSet);
    void refreshOwnEntry(int level);
    void sortFriends();
    FriendData* findFriend(int32_t userId);
    // Queues a t12 row: sender, receiver, type, state, time, sender image (headImage), receiver
    // image (secondImage), sender name (nickName), receiver name (secondName), mail id, the
    // next union id and `flag`.
    void queueMail(const MsgData& row, int flag);
    static int32_t playerId();

    // disposeResponseData's lists, checked and converted from the answer.
    void applyFriendList(const std::vector<FriendData>& listed, const std::vector<MsgData>& sent);
    void applyMailList(const std::vector<MsgData>& mails);
    // Direct changes by the database thread: open, execute, close.
    void updateFlag(DbTable table, int64_t rowId, int flag);
    void deleteTblData(DbTable table, int64_t rowId);
    void updateToolFlag(const std::string& type);

    DbClock& clock_;
    const std::string dbPath_;
    WorkQueue<WorkItem> ring_;
    // Guards lists_; recursive because a response applies through the same operations that
    // the game thread calls.
    mutable std::recursive_mutex listsMutex_;
    Lists lists_;
};
