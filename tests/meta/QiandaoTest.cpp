// The daily sign-in on hand-driven clocks: the window rule, every day's reward with its flight
// icons, the tips, a game left running across midnight and a dialog closed mid-flight.
#include <gtest/gtest.h>

#include <map>

#include "app/base/ZhuyanLayer.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/ui/LabelAtlas.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "screens/meta/QiandaoLayer.h"
#include "screens/meta/qiandao_run_layer.h"
#include "store/CalendarDay.h"
#include "store/PrefKeys.h"
#include "tests/meta/MetaFixture.h"
#include "tests/support/PlatformFixture.h"

using eng::HeadlessRunner;

namespace {
// Runs the sign-in dialog against clocks that move only when a test moves them. A test sets the
// server time and the three stored sign-in keys, opens the dialog on an empty scene, claims
// through it and reads the rewards back from the keys. The dialog works out its window from those
// keys and the game clock, so both have to be set before open(). Times are in seconds and sign-in
// days are counted from 1, while the day buttons pass an index from 0.
constexpr int64_t kDay = 86400;
constexpr char kOnline[] = "1000000100101001000", kOffline[] = "1000000100101000000";

class QiandaoTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        DeiceInfo::GetInstance()->setClocks(&device_, &mono_);
        GlobalSchedule::resetState();
        setAppState(kOnline);
    }
    void TearDown() override {
        GlobalSchedule::resetState();
        // The clocks are members of this fixture, so DeiceInfo has to drop its pointers to them
        // before the fixture is destroyed.
        DeiceInfo::GetInstance()->setClocks(nullptr, nullptr);
        MetaFixture::TearDown();
    }
    // The server's first answer carried `t`; the monotonic clock moves the game clock on.
    void serverTimeAt(int64_t t) { GlobalSchedule::setServerTime(int32_t(t)); }
    // Only the monotonic clock is moved; the game clock follows it from the last server time, as
    // it does while a game is left running.
    void laterBy(int64_t seconds) { mono_.t += seconds; }
    int64_t now() const { return GlobalSchedule::getCurrentTime(); }
    void setWindow(int count, int64_t last, int64_t first) {
        setKey(prefs::kSignInCount, count);
        setKey(prefs::kSignInTime, int(last));
        setKey(prefs::kSignInCycleStart, int(first));
    }
    // Each call clears the stage first, so a dialog returned by an earlier call must not be used
    // afterwards. The dialog needs a running scene to be added to, which the empty node provides.
    QiandaoLayer* open() {
        freshStage();
        show(eng::Node::create());
        QiandaoLayer* dialog = QiandaoLayer::open(eng::Director::getInstance()->getRunningScene());
        HeadlessRunner::frames(2);
        return dialog;
    }
    static bool shown(QiandaoLayer* d, const std::string& name) {
        return d->widget(name)->isVisible();
    }
    HandDeviceClock device_;
    HandMonotonicClock mono_;
    static constexpr int64_t kNoon = kMidnight + 12 * 3600;
};

TEST_F(QiandaoTest, TheWindowRuleDecidesTheRemainingDaysAndTheNextDay) {
    // The days left count from the first sign-in: 6 days ago leaves 24. Skipped days use up the
    // window but not the rewards, so day 2 is still next and pays 1600. From 30 days after the
    // first sign-in the cycle starts again at day 1. A count over 30 or a first sign-in in the
    // future is treated as a fresh start.
    const struct {
        const char* name;
        bool serverKnown;
        int count;
        int64_t lastAgo, firstAgo;  // days before today; -1: key 0
        int remaining;
        bool claimable;
        int claimedDay;  // the day the claim stores, 0: none
        int silver;
    } cases[] = {
        {"fresh", true, 0, -1, -1, 30, true, 1, 1500},
        {"day 2 after five skipped days", true, 1, 6, 6, 24, true, 2, 1600},
        {"first + 30", true, 12, 3, 30, 29, true, 1, 1500},
        {"first + 31", true, 12, 3, 31, 30, true, 1, 1500},
        {"signed today", true, 4, 0, 3, 27, false, 0, 0},
        {"server time unknown", false, 0, -1, -1, 30, false, 0, 0},
        {"count over 30", true, 40, 1, 3, 30, true, 1, 1500},
        {"first after today", true, 2, 1, -3, 30, true, 1, 1500},
    };
    for (const auto& c : cases) {
        GlobalSchedule::resetState();
        if (c.serverKnown) serverTimeAt(kNoon);
        const int64_t t = now();
        // Since -1 stands for a key of 0, it cannot mean tomorrow; the future case uses -3, which
        // gives t plus three days.
        auto ago = [&](int64_t days) { return days == -1 ? 0 : t - days * kDay; };
        setWindow(c.count, ago(c.lastAgo), ago(c.firstAgo));
        setKey(prefs::kSliver, 0);
        QiandaoLayer* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->window().remaining, c.remaining) << c.name;
        EXPECT_EQ(shown(d, "Button_lingqu"), c.claimable) << c.name;
        EXPECT_EQ(shown(d, "Button_close2"), !c.claimable) << c.name;
        // The claim is called even when its button is hidden, so the function itself has to refuse
        // it: the silver stays at 0 in those cases.
        d->QiandaoFunc();
        EXPECT_EQ(key(prefs::kSliver), c.silver) << c.name;
        if (c.claimedDay == 0) continue;
        EXPECT_EQ(key(prefs::kSignInCount), c.claimedDay) << c.name;
        EXPECT_EQ(key(prefs::kSignInTime), t) << c.name;
        // Only a claim of day 1 moves the start of the cycle; later claims keep it, or the window
        // would never run out.
        if (c.claimedDay == 1) {
            EXPECT_EQ(key(prefs::kSignInCycleStart), t) << c.name;
        }
        EXPECT_FALSE(shown(d, "Button_lingqu"));
        EXPECT_TRUE(shown(d, "Image_finish_" + std::to_string(c.claimedDay)));
    }
}

TEST_F(QiandaoTest, TheFirstSignInShowsThirtyDaysThenTwentyNineTheNextDay) {
    serverTimeAt(kNoon);
    open()->QiandaoFunc();
    // Opening again on the same day still shows 30, because the count falls with the calendar and
    // not with the claim.
    EXPECT_EQ(open()->window().remaining, 30);
    laterBy(kDay);
    QiandaoLayer* next = open();
    EXPECT_EQ(next->window().remaining, 29);
    EXPECT_TRUE(shown(next, "Image_today_2"));
    EXPECT_EQ(next->daysUntil(0), 0);
    // The next day to sign counts as 1. Day 2 is due now, so day 5, at index 4, is 4 - 1 + 1 = 4,
    // while a day already signed gives 0.
    EXPECT_EQ(next->daysUntil(4), 4);
}

TEST_F(QiandaoTest, EveryDayPaysItsRewardAndFliesItsIcons) {
    // Each entry holds coins, silver and then the props as pairs of a store key and a kind. The
    // second number of a pair is not an amount: a prop is granted once whatever it says.
    const std::map<int, QiandaoLayer::Reward> special = {
        {3, {3, 5000, {{prefs::kAddstep, 5}}}},
        {7, {5, 6000, {{prefs::kMagicbar, 4}, {prefs::kAddstep, 5}}}},
        {15, {8, 7000, {{prefs::kToolSwap, 11}, {prefs::kMagicbar, 4}, {prefs::kAddstep, 5}}}},
        {21,
         {10,
          8000,
          {{prefs::kPowerBottle5, 9},
           {prefs::kToolSwap, 11},
           {prefs::kMagicbar, 4},
           {prefs::kAddstep, 5}}}},
        {28,
         {15,
          10000,
          {{prefs::kPowerBottle5, 9},
           {prefs::kHammer, 3},
           {prefs::kToolSwap, 11},
           {prefs::kMagicbar, 4},
           {prefs::kAddstep, 5},
           {prefs::kSupermagic, 6},
           {prefs::kFlush, 8}}}},
    };
    const int propKeys[] = {prefs::kPowerBottle5, prefs::kHammer,  prefs::kToolSwap,
                            prefs::kMagicbar,     prefs::kAddstep, prefs::kSupermagic,
                            prefs::kFlush};
    serverTimeAt(kNoon);
    QiandaoLayer* d = open();
    for (int day = 1; day <= 30; ++day) {
        auto it = special.find(day);
        // An ordinary day pays silver only, 100 more each day: day 1 gives 1500 and day 30 gives
        // 29 * 100 + 1500 = 4400.
        const QiandaoLayer::Reward expected =
            it != special.end() ? it->second : QiandaoLayer::Reward{0, (day - 1) * 100 + 1500, {}};
        std::map<int, int> before;
        for (int k : propKeys) before[k] = key(k);
        const int coins = key(prefs::kCoins), silver = key(prefs::kSliver);
        // The reward is paid directly, without the window rule, which lets one dialog go through
        // all thirty days.
        d->getJiangli(day);
        EXPECT_EQ(key(prefs::kCoins) - coins, expected.coins) << day;
        EXPECT_EQ(key(prefs::kSliver) - silver, expected.silver) << day;
        std::map<int, int> gained;
        for (const auto& [k, kind] : expected.props) gained[k] = 1;
        // Looking up a key that was not gained yields 0, so this also checks that props outside
        // the day's reward stay unchanged.
        for (int k : propKeys) EXPECT_EQ(key(k) - before[k], gained[k]) << day << " key " << k;
        // The flight shows silver always, coins when paid, and one icon per prop.
        qiandao_run_layer* flight = nullptr;
        for (eng::Node* child : d->getChildren())
            if (auto* f = dynamic_cast<qiandao_run_layer*>(child)) flight = f;
        ASSERT_NE(flight, nullptr) << day;
        // The flight takes itself off the dialog when it ends. This reference keeps it alive so
        // that its parent can still be read after that.
        eng::RefPtr<eng::Node> keep(flight);
        // Silver always flies as six icons. Day 28 adds one for coins and seven for props, 14 in
        // all.
        const int icons = 6 + (expected.coins > 0 ? 1 : 0) + int(expected.props.size());
        EXPECT_EQ(flight->flying(), icons) << day;
        HeadlessRunner::seconds(5);  // every icon lands and the layer goes
        EXPECT_EQ(flight->getParent(), nullptr);
    }
    EXPECT_EQ(QiandaoLayer::rewardOf(30).silver, 4400);
    EXPECT_EQ(QiandaoLayer::rewardOf(31).props.size(), 0u);
}

TEST_F(QiandaoTest, DayButtonsClaimTheNextDayOrShowTheirTipForThreeSeconds) {
    serverTimeAt(kNoon);
    // Three days are signed, the last one yesterday, so day 4 at index 3 can be claimed today.
    setWindow(3, now() - kDay, now() - 3 * kDay);
    QiandaoLayer* d = open();
    d->ShowTishiFunc(1);  // signed: nothing
    EXPECT_FALSE(shown(d, "Image_tshi_common"));
    d->ShowTishiFunc(8);  // day 9: the common tip
    // Day 9 pays 8 * 100 + 1500 = 2300. With day 4 due today and counted as 1, day 9 is 8 - 3 + 1
    // = 6.
    EXPECT_TRUE(shown(d, "Image_tshi_common"));
    EXPECT_EQ(dynamic_cast<eng::ui::LabelAtlas*>(d->widget("AtlasLabel_common"))->getStringValue(),
              "/2300");
    EXPECT_EQ(
        dynamic_cast<eng::ui::LabelAtlas*>(d->widget("AtlasLabel_day_common"))->getStringValue(),
        "6");
    d->ShowTishiFunc(4);  // day 5 has a picture of its own
    EXPECT_FALSE(shown(d, "Image_tshi_common"));
    EXPECT_TRUE(shown(d, "Image_tshi_5"));
    HeadlessRunner::seconds(3.1);
    EXPECT_FALSE(shown(d, "Image_tshi_5"));
    d->ShowTishiFunc(3);  // the next day to sign: a claim
    EXPECT_EQ(key(prefs::kSignInCount), 4);
    HeadlessRunner::seconds(2.2);           // the flight lands and the dialog refreshes
    EXPECT_TRUE(shown(d, "Image_tshi_5"));  // signed today: the next day's tip
}

TEST_F(QiandaoTest, WithoutNetworkNothingIsGranted) {
    serverTimeAt(kNoon);
    // The server time is already known here, so the missing network is the only thing that can
    // stop the claim.
    setAppState(kOffline);
    QiandaoLayer* d = open();
    d->QiandaoFunc();
    d->ShowTishiFunc(0);
    EXPECT_EQ(key(prefs::kSignInCount), 0);
    EXPECT_EQ(key(prefs::kSliver), 0);
}

// Phones keep a game running for days: the next sign-in comes at midnight by the game clock.
TEST_F(QiandaoTest, AGameRunningAcrossMidnightOffersTheNextSignIn) {
    serverTimeAt(kMidnight + 23 * 3600);
    open()->QiandaoFunc();
    EXPECT_FALSE(QiandaoLayer::signInDue());
    // From 23:00 this reaches 01:00 of the next day. Two hours are enough because the rule
    // compares calendar days and not a span of 24 hours.
    laterBy(2 * 3600);
    EXPECT_TRUE(QiandaoLayer::signInDue());
    QiandaoLayer* d = open();
    EXPECT_TRUE(shown(d, "Button_lingqu"));
    d->QiandaoFunc();
    EXPECT_EQ(key(prefs::kSignInCount), 2);
    EXPECT_EQ(calendarDay(key(prefs::kSignInTime)), calendarDay(kMidnight) + 1);
}

TEST_F(QiandaoTest, ClosingMidFlightEndsTheFlightWithTheRewardStored) {
    serverTimeAt(kNoon);
    QiandaoLayer* d = open();
    d->QiandaoFunc();
    HeadlessRunner::frames(3);
    // Three frames in, the icons are still on their way. The reward is stored at the claim and not
    // on landing, so closing now loses nothing.
    d->CloseFunc();
    HeadlessRunner::seconds(3);
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    EXPECT_EQ(key(prefs::kSignInCount), 1);
    EXPECT_EQ(key(prefs::kSliver), 1500);
}

}  // namespace
