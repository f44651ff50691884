// Level records: best results with their migration from the legacy star string, lost attempts,
// best ranks, and the logs of played levels and purchases.
#include <functional>

#include "engine/base/Log.h"
#include "net/Util.h"
#include "store/BuypropLogData.h"
#include "store/DbClock.h"
#include "store/GameDao.h"
#include "store/TUserDefault.h"

namespace {
// Answers and changes the level records in memory and queues the rows behind them, along with the
// logs and special requests. getStar, getBestScore and both battle updates go through migrated,
// which creates a missing record and queues its t4 insert ahead of later updates. An improved
// result of a played level also raises the star total and refreshes the player's own friend entry.
// The two functions held here serve the whole process; without them the target score is 0 and the
// trade number "0000".
std::function<int(int)> targetScore_;
std::function<std::string()> tradeNumber_;

// The best score a level with `stars` legacy stars must have had: what its stars ask for at
// least, from the target score t (x = 2.23 t stands for a full bar).
int migratedScore(int stars, int t) {
    // The casts drop fractions. With t = 1000, x is 2230: three stars give 2007, two give 1404 and
    // one gives 1000.
    const int x = static_cast<int>(t * 2.23);
    switch (stars) {
        case 3:
            return static_cast<int>(x * 0.9);
        case 2:
            return static_cast<int>(x * 0.63);
        case 1:
            return t;
        default:
            return 0;
    }
}

TUserDefault* prefsStore() {
    return TUserDefault::GetInstance();
}
}  // namespace

void GameDao::setTargetScore(std::function<int(int)> targetScore) {
    targetScore_ = std::move(targetScore);
}

void GameDao::setTradeNumbers(std::function<std::string()> tradeNumber) {
    tradeNumber_ = std::move(tradeNumber);
}

// The caller has checked the level and holds listsMutex_. The reference points into lists_, so it
// must not be used after the lock is released.
LevelMsg& GameDao::migrated(int level) {
    LevelMsg& m = lists_.mLevelMsg[level];
    if (m.loaded()) return m;
    const int stars = prefsStore()->getStar(level);
    const int score = migratedScore(stars, targetScore_ ? targetScore_(level) : 0);
    // bestRank is carried over because updateLevelBestRank and the load of t6 can set it before
    // the level has a record.
    m = LevelMsg{level, score, stars, 0, m.bestRank};
    // Counted here once: a loaded record returns above, so its stars are not added again.
    lists_.totalStars += stars;
    eng::log("insert starDb");
    // The row starts with flag 1, the value a confirmed upload leaves, so a migrated result is not
    // marked for sending. Score and stars are sealed under their own column names; level and lost
    // count are stored plain.
    pushData(WorkItem::make(DbTable::t4, WorkKind::Insert, " (f1,f2,f3,f4,flag) values (?,?,?,?,1)",
                            {int64_t{level}, encodeData(level, "f2", score),
                             encodeData(level, "f3", stars), int64_t{0}}));
    return m;
}

int GameDao::getJustStar(int level) const {
    if (!validLevel(level)) return 0;
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    const LevelMsg& m = lists_.mLevelMsg[level];
    // Stars answered from the preferences are not yet part of totalStars; migrated adds them.
    return m.loaded() ? m.bestStars : prefsStore()->getStar(level);
}

int GameDao::getStar(int level) {
    if (!validLevel(level)) return 0;
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    return migrated(level).bestStars;
}

int GameDao::getBestScore(int level) {
    if (!validLevel(level)) return 0;
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    return migrated(level).bestScore;
}

int GameDao::getLostTime(int level) const {
    if (!validLevel(level)) return 0;
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    return lists_.mLevelMsg[level].lostTime;
}

int GameDao::getTotalStars() const {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    return lists_.totalStars;
}

LevelMsg GameDao::levelMsg(int level) const {
    if (!validLevel(level)) return LevelMsg();
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    return lists_.mLevelMsg[level];
}

// `flagSet` is spliced into the statement, so it must be empty or a fragment that starts with a
// comma. An empty one leaves the flag as it is, and an upload already due stays due. The update
// needs an existing row, which is why callers run migrated first.
void GameDao::queueBestUpdate(const LevelMsg& m, const char* flagSet) {
    pushData(WorkItem::make(
        DbTable::t4, WorkKind::Update, std::string(" set f2=?,f3=?,f4=?") + flagSet + " where f1=?",
        {encodeData(m.level, "f2", m.bestScore), encodeData(m.level, "f3", m.bestStars),
         int64_t{m.lostTime}, int64_t{m.level}}));
}

// Improves the record when the result beats it in score and stars; true when it did.
static bool improveBest(LevelMsg& m, int32_t& totalStars, int score, int stars) {
    // Neither value may fall, and a tie in both passes. Against a held 5000 points with 2 stars,
    // 6000 with 1 star changes nothing, while 5000 with 2 stars returns true.
    if (score < m.bestScore || stars < m.bestStars) return false;
    // Adds the difference, so it must run before bestStars is overwritten. Going from 1 star to 3
    // adds 2.
    totalStars += stars - m.bestStars;
    m.bestStars = stars;
    m.bestScore = score;
    return true;
}

void GameDao::updateBestBattle(int level, int score, int stars, int result, int extra) {
    if (!validLevel(level)) return;
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    LevelMsg& m = migrated(level);
    bool improved = false;
    if (result == -1) {
        // `extra` is the attempt's playing time: one given up within 40 s does not count.
        if (extra > 40) ++m.lostTime;
    } else {
        improved = improveBest(m, lists_.totalStars, score, stars);
        // A win ends the run of losses even when it does not improve the record.
        m.lostTime = 0;
    }
    // An improvement sets the flag to 0, which marks the row for upload. A loss or a weaker win
    // just saves the lost count.
    queueBestUpdate(m, improved ? ",flag=0" : "");
    if (improved) refreshOwnEntry(level);
}

// Differs from updateBestBattle in its side effects: a loss counts whatever its length, a win
// keeps lostTime, and the own friend entry is not refreshed.
void GameDao::updateBestBattle1(int level, int score, int stars, int result) {
    if (!validLevel(level)) return;
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    LevelMsg& m = migrated(level);
    if (result == -1) {
        ++m.lostTime;
    } else {
        improveBest(m, lists_.totalStars, score, stars);
    }
    queueBestUpdate(m, ",flag=1");
}

// Rebuilds the player's friend entry after an improved result. The caller holds listsMutex_ and
// has already updated totalStars.
void GameDao::refreshOwnEntry(int level) {
    const int32_t me = playerId();
    // Without an account the player has no entry among the friends.
    if (me <= 0) return;
    FriendData own;
    if (FriendData* held = findFriend(me)) {
        // Starting from a copy of the held entry keeps its honor, surpass and type; a new entry
        // gets name and picture from the bridge.
        own = *held;
    } else {
        Bridge b = bridge();
        own.userId = me;
        own.nickName = b.nickName;
        own.headImage = b.headImage;
    }
    const int top = prefsStore()->getIntegerForKey(prefs::kLevel);
    // With top 12, an improved level 5 keeps 12 and level 12 gives 13. From level 300 on the
    // stored value is used unchanged.
    own.bestLevel = level < top || level >= 300 ? top : level + 1;
    own.starTotal = lists_.totalStars;
    insertFriend(own);
    // The new total may move the player past others, and insertFriend leaves positions alone.
    sortFriends();
}

// Does not migrate the level, so a rank can be held before there is a best result. The BestRank
// kind carries no SQL text here, just level and rank in that order.
void GameDao::updateLevelBestRank(int level, int rank) {
    if (!validLevel(level)) return;
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    lists_.mLevelMsg[level].bestRank = rank;
    WorkItem item;
    item.table = DbTable::t6;
    item.kind = WorkKind::BestRank;
    item.values = {int64_t{level}, int64_t{rank}};
    pushData(std::move(item));
}

std::string GameDao::getLevelBestRank(int level) const {
    if (!validLevel(level)) return "0";
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    return std::to_string(lists_.mLevelMsg[level].bestRank);
}

// Replaces the caller's losttime with the current count. Called after updateBestBattle for a won
// level it logs 0, because the win has reset the count. The row waits with flag 0 until the
// "battle" answer deletes it.
void GameDao::insertBattle(BattleLogData log) {
    log.losttime = getLostTime(log.levelId);
    pushData(WorkItem::make(
        DbTable::t13, WorkKind::Insert, " (f1,f2,f3,flag) values (?,?,?,0)",
        {log.getLevelLog(clock_.deviceTime()), log.getToolLog(), log.getTargetLog()}));
}

void GameDao::insertBuyprop(int price, int count, int payType, int propType) {
    TUserDefault* prefs = prefsStore();
    BuypropLogData log;
    log.levelId = prefs->getIntegerForKey(prefs::kSelectLevel);
    log.gold = prefs->getIntegerForKey(prefs::kCoins);
    log.losttime = getLostTime(log.levelId);
    log.price = price;
    log.count = count;
    log.payType = payType;
    log.propType = propType;
    // A payType of 0 logs "0000" even when a trade number function is set.
    log.outTradeNo = payType != 0 && tradeNumber_ ? tradeNumber_() : "0000";
    pushData(WorkItem::make(DbTable::t14, WorkKind::Insert, " (f1,f2,flag) values (?,?,0)",
                            {log.getLevelLog(clock_.deviceTime()), log.getBuyLog()}));
}

// Setting flag 0 makes the request due, and updateToolFlag puts it back to 1 when the answer
// arrives. It is an update, so it has no effect unless t7 already holds a row of that name.
static WorkItem specialDue(const char* type) {
    return WorkItem::make(DbTable::t7, WorkKind::Update, " set flag=0 where f1=?",
                          {std::string(type)});
}

void GameDao::insertTool() {
    pushData(specialDue("tool"));
}

void GameDao::insertGetFriend() {
    pushData(specialDue("getfriend"));
}

void GameDao::insertGetFriendMail() {
    pushData(specialDue("getfriend_mail"));
}

void GameDao::insertGetMsg() {
    pushData(specialDue("getmsg"));
}
