// The local database object: the process's instance, the bridge snapshot, the work ring, the
// reset, the sealing and the list readers.
#include "store/GameDao.h"

#include <algorithm>
#include <ctime>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "net/Util.h"
#include "store/DBUtil.h"
#include "store/DbClock.h"
#include "store/DbThread.h"
#include "store/TUserDefault.h"

// Holds the local database object of the process and carries data between the game thread and the
// database thread. Changes are queued as work items and written by a later cycle, while readers
// get copies of the lists made under their mutex. The bridge and the placeholder names have a
// separate mutex, and stored values are sealed and checked with the device identifier from that
// bridge.
std::atomic<bool> GameDao::backGround{false};
// Starts as true, so the mail check may post before any scene has set it.
std::atomic<bool> GameDao::levelScene{true};
std::atomic<int> GameDao::updateLevel{0};

namespace {
// Set by the game thread, read by the database thread; never destroyed, since that thread may
// still run while the process exits.
struct Shared {
    std::mutex mutex;
    GameDao::Bridge bridge;
    std::vector<std::string> placeholders;  // hex-encoded
};

Shared& shared() {
    static Shared* values = new Shared();
    return *values;
}
// Null stands for the machine's clocks.
DbClock* processClock_ = nullptr;
}  // namespace

// The static initialiser runs once, and a call from another thread waits for it. It includes
// DbThread::start(), so the first call can block for as long as that waits for the lists to load.
GameDao* GameDao::GetInstance() {
    static GameDao* instance = [] {
        // A path set beforehand is kept.
        if (DBUtil::dbPath.empty()) {
            DBUtil::dbPath = eng::FileUtils::getInstance()->getWritablePath() + "game.db";
        }
        // Lives for the process, like its thread.
        auto* dao =
            new GameDao(processClock_ ? *processClock_ : *DbClock::system(), DBUtil::dbPath);
        DbThread::start(*dao);
        return dao;
    }();
    return instance;
}

void GameDao::lastDatabaseStep() {
    DbThread::finish();
}

GameDao::GameDao(DbClock& clock, const std::string& dbPath) : clock_(clock), dbPath_(dbPath) {}

void GameDao::setBridge(const Bridge& bridge) {
    std::lock_guard<std::mutex> lock(shared().mutex);
    shared().bridge = bridge;
}

GameDao::Bridge GameDao::bridge() {
    std::lock_guard<std::mutex> lock(shared().mutex);
    return shared().bridge;
}

void GameDao::setPlaceholderNames(const std::vector<std::string>& names) {
    std::vector<std::string> encoded;
    // Encoded like the stored nicknames, so that shownName() can compare directly; done before
    // locking to hold the mutex only for the assignment.
    for (const std::string& n : names) encoded.push_back(Util::EnCodeNickName(n));
    std::lock_guard<std::mutex> lock(shared().mutex);
    shared().placeholders = encoded;
}

// An empty or placeholder name is replaced by the encoded form of "ID:" and the number, "ID:42"
// for id 42, so the result is encoded either way.
std::string GameDao::shownName(const std::string& nickName, int32_t id) {
    bool placeholder = nickName.empty();
    {
        std::lock_guard<std::mutex> lock(shared().mutex);
        const auto& names = shared().placeholders;
        placeholder = placeholder || std::find(names.begin(), names.end(), nickName) != names.end();
    }
    return placeholder ? Util::EnCodeNickName("ID:" + std::to_string(id)) : nickName;
}

// Takes effect only before the first GetInstance(), which picks the clock once.
void GameDao::setClock(DbClock* clock) {
    processClock_ = clock;
}

void GameDao::pushData(WorkItem item) {
    ring_.push(std::move(item));
}

void GameDao::emptyLocaldata() {
    TUserDefault::GetInstance()->emptyLocalValues();
    emptyDBdata();
}

// Memory is empty on return, but the tables are emptied only when the database thread carries out
// the queued item.
void GameDao::emptyDBdata() {
    {
        // The inner scope releases the lists before the preferences and the ring are used.
        std::lock_guard<std::recursive_mutex> lock(listsMutex_);
        lists_ = Lists();
    }
    eng::log("Empty DB");
    TUserDefault::GetInstance()->setStarString("");
    WorkItem clear;
    clear.kind = WorkKind::Clear;
    pushData(std::move(clear));
}

int32_t GameDao::playerId() {
    return TUserDefault::GetInstance()->readShared(prefs::kAccountId);
}

// For level 7, column "f2" and value 1500 the device identifier is followed by "0007f21500" before
// sealing. decodeData() needs the same three parts to get the value back.
std::string GameDao::encodeData(int level, const std::string& column, int value) const {
    char levelText[16];
    snprintf(levelText, sizeof levelText, "%04d", level);
    return Util::enData(bridge().deviceId + levelText + column + std::to_string(value));
}

std::string GameDao::decodeData(const std::string& sealed, const std::string& levelText,
                                const std::string& column) const {
    std::string plain = Util::deData(sealed);
    // The stored level has no leading zeros: "7" becomes "0007", matching the %04d of
    // encodeData().
    std::string padded =
        levelText.size() < 4 ? std::string(4 - levelText.size(), '0') + levelText : levelText;
    // The device identifier (32 characters), the level (4) and the column (2) lead the value.
    std::string prefix = bridge().deviceId + padded + column;
    // The text must be strictly longer than the prefix, so a sealed text without a value also ends
    // in "0".
    if (plain.size() > prefix.size() && plain.compare(0, prefix.size(), prefix) == 0) {
        return plain.substr(prefix.size());
    }
    eng::log("invalid value");
    return "0";
}

std::string GameDao::GetSysTime() const {
    time_t t = static_cast<time_t>(clock_.deviceTime());
    struct tm local {};
    // Fills the local struct, so calls from different threads share no buffer.
    localtime_r(&t, &local);
    char text[80];
    snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
             local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// Returns a copy, so the caller may go on using it after the lock is released.
std::vector<FriendData> GameDao::friends() const {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    return lists_.friends;
}

std::vector<MsgData> GameDao::inbox() const {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    return lists_.inbox;
}

std::vector<MsgData> GameDao::sentList() const {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    return lists_.sent;
}

// For callers that must not wait: when another thread holds the lists or an answer is being worked
// in, it returns false at once and leaves out unchanged.
bool GameDao::tryFriends(std::vector<FriendData>& out) const {
    std::unique_lock<std::recursive_mutex> lock(listsMutex_, std::try_to_lock);
    if (!lock.owns_lock() || responseBusy) return false;
    out = lists_.friends;
    return true;
}

bool GameDao::tryInbox(std::vector<MsgData>& out) const {
    std::unique_lock<std::recursive_mutex> lock(listsMutex_, std::try_to_lock);
    if (!lock.owns_lock() || responseBusy) return false;
    out = lists_.inbox;
    return true;
}
