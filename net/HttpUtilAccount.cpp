// The login sync: fetch the account, merge it with the device's progress, post it, apply it;
// and the prop record the database thread uploads.
#include <rapidjson/document.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "net/HttpUtil.h"
#include "net/JsonRead.h"
#include "net/NetHooks.h"
#include "net/StringUtil.h"
#include "platform/clock/DeviceClock.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace prefs::account;

namespace {

// Brings device and account progress together at login. GetAccountData marks the sync as running
// and fetches the account; the answer fills record_ and mLevelData and reports 2, or -2 on
// failure. mergeData combines both sides and posts the result, whose answer reports 4 or -4.
// postAccountDataSuc then writes the record to the preferences and the level database and ends the
// sync. Between logins postToolData uploads the props from the preferences, and refreshes record_
// when no sync runs.
const char kAcc[] = "/gamecenter/backoffice/GameApi/acc.do?en=1";
// mLevelData has 302 slots, so levels 1 to 301 index it directly and slot 0 belongs to no level.
constexpr int kTopLevel = 301;

// Ties a record field to its preference key, so loops can copy between record, keys and answer.
// Rows with a null member are skipped when the answer is read and keep their value unless set
// separately.
struct RecordField {
    int32_t GameBaseData::*field;
    int key;
    const char* member;  // of the "getacc" answer; nullptr: not sent there
};

// The record's fields with the keys they mirror.
const RecordField kRecord[] = {
    {&GameBaseData::accountId, kUserId, nullptr},
    {&GameBaseData::bestlevel, kBestLevel, "bestlevel"},
    {&GameBaseData::payNum, kPayNum, nullptr},
    {&GameBaseData::btype, kBtype, nullptr},
    {&GameBaseData::btime, kBtime, nullptr},
    {&GameBaseData::gold, kGold, "gold"},
    {&GameBaseData::hammer, kHammer, "hammer"},
    {&GameBaseData::magicbar, kMagicbar, "magicbar"},
    {&GameBaseData::addstep, kAddstep, "addstep"},
    {&GameBaseData::supermagic, kSupermagic, "supermagic"},
    {&GameBaseData::addtime, kAddtime, "addtime"},
    {&GameBaseData::flush, kFlush, "flush"},
    {&GameBaseData::powerbottle1, kPowerBottle1, "powerbottle1"},
    {&GameBaseData::powerbottle5, kPowerBottle5, "powerbottle5"},
    {&GameBaseData::powerbottle30, kPowerBottle30, "powerbottle30"},
    {&GameBaseData::powernum, kPowerNum, "powernum"},
    {&GameBaseData::toolswap, kToolswap, "toolswap"},
    {&GameBaseData::sliver, kSliver, "sliver"},
    {&GameBaseData::powerUpdateTime, kPowerTime, nullptr},
    {&GameBaseData::qcount, kQcount, "qcount"},
    {&GameBaseData::qtime, kQtime, "qtime"},
    {&GameBaseData::qftime, kQftime, "qftime"},
    {&GameBaseData::giftsToday, kGiftsToday, nullptr},
    {&GameBaseData::lastGift, kLastGift, nullptr},
};

// Callers use the result without a null check, so a key added to kLocalKeys or kApplyKeys needs a
// row in kRecord.
int32_t GameBaseData::*fieldOfKey(int key) {
    for (const RecordField& r : kRecord) {
        if (r.key == key) return r.field;
    }
    return nullptr;
}

// The keys a merge with a fresh account takes from the device (power time stays the server's).
const int kLocalKeys[] = {kBestLevel, kAddstep,    kAddtime,      kFlush,        kGold,
                          kHammer,    kMagicbar,   kSupermagic,   kPowerBottle5, kPowerBottle30,
                          kUserId,    kPowerNum,   kSliver,       kQcount,       kQtime,
                          kQftime,    kToolswap,   kPowerBottle1, kPayNum,       kBtype,
                          kBtime,     kGiftsToday, kLastGift};
// The order in which an accepted merge becomes the local progress.
const int kApplyKeys[] = {kBestLevel, kAddstep,  kAddtime,    kFlush,        kGold,
                          kHammer,    kMagicbar, kSupermagic, kPowerBottle5, kPowerBottle30,
                          kUserId,    kPowerNum, kPowerTime,  kSliver,       kQcount,
                          kQtime,     kQftime,   kToolswap,   kPowerBottle1, kPayNum,
                          kBtype,     kBtime};

// "level|stars|score;" entries into the per-level results.
void readBest(const std::string& text, HttpUtil::LevelData* levels) {
    for (const std::string& entry : StringUtil::split(text, ';')) {
        std::vector<std::string> parts = StringUtil::split(entry, '|');
        int32_t level = 0, stars = 0, score = 0;
        // An entry with the wrong number of parts, a non-number or a level outside 1 to 301 is
        // skipped, and the rest are still read.
        if (parts.size() != 3 || !json::parseInt32(parts[0], level) ||
            !json::parseInt32(parts[1], stars) || !json::parseInt32(parts[2], score) || level < 1 ||
            level > kTopLevel) {
            continue;
        }
        // The text has stars before score, the struct score before stars: "12|3|4500" becomes {12,
        // 4500, 3}. A repeated level keeps its last entry.
        levels[level] = {level, score, stars};
    }
}

}  // namespace

void HttpUtil::GetAccountData() {
    for (int i = 0; i < kLevelSlots; ++i) mLevelData[i].level = i;
    {
        std::lock_guard<std::mutex> lock(recordMutex_);
        record_.accountId = 0;
        // Raised before the request goes out, so a prop upload on the database thread can't
        // overwrite the record during the sync.
        syncRunning_ = true;
    }
    send({"getacc", Server::Account, kAcc}, {}, &HttpUtil::onHttpRequestCompletedGetAccount);
}

void HttpUtil::onHttpRequestCompletedGetAccount(const eng::HttpResponse& response) {
    std::string text = checkData(&response);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    std::string code;
    // An integer "gold" is the test for a real account answer; an "errorCode" may be absent or
    // "000".
    int32_t gold = 0;
    // An error answer is no answer: it must never zero the coins.
    if (text.empty() || !doc.IsObject() || !json::readInt(doc, "gold", gold) ||
        (json::readText(doc, "errorCode", code) && code != "000")) {
        std::lock_guard<std::mutex> lock(recordMutex_);
        syncRunning_ = false;
        // Runs with recordMutex_ held, here and at the other calls, so nothing it calls on this
        // thread may take that lock.
        setLoginRes(-2);
        return;
    }
    std::lock_guard<std::mutex> lock(recordMutex_);
    for (const RecordField& r : kRecord) {
        if (!r.member) continue;
        int32_t v = 0;
        // A missing member counts as 0, so no value of an earlier fetch stays behind.
        record_.*r.field = json::readInt(doc, r.member, v) ? v : 0;
    }
    // Starts at 1 for an answer without the member; the clamp turns 0 into 1 and 450 into 301.
    int32_t best = 1;
    json::readInt(doc, "bestlevel", best);
    // The level loops run to the top level, never past it.
    record_.bestlevel = std::clamp(best, 1, kTopLevel);
    std::string powerTime;
    int32_t t = 0;
    if (json::readText(doc, "powerUpdateTime", powerTime) && json::parseInt32(powerTime, t)) {
        record_.powerUpdateTime = t;
        // powernum was filled by the loop above, so this step has to come after it.
        if (t == 0 && record_.powernum == 0) {
            // An account that never had power starts full.
            record_.powernum = TUserDefault::DEFAULT_POWER_NUM;
            // Takes sessionMutex_ while recordMutex_ is held; taking the two in the opposite order
            // elsewhere could deadlock.
            int64_t server = serverTime();
            // serverTime() is -1 until an answer has carried a time; the game clock stands in
            // then.
            record_.powerUpdateTime = int32_t(server >= 0 ? server : gameClock());
        }
    }
    std::string userdata;
    if (json::readText(doc, "userdata", userdata)) record_.praseUserData(userdata);
    std::string bestText;
    if (json::readText(doc, "best", bestText)) readBest(bestText, mLevelData);
    setLoginRes(2);
}

// Compares the preferences with the state of an unplayed device: 10 gold, no props, best level 1,
// one kPowerBottle5 and no kPowerBottle30. A single difference, such as 12 gold, counts as
// progress.
bool HttpUtil::localHasData() {
    if (store_->getIntegerForKey(kGold) != 10) return true;
    // Walks the keys by number, so a key numbered between kHammer and kFlush is part of the check.
    for (int key = kHammer; key <= kFlush; ++key) {
        if (store_->getIntegerForKey(key) != 0) return true;
    }
    return store_->getIntegerForKey(kBestLevel) != 1 ||
           store_->getIntegerForKey(kPowerBottle5) != 1 ||
           store_->getIntegerForKey(kPowerBottle30) != 0;
}

// Compares the record with a new account, which has one of each prop where an unplayed device has
// none. The two checks therefore can't share their values.
bool HttpUtil::accountHasData() {
    std::lock_guard<std::mutex> lock(recordMutex_);
    const GameBaseData& r = record_;
    bool fresh = r.gold == 10 && r.hammer == 1 && r.magicbar == 1 && r.addstep == 1 &&
                 r.supermagic == 1 && r.addtime == 1 && r.flush == 1 && r.powerbottle30 == 0 &&
                 r.powerbottle5 == 1 && r.bestlevel == 1;
    return !fresh;
}

void HttpUtil::mergeData() {
    // The loops below run while i < L, so the limit of 302 lets them reach level 301 and stay
    // inside mLevelData.
    int32_t L = std::clamp(store_->getIntegerForKey(kBestLevel), 1, kTopLevel + 1);
    bool local = localHasData();
    // Asked before the lock below, because accountHasData takes recordMutex_ itself, and before
    // the reset, because props set to 0 would no longer look like a new account.
    bool fresh = !accountHasData();
    {
        std::lock_guard<std::mutex> lock(recordMutex_);
        GameBaseData& r = record_;
        if (fresh) {
            // A new account's starting props give way to the device's starting values, so the
            // merge doesn't hand them out as extras.
            r.gold = 10;
            r.hammer = r.magicbar = r.addstep = r.supermagic = r.addtime = r.flush = 0;
            r.powerbottle30 = 0;
            r.powerbottle5 = 1;
            r.bestlevel = 1;
            r.powerbottle1 = 0;
            r.toolswap = 0;
        }
        if (local && fresh) {
            // With nothing on the account, the device's values replace the record's as they are.
            for (int key : kLocalKeys) r.*fieldOfKey(key) = store_->getIntegerForKey(key);
            // Rebuilds `userdata` from the payment fields just copied, since postAccountData sends
            // that text.
            r.getUserData();
            for (int i = 1; i < L; ++i) {
                mLevelData[i] = {i, dao()->getBestScore(i), dao()->getJustStar(i)};
            }
        } else if (local) {
            // Both sides have progress: gold and props stay the account's, while the best level
            // and the level results take the larger value.
            r.bestlevel = std::max(r.bestlevel, L);
            r.accountId = store_->getIntegerForKey(kUserId);
            for (int i = 1; i < L; ++i) {
                // Score and stars are compared separately: 5000 with 2 stars and 4200 with 3 stars
                // merge to 5000 with 3.
                mLevelData[i].score = std::max(mLevelData[i].score, dao()->getBestScore(i));
                mLevelData[i].stars = std::max(mLevelData[i].stars, dao()->getJustStar(i));
            }
        }
    }
    int32_t now = int32_t(deviceClock()->now());
    if (!local && fresh) {
        // Neither side has progress, so this is a new player: the pack is offered and unlimited
        // power starts now.
        store_->setIfFirstLogin(true);
        store_->setIntegerForKey(kNewPlayerPack, 1);
        store_->setIntegerForKey(kUnlimitedPowerStart, int32_t(gameClock()));
    } else if (fresh) {
        store_->setIfFirstLogin(true);
    } else {
        // An account with progress is no new player, even on an empty device, so the values set
        // for new players are cleared.
        store_->setIntegerForKey(kUnlimitedPowerStart, 0);
        store_->setIntegerForKey(kNewPlayerPack, 0);
        store_->setIntegerForKeyT(kRateTime, now);
        store_->setIntegerForKeyT(kRateSettled, 1);
    }
    postAccountData();
}

void HttpUtil::postAccountData() {
    GameBaseData r;
    {
        std::lock_guard<std::mutex> lock(recordMutex_);
        record_.accountId = store_->getIntegerForKey(kUserId);
        // The request is built from this copy, so the lock isn't held while it is put together and
        // sent.
        r = record_;
    }
    // "f11" and "f12" are missing here because they are texts from the device profile, added
    // below.
    static const std::pair<const char*, int32_t GameBaseData::*> kFields[] = {
        {"f1", &GameBaseData::gold},          {"f2", &GameBaseData::hammer},
        {"f3", &GameBaseData::magicbar},      {"f4", &GameBaseData::addstep},
        {"f5", &GameBaseData::supermagic},    {"f6", &GameBaseData::addtime},
        {"f7", &GameBaseData::flush},         {"f8", &GameBaseData::bestlevel},
        {"f9", &GameBaseData::powerbottle5},  {"f10", &GameBaseData::powerbottle30},
        {"f13", &GameBaseData::powernum},     {"f14", &GameBaseData::sliver},
        {"f15", &GameBaseData::qcount},       {"f16", &GameBaseData::qtime},
        {"f17", &GameBaseData::qftime},       {"f18", &GameBaseData::toolswap},
        {"f19", &GameBaseData::powerbottle1},
    };
    DeviceProfile d = NetHooks::device ? NetHooks::device() : DeviceProfile{};
    Fields f = {{"userId", std::to_string(r.accountId)},
                {"f11", d.headImageUrl},
                {"f12", d.nickName},
                {"userdata", r.userdata}};
    for (const auto& [name, field] : kFields) f[name] = std::to_string(r.*field);
    // Sends the levels below bestlevel; a bestlevel of 5 sends L1 to L4.
    for (int i = 1; i < r.bestlevel && i < kLevelSlots; ++i) {
        // Score and stars share one number: 4500 with 3 stars is sent as 45003. The 64-bit product
        // keeps a large score from overflowing.
        f["L" + std::to_string(i)] =
            std::to_string(int64_t(mLevelData[i].score) * 10 + mLevelData[i].stars);
    }
    send({"postacc", Server::Account, kAcc}, std::move(f),
         &HttpUtil::onHttpRequestCompletedPostAccount);
}

void HttpUtil::onHttpRequestCompletedPostAccount(const eng::HttpResponse& response) {
    std::string text = checkData(&response);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    std::string userId;
    int32_t id = 0;
    std::lock_guard<std::mutex> lock(recordMutex_);
    // A text from checkData has already parsed as an object, so an empty text is the one case to
    // rule out before reading members.
    if (text.empty() || !json::readText(doc, "userId", userId) || !json::parseInt32(userId, id)) {
        // A failed post ends the sync here; after a good one the flag stays up until
        // postAccountDataSuc has taken the record.
        syncRunning_ = false;
        setLoginRes(-4);
        return;
    }
    record_.accountId = id;
    setLoginRes(4);
}

void HttpUtil::postAccountDataSuc() {
    GameBaseData r;
    {
        std::lock_guard<std::mutex> lock(recordMutex_);
        // Copy and flag change under one lock. From then on a prop upload may refresh record_, so
        // the writes below use the copy.
        r = record_;
        syncRunning_ = false;
    }
    // Values from the server: written without queueing a prop upload.
    for (int key : kApplyKeys) store_->setIntegerForKeyT(key, r.*fieldOfKey(key));
    store_->setIntegerForKeyT(kNextStarReward, 0);
    // The gift fields are not in kApplyKeys and are written on their own.
    store_->setIntegerForKeyT(kLastGift, r.lastGift);
    store_->setIntegerForKeyT(kGiftsToday, r.giftsToday);
    GameDao* db = dao();
    // Emptied first, so levels the merged record doesn't cover leave no old results behind.
    db->emptyDBdata();
    for (int i = 1; i < r.bestlevel && i < kLevelSlots; ++i) {
        db->updateBestBattle1(i, mLevelData[i].score, mLevelData[i].stars, 1);
    }
}

// Builds a separate record from the preferences and touches no shared record, so it needs no
// recordMutex_.
GameBaseData HttpUtil::recordFromKeys() const {
    GameBaseData r;
    for (const RecordField& f : kRecord) r.*f.field = store_->getIntegerForKey(f.key);
    r.getUserData();
    return r;
}

void HttpUtil::postToolData() {
    GameBaseData built = recordFromKeys();
    {
        // While a login sync runs the record belongs to it; the upload sends its own.
        std::lock_guard<std::mutex> lock(recordMutex_);
        // copy() leaves the record's two gift fields as they were.
        if (!syncRunning_) record_.copy(built);
    }
    Fields f = keyFields(true);
    f["userId"] = std::to_string(built.accountId);
    f["userdata"] = built.userdata;
    // The answer goes through the outbox handler, so a good one reaches the database thread.
    send({"tool", Server::Account, kAcc}, std::move(f), &HttpUtil::onHttpRequestCompleted);
}

GameBaseData HttpUtil::accountRecord() const {
    // The copy is made before the lock is released, so the caller gets a consistent record.
    std::lock_guard<std::mutex> lock(recordMutex_);
    return record_;
}

bool HttpUtil::syncRunning() const {
    std::lock_guard<std::mutex> lock(recordMutex_);
    return syncRunning_;
}
