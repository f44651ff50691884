// The preference store: start-up, the cache, encoding, the star string and the mailboxes.
#include "store/TUserDefault.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "platform/clock/DeviceClock.h"
#include "store/CalendarDay.h"
#include "store/GameDao.h"
#include "store/PrefOutbox.h"

namespace {
// Coins beyond this cannot be earned in play: such a value reads as 0.
constexpr int32_t kMaxCoins = 200000;
// initData stores this number once the load is done, so a store at format 4 or lower goes through
// the plain-key migration and a current one does not.
constexpr int32_t kCurrentFormat = 5;
constexpr char kStarStringName[] = "level_star";

// Checks an id before the cache is indexed: a read of an id outside the range answers 0, a write
// is logged and dropped.
bool isCachedId(int id) {
    return id >= 0 && id < prefs::kCacheSize;
}

// The sum, held at the top of the 32 bits instead of wrapping round.
int32_t saturatedSum(int32_t value, int64_t delta) {
    // The sum is formed in 64 bits, where it still fits, and then capped: 2147483600 plus 100
    // gives 2147483647.
    return static_cast<int32_t>(std::min<int64_t>(int64_t(value) + delta, INT32_MAX));
}
}  // namespace

using prefs::storedName;

TUserDefault* TUserDefault::GetInstance() {
    // Never deleted, so a platform or database thread still running at process exit does not meet
    // a destroyed object.
    static TUserDefault* instance = new TUserDefault();
    return instance;
}

TUserDefault::TUserDefault()
    : store_(eng::UserDefault::getInstance()),
      clock_(DeviceClock::system()),
      outbox_(PrefOutbox::gameDao()) {}

void TUserDefault::setClock(DeviceClock* clock) {
    // Null selects the system clock, so now() can use the pointer without a check.
    clock_ = clock ? clock : DeviceClock::system();
}

void TUserDefault::setOutbox(PrefOutbox* outbox) {
    outbox_ = outbox ? outbox : PrefOutbox::gameDao();
}

int64_t TUserDefault::now() const {
    return clock_->now();
}

void TUserDefault::beginLoad(const std::string& deviceId) {
    // The flag is cleared before anything is checked, because getErrorCode raises it during the
    // load, and the codec is replaced before the first decode.
    decodeError_ = false;
    codec_ = PrefCodec(deviceId);
    setCallUpResult(kCallUpNone);
    firstLogin_ = false;
    // A second start in the same process begins from nothing, as a new process would.
    for (auto& v : values_) v = 0;
    // An entry the store had to leave out fails its check like a value that does not decode.
    for (const std::string& name : store_->takeDamagedEntries()) {
        // A name outside the key table is logged as type 0 but still raises the error flag. The
        // returned value is not needed here.
        int id = prefs::idOfStoredName(name);
        getErrorCode(id >= 0 ? id : 0);
    }
    // Read ahead of the other values because both callers choose by it whether the plain legacy
    // names apply.
    values_[prefs::kFormatVersion] =
        getDValu(prefs::kFormatVersion, prefs::prefKey(prefs::kFormatVersion).def);
}

void TUserDefault::initData(const std::string& deviceId) {
    beginLoad(deviceId);
    // Must run before the loop below: it stores the legacy values as encoded texts, and the loop
    // then reads those back.
    if (values_[prefs::kFormatVersion] <= 4) migrateLegacyValues();
    for (int id : prefs::loadOrder()) values_[id] = getDValu(id, prefs::prefKey(id).def);
    if (values_[prefs::kFirstRunTime] == 0) setTimeForKey(prefs::kFirstRunTime);
    // Runs once per store: the offer time is cleared when the marker is first set, and later
    // starts leave it alone.
    if (values_[prefs::kOfferMarker] != 1) {
        setIntegerForKeyT(prefs::kOfferMarker, 1);
        setIntegerForKeyT(prefs::kOfferTime, 0);
    }
    // Written after the migration, so a start from an old format that ends earlier migrates again
    // next time.
    setIntegerForKeyT(prefs::kFormatVersion, kCurrentFormat);
    // Affects the choice of markers alone. Decoding is not given the marker, so the seed does not
    // matter for reading.
    markerRng_.seed(static_cast<std::minstd_rand::result_type>(now()));
    starString_ = store_->getStringForKey(kStarStringName, "");
}

void TUserDefault::peekData(const std::string& deviceId) {
    beginLoad(deviceId);
    // The loads of initData without its setters: no migration is stored and no first-run time,
    // offer marker or format number is written.
    for (int id : prefs::loadOrder()) values_[id] = getDValu(id, prefs::prefKey(id).def);
    // A store of the plain-key format shows the values the first start would move over.
    if (values_[prefs::kFormatVersion] <= 4) {
        for (int id : prefs::migrationOrder()) values_[id] = legacyValue(id);
    }
    starString_ = store_->getStringForKey(kStarStringName, "");
}

// A Boolean key comes back as 0 or 1, and its numeric default counts as true when it is not 0.
int32_t TUserDefault::legacyValue(int id) {
    const prefs::PrefKey& key = prefs::prefKey(id);
    return key.legacyKind == prefs::LegacyKind::Boolean
               ? store_->getBoolForKey(key.legacyName, key.def != 0)
               : store_->getIntegerForKey(key.legacyName, key.def);
}

void TUserDefault::migrateLegacyValues() {
    // The cache still holds the zeros of beginLoad, so a key of the upload set whose legacy value
    // is not 0 also notifies the outbox.
    for (int id : prefs::migrationOrder()) setIntegerForKey(id, legacyValue(id));
}

void TUserDefault::settleStartUp() {
    if (getIntegerForKey(prefs::kLoginState) == 2) setIntegerForKey(prefs::kLoginState, 1);
    if (decodeError_) {
        // Needs the database, hence not part of initData. The flag is dropped afterwards so that a
        // second call does not reset again.
        GameDao::GetInstance()->emptyLocaldata();
        decodeError_ = false;
    }
}

void TUserDefault::emptyLocalValues() {
    // Every write here uses the silent setter, so the reset itself does not notify the outbox.
    for (int id : prefs::resetOrder()) {
        const prefs::PrefKey& key = prefs::prefKey(id);
        switch (key.reset) {
            case prefs::ResetRule::Value:
                setIntegerForKeyT(id, key.resetValue);
                break;
            case prefs::ResetRule::AddHundred:
                // Adds to the value as read: 250 becomes 350, and a negative value, which reads as
                // 0, becomes 100.
                setIntegerForKeyT(id, saturatedSum(getIntegerForKey(id), 100));
                break;
            case prefs::ResetRule::Now:
                setIntegerForKeyT(id, static_cast<int32_t>(now()));
                break;
            case prefs::ResetRule::Keep:
                break;
        }
    }
    // A kept value that failed its check would fail again at every start and reset the
    // progress each time: store it again in this device's encoding.
    for (int id = 1; id <= prefs::kLastUsedKey; ++id) {
        // A key without an entry is skipped, so its table default still applies at the next load.
        if (prefs::prefKey(id).reset == prefs::ResetRule::Keep && store_->hasKey(storedName(id))) {
            setIntegerForKeyT(id, values_[id]);
        }
    }
}

int32_t TUserDefault::getIntegerForKey(int id) {
    if (!isCachedId(id)) return 0;
    int32_t v = readShared(id);
    // Puts the corrected reading into the cache. The stored text stays as it was until the next
    // set.
    if (v != values_[id]) values_[id] = v;
    return v;
}

int32_t TUserDefault::readShared(int id) const {
    if (!isCachedId(id)) return 0;
    int32_t v = values_[id];
    // The conditional applies to the whole test. For id 1, 200000 is returned and 200001 gives 0;
    // other ids have no upper limit.
    return v < 0 || (id == 1 && v > kMaxCoins) ? 0 : v;
}

void TUserDefault::setIntegerForKey(int id, int32_t value) {
    // Compared before the write: afterwards the cache would equal the value and no change would be
    // seen. An unchanged value is still stored again.
    if (isCachedId(id) && values_[id] != value && prefs::isUploadKey(id)) outbox_->insertTool();
    setIntegerForKeyT(id, value);
}

void TUserDefault::setIntegerForKeyT(int id, int32_t value) {
    if (!isCachedId(id)) {
        eng::log("TUserDefault: no key %d", id);
        return;
    }
    values_[id] = value;
    store_->setStringForKey(storedName(id), encode(value, id));
}

// Example: 199990 coins plus 50 are stored as 200000. Going through setIntegerForKey lets the
// outbox hear of the change.
void TUserDefault::addIntegerForKey(int id, int64_t delta) {
    int32_t sum = saturatedSum(getIntegerForKey(id), delta);
    // Coins above their most would read as none: a sum stops at the most instead.
    if (id == prefs::kCoins) sum = std::min(sum, kMaxCoins);
    setIntegerForKey(id, sum);
}

int32_t TUserDefault::getDValu(int id, int32_t def) {
    std::string name = storedName(id);
    // The argument serves a missing entry only. A text that is too short gives the table's
    // default, and one that fails its check gives the answer of getErrorCode.
    return store_->hasKey(name) ? decode(store_->getStringForKey(name), id) : def;
}

std::string TUserDefault::encode(int32_t value, int id) {
    return codec_.encode(value, id, static_cast<int>(markerRng_() % PrefCodec::kMarkerCount));
}

int32_t TUserDefault::decode(const std::string& text, int id) {
    // A text cut short is an unwritten value, not a forged one.
    if (text.size() < PrefCodec::kTextLength) return prefs::prefKey(id).def;
    int32_t value = 0;
    return codec_.decode(text, id, value) ? value : getErrorCode(id);
}

// Called for its side effect as much as its result: the flag makes settleStartUp reset the local
// progress.
int32_t TUserDefault::getErrorCode(int id) {
    decodeError_ = true;
    eng::log("decode userdefault error type %d", id);
    // The two level numbers must stay playable levels.
    return id == 8 || id == 9 ? 1 : 0;
}

void TUserDefault::setTimeForKey(int id) {
    setIntegerForKey(id, static_cast<int32_t>(now()));
}

bool TUserDefault::getTimeForKey(int id) {
    // Compares days, not elapsed time: two minutes across midnight count as another day, and so
    // does a clock set back to an earlier day.
    return calendarDay(now()) != calendarDay(getIntegerForKey(id));
}

void TUserDefault::setStarString(const std::string& text) {
    // The write is skipped only when old and new text are both empty. Clearing a filled string
    // must reach the store, or the old stars would return at the next start.
    if (!text.empty() || !starString_.empty()) store_->setStringForKey(kStarStringName, text);
    starString_ = text;
}

int TUserDefault::getStar(int level) const {
    // The level is checked against 1 before the cast, which would turn a negative number into a
    // huge one. With "302", level 3 gives 2 and level 4 gives 0.
    if (level < 1 || static_cast<size_t>(level) > starString_.size()) return 0;
    char c = starString_[level - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void TUserDefault::setCallUpResult(int32_t code) {
    std::lock_guard<std::mutex> lock(callUpMutex_);
    callUpResult_ = code;
}

int32_t TUserDefault::getCallUpResult() const {
    std::lock_guard<std::mutex> lock(callUpMutex_);
    return callUpResult_;
}

void TUserDefault::setCallUpText(const std::string& text) {
    std::lock_guard<std::mutex> lock(callUpMutex_);
    callUpText_ = text;
}

std::string TUserDefault::getCallUpText() const {
    std::lock_guard<std::mutex> lock(callUpMutex_);
    return callUpText_;
}

// Both fields change under one lock, so takeCallUp cannot pair a new code with the previous text.
// A second post before a take replaces the first.
void TUserDefault::postCallUp(int32_t code, const std::string& text) {
    std::lock_guard<std::mutex> lock(callUpMutex_);
    callUpText_ = text;
    callUpResult_ = code;
}

bool TUserDefault::takeCallUp(int32_t& code, std::string& text) {
    std::lock_guard<std::mutex> lock(callUpMutex_);
    // With nothing waiting, the caller's variables are left untouched.
    if (callUpResult_ == kCallUpNone) return false;
    code = callUpResult_;
    text = callUpText_;
    callUpResult_ = kCallUpNone;
    return true;
}
