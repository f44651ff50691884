// Loading memory from the open database at the thread's start: level records, mail, friends.
#include <algorithm>
#include <map>

#include "store/CalendarDay.h"
#include "store/DBUtil.h"
#include "store/DbClock.h"
#include "store/DecimalText.h"
#include "store/GameDao.h"
#include "store/TUserDefault.h"

namespace {
using Row = std::map<std::string, std::string>;

// Fills the in-memory lists from the tables of the open database, reading rows as maps from column
// name to text. Level records must be loaded before friends, because the player's own entry takes
// its stars from the total computed there. Loading mail also tidies t12: old rows are deleted, and
// the others are sorted into today's sent list, pending replies and the inbox. A missing number
// column reads as 0 and a missing text column as empty, so an incomplete row does not stop the
// load.
int32_t column(const Row& row, const char* name) {
    auto it = row.find(name);
    return it == row.end() ? 0 : decimalOrZero(it->second);
}

std::string text(const Row& row, const char* name) {
    auto it = row.find(name);
    return it == row.end() ? std::string() : it->second;
}

// Decides which received mails return after a restart: a type 3 mail in state 0 does, one in state
// 1 does not. insertMsgData has no such test, so other mails can sit in the inbox until the next
// start.
bool keptInInbox(int32_t type, int32_t state) {
    return ((type == 1 || type == 3) && state == 0) || (type == 4 && state == 1);
}

std::string tableQuery(const char* columns, DbTable table) {
    return std::string("select ") + columns + " from " + tableName(table);
}
}  // namespace

void GameDao::InitLevelMsgData() {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    // Total and records are rebuilt together; keeping an old total would count the stars twice.
    lists_.totalStars = 0;
    lists_.mLevelMsg.fill(LevelMsg());
    for (const Row& row : DBUtil::searchData(tableQuery("f1 as levei_id,f2,f3,f4", DbTable::t4))) {
        // Kept as text because decodeData checks the sealed value against the level's text and the
        // column name.
        const std::string levelText = text(row, "levei_id");
        const int level = decimalOrZero(levelText);
        if (!validLevel(level)) continue;
        // A value that fails its check counts as 0.
        const int score = decimalOrZero(decodeData(text(row, "f2"), levelText, "f2"));
        const int stars = decimalOrZero(decodeData(text(row, "f3"), levelText, "f3"));
        LevelMsg& m = lists_.mLevelMsg[level];
        // A second row of a level replaces the first; the stars are counted once.
        if (m.loaded()) lists_.totalStars -= m.bestStars;
        m = LevelMsg{level, score, stars, column(row, "f4"), m.bestRank};
        lists_.totalStars += stars;
    }
    for (const Row& row : DBUtil::searchData(tableQuery("f1,f2", DbTable::t6))) {
        const int level = column(row, "f1");
        // The rank is stored even for a level without a t4 row, and migrated preserves it later.
        if (validLevel(level)) lists_.mLevelMsg[level].bestRank = column(row, "f2");
    }
}

void GameDao::InitMsgListData() {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    lists_.inbox.clear();
    lists_.sent.clear();
    lists_.replies.clear();
    // Age is measured in calendar days of the game clock, the same clock that insertMsg and
    // insertMsgData stamp on rows.
    const int64_t today = calendarDay(clock_.gameTime());
    const int32_t me = playerId();
    const std::string remove =
        std::string("delete from ") + tableName(DbTable::t12) + " where id=?";
    for (const Row& row :
         DBUtil::searchData(tableQuery("id,f1,f2,f3,f4,f5,f6,f8,f10,flag", DbTable::t12))) {
        const int64_t day = calendarDay(column(row, "f5"));
        const int32_t type = column(row, "f3"), state = column(row, "f4");
        // Age is tested before anything else, so a row four days old goes even if it was never
        // uploaded. With today as day 100, day 96 is deleted and day 97 stays.
        if (today - day >= 4) {
            DBUtil::deleteData(remove, {int64_t{column(row, "id")}});
        } else if (column(row, "f1") == me) {
            // Own mails of today rebuild the sent list. They are passed without persist because
            // their row is already in t12, and persisting would queue a second one. An older own
            // mail with flag 0 is not loaded, but its row stays for the upload.
            if (day == today) {
                InsertAlSendMsg(column(row, "f2"), type, state, column(row, "f5"), false);
            } else if (column(row, "flag") == 1) {
                // Sent on an earlier day and confirmed: no daily limit needs it any more.
                DBUtil::deleteData(remove, {int64_t{column(row, "id")}});
            }
        } else if (column(row, "flag") == 0 && column(row, "f10") > 0) {
            // Received mails are stored with flag 1, so flag 0 with a mail id marks a reply that
            // still waits for its upload. Remembering it lets insertMsgData refuse the same mail
            // when the server delivers it again.
            lists_.replies.insert({column(row, "f1"), type, column(row, "f10")});
        } else if (lists_.inbox.size() < static_cast<size_t>(kMaxMails) &&
                   keptInInbox(type, state)) {
            MsgData m;
            m.fromId = column(row, "f1");
            m.type = type;
            m.state = state;
            m.headImage = text(row, "f6");
            m.nickName = text(row, "f8");
            m.mailId = column(row, "f10");
            lists_.inbox.push_back(m);
        }
    }
}

// Appends to the list without clearing it first. When ids repeat the first one wins, unlike level
// rows, where the last one does.
void GameDao::InitFriendListData() {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    const int32_t me = playerId();
    for (const Row& row :
         DBUtil::searchData(tableQuery("f1,f2,f3,f4,f5,f6,f7,f8,f10,f11", DbTable::t11))) {
        // Further rows stay in t11 but are not loaded.
        if (lists_.friends.size() >= static_cast<size_t>(kMaxFriends)) break;
        FriendData f;
        f.userId = column(row, "f1");
        if (findFriend(f.userId)) continue;
        // A damaged row must not put a friend off the map.
        f.bestLevel = std::clamp(column(row, "f2"), 1, kLastLevel);
        f.nickName = text(row, "f3");
        f.headImage = text(row, "f4");
        f.starTotal = column(row, "f5");
        f.honor = text(row, "f6");
        f.surpass = text(row, "f7");
        f.type = column(row, "f8");
        f.getTime = column(row, "f10");
        f.sendTime = column(row, "f11");
        if (f.userId == me) {
            // The player's level and stars come from the live values, since the stored row may lag
            // behind them.
            f.bestLevel = TUserDefault::GetInstance()->readShared(prefs::kLevel);
            f.starTotal = lists_.totalStars;
        }
        // Added directly: insertFriend would queue a statement for a row that was just read.
        lists_.friends.push_back(f);
    }
    sortFriends();
}
