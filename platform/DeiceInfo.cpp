// The bridge's set-up, its calling pattern and the cached device and account values.
#include "platform/DeiceInfo.h"

#include <cstdlib>
#include <utility>

#include "BuildSettings.h"
#include "engine/base/Log.h"
#include "net/Util.h"
#include "platform/DeviceId.h"
#include "platform/JavaSignatures.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicClock.h"
#include "platform/desktop/DesktopJavaSide.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
// No value the game asks for comes near this; a longer answer is taken as broken.
constexpr size_t kMaxAnswerBytes = 4096;
constexpr int kGuestLogin = 1;
}  // namespace

DeiceInfo* DeiceInfo::GetInstance() {
    static DeiceInfo* instance = new DeiceInfo();
    return instance;
}

DeiceInfo::DeiceInfo()
    : side_(DesktopJavaSide::standard()),
      deviceClock_(DeviceClock::system()),
      monotonic_(MonotonicClock::system()) {}

// The pointer is kept but never deleted here, so the caller must keep its object alive until
// another one is set.
void DeiceInfo::setJavaSide(JavaSide* side) {
    side_ = side ? side : DesktopJavaSide::standard();
}

void DeiceInfo::setClocks(DeviceClock* device, MonotonicClock* monotonic) {
    deviceClock_ = device ? device : DeviceClock::system();
    monotonic_ = monotonic ? monotonic : MonotonicClock::system();
}

void DeiceInfo::reset() {
    // Also clears the set of logged methods, so a missing one is logged again. The Java side,
    // clocks, overlays and guest name lie outside the struct and stay.
    c_ = Learned();
}

std::optional<std::string> DeiceInfo::ask(const JavaCall& c) {
    std::optional<std::string> answer = side_->call(c);
    // An empty string passes as an answer here; answerOr and cached are the ones that turn it into
    // the default.
    if (answer && answer->size() <= kMaxAnswerBytes) return answer;
    // insert reports true only for a method not seen before, so a value that is asked for
    // repeatedly doesn't flood the log.
    if (c_.loggedMissing.insert(c.method).second) {
        eng::log("java %s: %s, default used", c.method, answer ? "answer too long" : "no answer");
    }
    return std::nullopt;
}

std::string DeiceInfo::answerOr(const JavaCall& c, const std::string& fallback) {
    std::optional<std::string> answer = ask(c);
    return answer && !answer->empty() ? *answer : fallback;
}

std::string DeiceInfo::cached(std::string& cache, const char* method, const std::string& fallback) {
    if (cache.empty()) {
        if (std::optional<std::string> answer = ask({method, java_sig::kInt})) cache = *answer;
    }
    // The default is not kept, so that a later answer still fills the cache.
    return cache.empty() ? fallback : cache;
}

const std::string& DeiceInfo::getDeviceID() {
    if (c_.deviceId.empty()) {
        std::optional<std::string> answer = ask({"getDeviceId", java_sig::kInt});
        // A missing answer turns into 32 'f' and is kept, so unlike in cached() the Java side is
        // not asked again until reset().
        c_.deviceId = normaliseDeviceId(answer ? *answer : "");
    }
    return c_.deviceId;
}

const std::string& DeiceInfo::getAppState(bool fresh) {
    // A fresh call without an answer replaces the earlier state with all flags off. The returned
    // reference is the cache itself, so its text changes with the next fresh call.
    if (fresh || c_.appState.empty()) {
        eng::log("getAppState");
        c_.appState = answerOr({"getAppState", java_sig::kInt}, kNoAppState);
        eng::log("getAppState_end");
    }
    return c_.appState;
}

char DeiceInfo::appStateFlag(int i) {
    const std::string& state = getAppState(false);
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return i >= 0 && static_cast<size_t>(i) < state.size() ? state[i] : '0';
}

std::string DeiceInfo::getVer() {
    return cached(c_.version, "getVer", "0.0.0");
}

std::string DeiceInfo::getCodeVer() {
    return cached(c_.codeVersion, "getCodeVer", "0");
}

std::string DeiceInfo::getModel() {
    return cached(c_.model, "getModel", "windows");
}

bool DeiceInfo::isGuest() {
    return TUserDefault::GetInstance()->getIntegerForKey(prefs::kLoginState) == kGuestLogin;
}

std::string DeiceInfo::getAccountID() {
    // Guests are answered before the cache is looked at, so a change of login state takes effect
    // at once and leaves the cached account id alone.
    if (isGuest()) return std::string(32, '1');
    return cached(c_.accountId, "getAccountID", build_settings::kDefaultAccountId);
}

std::string DeiceInfo::getHeadImageUrl() {
    if (isGuest()) return "NULL";
    return cached(c_.headImage, "getHeadImageUrl", "");
}

std::string DeiceInfo::getNickName() {
    if (isGuest()) return Util::EnCodeNickName(guestName_);
    // The cache holds the name as the Java side gave it; it is encoded on each call, so it must
    // not be stored encoded.
    return Util::EnCodeNickName(cached(c_.nickname, "getNickName", ""));
}

void DeiceInfo::flushUserInfo() {
    eng::log("flush user info");
    // Emptied first because cached() asks only for an empty value. If an answer is missing, the
    // field stays empty and the next getter asks again.
    c_.nickname.clear();
    c_.headImage.clear();
    c_.accountId.clear();
    cached(c_.nickname, "getNickName", "");
    cached(c_.headImage, "getHeadImageUrl", "");
    cached(c_.accountId, "getAccountID", "");
}

std::string DeiceInfo::getUmengMeta() {
    return answerOr({"getAppMetaData", java_sig::kInt}, "");
}

std::string DeiceInfo::getOutTradNo() {
    return answerOr({"getOurTradNo", java_sig::kInt}, "00");
}

namespace {
// A decimal answer, or nothing when the text is not one whole number.
std::optional<long long> decimal(const std::string& text) {
    // Without this test strtoll would stop at once on the terminator and an empty text would pass
    // as 0.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // Text left over after the number rejects it all: "12a" stops at the a.
    if (*end != '\0') return std::nullopt;
    return v;
}
}  // namespace

int DeiceInfo::getShowNewLevel() {
    std::optional<long long> v = decimal(answerOr({"getShowNewLevel", java_sig::kInt}, ""));
    return v && *v >= 0 && *v <= 100000 ? static_cast<int>(*v) : 500;
}

int64_t DeiceInfo::getBuyLimitT() {
    std::optional<long long> v = decimal(answerOr({"getBuyLimitT", java_sig::kInt}, ""));
    // Without a positive answer the limit is one day from the current device time, worked out anew
    // on each call, so it moves along with the clock.
    return v && *v > 0 ? *v : deviceTime() + 86400;
}

int64_t DeiceInfo::getSysOpenTime() const {
    return monotonic_->now();
}

int64_t DeiceInfo::deviceTime() const {
    return deviceClock_->now();
}

void DeiceInfo::init() {
    // The results are dropped: the calls are made to fill the caches. For a guest the last three
    // return without asking the Java side.
    getVer();
    getModel();
    getSys();
    getCodeVer();
    getAccountID();
    getHeadImageUrl();
    getNickName();
}

std::optional<int> DeiceInfo::takePendingPurchase() {
    // Remembered before the exchange empties the pending record. After payMoney(305) the first
    // take returns 3053 and purchaseSettled(3053) turns true; a second take returns nothing and
    // leaves the settled one in place.
    if (c_.pendingPurchase) c_.settledPurchase = c_.pendingPurchase;
    return std::exchange(c_.pendingPurchase, std::nullopt);
}
