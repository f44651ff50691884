// The preference store at start-up and as the game writes it: defaults, migration, reset, clamps.
#include "store/TUserDefault.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

#include "engine/base/UserDefault.h"
#include "store/GameDao.h"
#include "tests/store/StoreFixture.h"

namespace {
eng::UserDefault* store() {
    return eng::UserDefault::getInstance();
}

// Keys 1 to 50 of a fresh installation; unlisted keys are 0. Key 49 is the first-run time.
std::map<int, int32_t> freshValues(int64_t now) {
    return {{1, 10},
            {8, 1},
            {9, 1},
            {10, 1},
            {11, 1},
            {12, 100},
            {13, 1},
            {22, 5},
            {27, 1},
            {33, 2},
            {37, 1},
            {42, 1},
            {49, static_cast<int32_t>(now)},
            {50, 1}};
}

void expectValues(const std::array<int32_t, 51>& got, const std::map<int, int32_t>& want,
                  int32_t others, const char* what) {
    for (int id = 1; id <= 50; ++id) {
        auto it = want.find(id);
        EXPECT_EQ(got[id], it == want.end() ? others : it->second) << what << ": key " << id;
    }
}
}  // namespace

using TUserDefaultTest = StoreTest;

TEST_F(TUserDefaultTest, FreshInstallationTakesTheDefaultsAndKeepsThemAcrossStarts) {
    start();
    EXPECT_FALSE(prefs()->hasDecodeError());
    expectValues(values(), freshValues(clock_.t), 0, "first start");
    EXPECT_EQ(prefs()->getDValu(22, 4), 5);
    int64_t firstRun = clock_.t;
    clock_.t += 3 * kDay;
    reopenStore();
    start();
    EXPECT_FALSE(prefs()->hasDecodeError());
    expectValues(values(), freshValues(firstRun), 0, "second start");
}

TEST_F(TUserDefaultTest, PlainValuesOfAnEarlierVersionAreMovedIntoEncodedKeysOnce) {
    struct Legacy {
        const char* name;
        const char* text;
        int id;
        int32_t expected;
    };
    const std::vector<Legacy> legacy = {
        {"gold", "500", 1, 500},
        {"level", "37", 8, 37},
        {"selectLevel", "12", 9, 12},
        {"powernum", "55", 12, 55},
        {"powerbottle5", "0", 13, 0},
        {"sliver", "9000", 28, 9000},
        {"getcoint", "1700000000", 17, 1700000000},
        {"toolswap", "2", 32, 2},
        {"music", "false", 10, 0},
        {"effect", "false", 11, 0},
    };
    for (auto& l : legacy) store()->setStringForKey(l.name, l.text);
    start();
    std::map<int, int32_t> want = freshValues(clock_.t);
    for (auto& l : legacy) want[l.id] = l.expected;
    expectValues(values(), want, 0, "migrated");
    PrefCodec codec("device-A");
    int32_t stored = 0;
    EXPECT_TRUE(codec.decode(store()->getStringForKey("10001"), 1, stored));
    EXPECT_EQ(stored, 500);

    store()->setStringForKey("gold", "7");
    start();
    EXPECT_EQ(prefs()->getIntegerForKey(1), 500) << "moved only once";
}

TEST_F(TUserDefaultTest, LocalDataResetWritesTheResetColumnAndKeepsTheRest) {
    start();
    for (int id = 1; id <= 50; ++id) prefs()->setIntegerForKeyT(id, 77);
    prefs()->setIntegerForKeyT(40, 5);
    prefs()->setStarString("3321");
    clock_.t += 5 * kDay;
    GameDao::GetInstance()->emptyLocaldata();

    const std::map<int, int32_t> kept = {{9, 77},  {10, 77}, {11, 77}, {12, 77},
                                         {15, 77}, {22, 77}, {25, 77}, {26, 77},
                                         {33, 77}, {34, 77}, {36, 77}, {45, 77}};
    std::map<int, int32_t> want = {{1, 10}, {8, 1},  {13, 1},
                                   {27, 1}, {37, 1}, {40, 105},
                                   {42, 1}, {50, 1}, {49, static_cast<int32_t>(clock_.t)}};
    want.insert(kept.begin(), kept.end());
    expectValues(values(), want, 0, "after reset");
    EXPECT_EQ(prefs()->getStarString(), "");
    reopenStore();
    start();
    want[22] = 5;
    expectValues(values(), want, 0, "after a restart");
    EXPECT_EQ(prefs()->getStarString(), "");
}

TEST_F(TUserDefaultTest, AnotherDeviceFailsEveryValueAndTheStartUpResetsProgress) {
    start("device-A");
    prefs()->setIntegerForKey(1, 500);
    prefs()->setIntegerForKey(8, 40);
    prefs()->setIntegerForKey(40, 3);
    prefs()->setIntegerForKey(33, 1);  // kept by the reset
    prefs()->checkSomeUpdate("12");    // key 26, kept as well
    reopenStore();
    clock_.t += kDay;
    start("device-B");
    EXPECT_TRUE(prefs()->hasDecodeError());
    EXPECT_TRUE(logged("decode userdefault error type 40"));
    prefs()->settleStartUp();
    EXPECT_FALSE(prefs()->hasDecodeError());
    EXPECT_EQ(prefs()->getIntegerForKey(1), 10);
    EXPECT_EQ(prefs()->getIntegerForKey(8), 1);
    EXPECT_EQ(prefs()->getIntegerForKey(40), 100);
    EXPECT_EQ(prefs()->getIntegerForKey(49), clock_.t);
    reopenStore();
    start("device-B");
    EXPECT_FALSE(prefs()->hasDecodeError()) << "kept values are stored again for this device";
    EXPECT_EQ(prefs()->getIntegerForKey(40), 100);
}

TEST_F(TUserDefaultTest, StartUpEndsAnInterruptedLoginWithoutResetting) {
    start();
    prefs()->setIntegerForKey(1, 500);
    prefs()->setIntegerForKey(27, 2);
    start();
    prefs()->settleStartUp();
    EXPECT_EQ(prefs()->getIntegerForKey(27), 1);
    EXPECT_EQ(prefs()->getIntegerForKey(1), 500);
}

TEST_F(TUserDefaultTest, OutOfRangeValuesAreStoredButReadAsZero) {
    struct Case {
        int id;
        int32_t set;
        int32_t read;
    };
    const std::vector<Case> cases = {
        {1, 200000, 200000}, {1, 200001, 0},      {1, -1, 0},
        {2, -5, 0},          {2, 300000, 300000}, {23, INT32_MAX, INT32_MAX},
    };
    start();
    for (const Case& c : cases) {
        prefs()->setIntegerForKey(c.id, c.set);
        EXPECT_EQ(prefs()->getIntegerForKey(c.id), c.read) << c.id << " " << c.set;
        EXPECT_EQ(prefs()->getDValu(c.id, 0), c.set) << "stored as set";
    }
}

TEST_F(TUserDefaultTest, OnlyAChangedKeyOfTheUploadSetQueuesThePropRecord) {
    const std::set<int> uploadSet = {1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 28, 29, 30, 31, 32};
    start();
    for (int id = 1; id <= 50; ++id) {
        int32_t before = prefs()->getIntegerForKey(id);
        outbox_.toolMarks = 0;
        prefs()->setIntegerForKey(id, before);
        EXPECT_EQ(outbox_.toolMarks, 0) << "same value, key " << id;
        prefs()->setIntegerForKeyT(id, before + 1);
        EXPECT_EQ(outbox_.toolMarks, 0) << "without notification, key " << id;
        prefs()->setIntegerForKey(id, before + 2);
        EXPECT_EQ(outbox_.toolMarks, static_cast<int>(uploadSet.count(id)))
            << "changed, key " << id;
    }
}

TEST_F(TUserDefaultTest, StarStringIsStoredOnlyOnceItHoldsSomething) {
    start();
    prefs()->setStarString("");
    EXPECT_FALSE(store()->hasKey("level_star"));
    prefs()->setStarString("3012");
    reopenStore();
    start();
    EXPECT_EQ(prefs()->getStarString(), "3012");
    const std::vector<std::pair<int, int>> stars = {{0, 0}, {1, 3}, {2, 0}, {3, 1}, {4, 2}, {5, 0}};
    for (auto& [level, star] : stars) EXPECT_EQ(prefs()->getStar(level), star) << level;
    prefs()->setStarString("");
    EXPECT_EQ(store()->getStringForKey("level_star", "absent"), "");
}

TEST_F(TUserDefaultTest, CallUpPostedFromAnotherThreadArrivesWithItsOwnText) {
    start();
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
    constexpr int kPosts = 5000;
    std::thread poster([this] {
        for (int code = 1; code <= kPosts; ++code) {
            prefs()->postCallUp(code, "text " + std::to_string(code));
        }
    });
    int32_t code = 0;
    std::string text;
    int taken = 0, lastCode = 0;
    while (lastCode != kPosts) {
        if (!prefs()->takeCallUp(code, text)) continue;
        ASSERT_EQ(text, "text " + std::to_string(code));
        ASSERT_GT(code, lastCode);
        lastCode = code;
        ++taken;
    }
    poster.join();
    EXPECT_GT(taken, 0);
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
}
