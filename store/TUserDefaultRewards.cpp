// The preference store's shared reward rules: rating, sharing, discount, update and purchases.
#include "store/TUserDefault.h"

#include <cerrno>
#include <cstdlib>

#include "engine/base/Log.h"
#include "store/CalendarDay.h"
#include "store/PayProducts.h"
#include "store/PrefOutbox.h"

namespace {
// The rate reward is paid only when the player stayed away this long after the rate action.
constexpr int64_t kRateAwaySeconds = 480;
constexpr int kRateCoins = 50;
}  // namespace

// Asks for a rating from the day after the first run, at level 8 or above, and not once a comment
// time has been recorded.
bool TUserDefault::commentShow() {
    return getTimeForKey(prefs::kFirstRunTime) && getIntegerForKey(prefs::kLevel) >= 8 &&
           getIntegerForKey(prefs::kCommentTime) == 0;
}

void TUserDefault::getCommentCoin(bool arm) {
    // Arming opens a new claim and pays nothing; a later call without arm settles it.
    if (arm) {
        setIntegerForKeyT(prefs::kRateRewardSettled, 0);
        setIntegerForKeyT(prefs::kCommentTime, static_cast<int32_t>(now()));
        return;
    }
    // Nothing is due when the claim is already paid or was never armed.
    if (getIntegerForKey(prefs::kRateRewardSettled) != 0 ||
        getIntegerForKey(prefs::kCommentTime) == 0)
        return;
    // The limit itself does not count: after 480 seconds nothing is paid, after 481 the 50 coins
    // are.
    if (now() - getIntegerForKey(prefs::kCommentTime) > kRateAwaySeconds) {
        addIntegerForKey(prefs::kCoins, kRateCoins);
        setIntegerForKey(prefs::kRateRewardSettled, 1);
    }
}

bool TUserDefault::shareShow() {
    // The stamp already contains the day offset added by getShareCoin, so a plain division gives
    // its day. Stamped on day 100, it answers false on day 100, true on 101, and on 102 is also
    // cleared.
    int64_t s = getIntegerForKey(prefs::kShareStamp);
    // Two days without sharing start the reward over.
    if (s != 0 && calendarDay(now()) - s / kSecondsPerDay > 1) {
        setIntegerForKey(prefs::kShareStamp, 0);
        s = 0;
    }
    return s == 0 || calendarDay(now()) != s / kSecondsPerDay;
}

bool TUserDefault::getShareCoin() {
    // The stamp written below makes this check refuse a second share on the same day.
    if (!shareShow()) return false;
    setIntegerForKey(prefs::kShareStamp, static_cast<int32_t>(now() + kDayOffsetSeconds));
    addIntegerForKey(prefs::kPowerBottle5, 1);
    eng::log("share suc add");
    return true;
}

bool TUserDefault::discountShow() {
    return calendarDay(now()) != getIntegerForKey(prefs::kDiscountStamp) / kSecondsPerDay;
}

void TUserDefault::getDiscount() {
    setIntegerForKey(prefs::kDiscountStamp, static_cast<int32_t>(now() + kDayOffsetSeconds));
}

bool TUserDefault::checkSomeUpdate(const std::string& versionCode) {
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(versionCode.c_str(), &end, 10);
    bool whole =
        !versionCode.empty() && *end == '\0' && errno == 0 && parsed >= 0 && parsed <= INT32_MAX;
    // Text that is empty, negative, too large or followed by other characters, such as "12a",
    // counts as version 0.
    int32_t v = whole ? static_cast<int32_t>(parsed) : 0;
    int32_t seen = getIntegerForKey(prefs::kVersionCode);
    // A recorded 0 means no earlier version is known, so a first start earns nothing. Going from
    // 12 to 13 grants two bottles, 12 to 12 none.
    bool granted = seen != 0 && seen < v;
    if (granted) addIntegerForKey(prefs::kPowerBottle5, 2);
    setIntegerForKey(prefs::kVersionCode, v);
    return granted;
}

int TUserDefault::getPayPrice(int product) {
    const PayProduct* p = findPayProduct(product);
    if (!p) return kUnknownProductPrice;
    return p->dailyDiscount && discountShow() ? kDiscountPrice : p->price;
}

void TUserDefault::flushPayBack(int32_t code) {
    if (code == kCallUpFailure) return;
    // Success of the pending purchase: its product number was recorded when it started.
    int product = code == kCallUpSuccess ? getIntegerForKey(prefs::kPendingCall) / 1000 : code;
    // Must be read before getDiscount below, which ends the discount for the day and would raise
    // the price recorded here.
    int price = getPayPrice(product);
    if (const PayProduct* p = findPayProduct(product)) {
        for (const PayCredit& c : p->credits) addIntegerForKey(c.key, c.amount);
        if (p->newPlayerPack) setIntegerForKey(prefs::kNewPlayerPack, 0);
        if (p->dailyDiscount) getDiscount();
        addIntegerForKey(prefs::kPricePoints, price);
    }
    // The outbox gets ten times the price points, so 6 is reported as 60. Product 0, as from a
    // pending value below 1000, reports nothing.
    if (product > 0) outbox_->insertBuyprop(price * 10, 1, 1, product);
}
