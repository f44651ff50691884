// Daily rules on the UTC+8 calendar day: day tests, share, discount, rate and update rewards.
#include <gtest/gtest.h>

#include "store/CalendarDay.h"
#include "store/PrefKeys.h"
#include "tests/store/StoreFixture.h"

using DayRulesTest = StoreTest;

namespace {
// One row drives both the time-key test and the discount test: the clock is set to stamp while the
// action is recorded, then to now for the question. A stamp of 0 stands for an action that has not
// happened. In the third row the times are 08:00 and 17:00 on one UTC date, yet they fall on
// different days at UTC+8.
struct DayCase {
    const char* what;
    int64_t stamp;
    int64_t now;
    bool otherDay;
};
// Midnight at UTC+8 is 16:00 UTC of the day before.
const std::vector<DayCase> kDayCases = {
    {"last second of the day, first of the next", kMidnight - 1, kMidnight, true},
    {"first and last second of one day", kMidnight, kMidnight + kDay - 1, false},
    {"same UTC date, across UTC+8 midnight", kMidnight - 8 * 3600, kMidnight + 3600, true},
    {"a week later", kMidnight + 100, kMidnight + 7 * kDay + 100, true},
    {"never stamped", 0, kMidnight, true},
};
}  // namespace

TEST_F(DayRulesTest, TimeKeysCompareCalendarDaysAtUtcPlus8) {
    start();
    for (const DayCase& c : kDayCases) {
        clock_.t = c.stamp;
        if (c.stamp == 0) {
            prefs()->setIntegerForKey(prefs::kSystemMessageTime, 0);
        } else {
            // setTimeForKey takes no time argument, so the clock has to stand at the stamp before
            // this call and move to now after it.
            prefs()->setTimeForKey(prefs::kSystemMessageTime);
        }
        clock_.t = c.now;
        // Despite its name, getTimeForKey returns whether the day has changed, not the stored
        // time.
        EXPECT_EQ(prefs()->getTimeForKey(prefs::kSystemMessageTime), c.otherDay) << c.what;
    }
}

TEST_F(DayRulesTest, DiscountIsOfferedOncePerCalendarDay) {
    start();
    for (const DayCase& c : kDayCases) {
        // Clearing the stamp keeps one case's use of the discount from deciding the next.
        prefs()->setIntegerForKey(prefs::kDiscountStamp, 0);
        clock_.t = c.stamp;
        if (c.stamp != 0) prefs()->getDiscount();
        clock_.t = c.now;
        EXPECT_EQ(prefs()->discountShow(), c.otherDay) << c.what;
    }
}

TEST_F(DayRulesTest, ShareRewardOncePerDayAndStartsOverAfterTwoDays) {
    start();
    struct Step {
        int64_t at;
        bool granted;
        int32_t bottles;
    };
    // The second and third steps are one second apart, but midnight lies between them, so the
    // third pays again. Each grant adds one bottle, from 1 before the first step to 4 after the
    // last.
    const std::vector<Step> steps = {
        {kMidnight + 3600, true, 2},
        {kMidnight + kDay - 1, false, 2},
        {kMidnight + kDay, true, 3},
        {kMidnight + 2 * kDay + 5, true, 4},
    };
    for (const Step& s : steps) {
        clock_.t = s.at;
        EXPECT_EQ(prefs()->getShareCoin(), s.granted) << s.at - kMidnight;
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPowerBottle5), s.bottles) << s.at - kMidnight;
    }
    EXPECT_TRUE(logged("share suc add"));
    // The stored stamp is the clock plus the day offset, not the plain clock value.
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kShareStamp),
              kMidnight + 2 * kDay + 5 + kDayOffsetSeconds);
    // The last grant was five seconds into its day, so this is five seconds short of two full
    // days. The gap is counted in calendar days, and shareShow() itself resets the stamp as it
    // answers.
    clock_.t = kMidnight + 4 * kDay;
    EXPECT_TRUE(prefs()->shareShow());
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kShareStamp), 0) << "cleared after two days";
}

TEST_F(DayRulesTest, RateOfferWaitsForTheSecondDayAndLevel8) {
    start();
    prefs()->setIntegerForKey(prefs::kLevel, 8);
    EXPECT_FALSE(prefs()->commentShow()) << "first-run day";
    clock_.t = kMidnight + kDay;
    EXPECT_TRUE(prefs()->commentShow());
    prefs()->setIntegerForKey(prefs::kLevel, 7);
    EXPECT_FALSE(prefs()->commentShow()) << "level 7";
    // Level 8 is restored so that the refusal below can come only from the rating.
    prefs()->setIntegerForKey(prefs::kLevel, 8);
    prefs()->getCommentCoin(true);
    EXPECT_FALSE(prefs()->commentShow()) << "already rated";
}

TEST_F(DayRulesTest, RateRewardIsPaidOnceMoreThan480SecondsAfterArming) {
    start();
    // With false the call just polls for a due reward; with true it arms one and records the time.
    prefs()->getCommentCoin(false);
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), 10) << "nothing armed";
    int64_t armed = clock_.t;
    prefs()->getCommentCoin(true);
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kRateRewardSettled), 0);
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCommentTime), armed);
    // The wait must exceed 480 seconds: at 480 the coins stay at 10, at 481 they rise by 50 to 60,
    // and at 900 nothing more is paid.
    const std::vector<std::pair<int64_t, int32_t>> polls = {{480, 10}, {481, 60}, {900, 60}};
    for (auto& [after, coins] : polls) {
        clock_.t = armed + after;
        prefs()->getCommentCoin(false);
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), coins) << after;
    }
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kRateRewardSettled), 1);
}

TEST_F(DayRulesTest, UpdateBonusForANewerVersionCode) {
    start();
    struct Step {
        const char* version;
        bool granted;
        int32_t bottles;
        int32_t recorded;
    };
    // Each version is compared with the one recorded just before, not with the highest seen, so 12
    // after 11 earns two bottles again. The unreadable 1x records 0, and 14 after that is recorded
    // without a bonus. The order of the steps therefore matters.
    const std::vector<Step> steps = {
        {"12", false, 1, 12}, {"13", true, 3, 13}, {"13", false, 3, 13}, {"11", false, 3, 11},
        {"12", true, 5, 12},  {"1x", false, 5, 0}, {"14", false, 5, 14},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(prefs()->checkSomeUpdate(s.version), s.granted) << s.version;
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPowerBottle5), s.bottles) << s.version;
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kVersionCode), s.recorded) << s.version;
    }
}
