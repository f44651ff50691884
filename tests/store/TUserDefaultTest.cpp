// The preference store at start-up and as the game writes it: defaults, migration, reset, clamps.
#include "store/TUserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "engine/base/FileUtils.h"
#include "engine/base/UserDefault.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "tests/store/StoreFixture.h"

namespace {
eng::UserDefault* store() {
    return eng::UserDefault::getInstance();
}

// Keys 1 to 50 of a fresh installation; unlisted keys are 0. Key 49 is the first-run time.
std::map<int, int32_t> freshValues(int64_t now) {
    return {{prefs::kCoins, 10},
            {prefs::kLevel, 1},
            {prefs::kSelectLevel, 1},
            {prefs::kMusic, 1},
            {prefs::kEffect, 1},
            {prefs::kPower, 100},
            {prefs::kPowerBottle5, 1},
            {prefs::kFormatVersion, 5},
            {prefs::kLoginState, 1},
            {prefs::kPayMethod, 2},
            {prefs::kNewPlayerPack, 1},
            {prefs::kOfferMarker, 1},
            {prefs::kFirstRunTime, static_cast<int32_t>(now)},
            {prefs::kRateRewardSettled, 1}};
}

void expectValues(const std::array<int32_t, 51>& got, const std::map<int, int32_t>& want,
                  int32_t others, const char* what) {
    // Id 0 is skipped because it is no key. A key missing from want must equal others, so a stray
    // write to an unlisted key shows up, and EXPECT lets one run report each wrong key.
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
    EXPECT_EQ(prefs()->getDValu(prefs::kFormatVersion, 4), 5);
    // The clock moves on before the second start, so key 49 shows whether the first-run time was
    // kept or taken again.
    int64_t firstRun = clock_.t;
    clock_.t += 3 * kDay;
    // Rereading the file makes the second start depend on what was saved, not on values still in
    // memory.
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
        {"gold", "500", prefs::kCoins, 500},
        {"level", "37", prefs::kLevel, 37},
        {"selectLevel", "12", prefs::kSelectLevel, 12},
        {"powernum", "55", prefs::kPower, 55},
        {"powerbottle5", "0", prefs::kPowerBottle5, 0},
        {"sliver", "9000", prefs::kSliver, 9000},
        {"getcoint", "1700000000", prefs::kCommentTime, 1700000000},
        {"toolswap", "2", prefs::kToolSwap, 2},
        {"music", "false", prefs::kMusic, 0},
        {"effect", "false", prefs::kEffect, 0},
    };
    // The plain keys have to be in place before start, since that is where they are moved.
    for (auto& l : legacy) store()->setStringForKey(l.name, l.text);
    start();
    // The migrated values overlay the fresh ones, so a key with no plain value still takes its
    // default. The \"0\" of powerbottle5 must win over the default 1: a stored zero counts as a
    // value, not as a missing one.
    std::map<int, int32_t> want = freshValues(clock_.t);
    for (auto& l : legacy) want[l.id] = l.expected;
    expectValues(values(), want, 0, "migrated");
    // A separate codec with the same device id reads the raw entry of key 1, which proves that it
    // was stored encoded and not merely returned correctly by the getter.
    PrefCodec codec("device-A");
    int32_t stored = 0;
    EXPECT_TRUE(codec.decode(store()->getStringForKey("10001"), 1, stored));
    EXPECT_EQ(stored, 500);

    // A plain value that turns up after the move must be ignored, or it would overwrite 500 with 7
    // at the next start.
    store()->setStringForKey("gold", "7");
    start();
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), 500) << "moved only once";
}

TEST_F(TUserDefaultTest, LocalDataResetWritesTheResetColumnAndKeepsTheRest) {
    start();
    // No reset value is 77, so a key that still reads 77 was kept. The launch counter is then set
    // to 5 because the reset adds to it instead of replacing it.
    for (int id = 1; id <= 50; ++id) prefs()->setIntegerForKeyT(id, 77);
    prefs()->setIntegerForKeyT(prefs::kLaunchCount, 5);
    prefs()->setStarString("3321");
    // Moving the clock separates the new first-run time from the one taken at the first start.
    clock_.t += 5 * kDay;
    GameDao::GetInstance()->emptyLocaldata();

    const std::map<int, int32_t> kept = {
        {prefs::kSelectLevel, 77}, {prefs::kMusic, 77},         {prefs::kEffect, 77},
        {prefs::kPower, 77},       {prefs::kUnused15, 77},      {prefs::kFormatVersion, 77},
        {prefs::kPendingCall, 77}, {prefs::kVersionCode, 77},   {prefs::kPayMethod, 77},
        {prefs::kUnused34, 77},    {prefs::kDiscountStamp, 77}, {prefs::kNetResult, 77}};
    // These are the keys the reset sets to something other than 0; the launch counter goes from 5
    // to 105. Keys found neither here nor in kept must read 0.
    std::map<int, int32_t> want = {{prefs::kCoins, 10},
                                   {prefs::kLevel, 1},
                                   {prefs::kPowerBottle5, 1},
                                   {prefs::kLoginState, 1},
                                   {prefs::kNewPlayerPack, 1},
                                   {prefs::kLaunchCount, 105},
                                   {prefs::kOfferMarker, 1},
                                   {prefs::kRateRewardSettled, 1},
                                   {prefs::kFirstRunTime, static_cast<int32_t>(clock_.t)}};
    // insert leaves existing entries alone, so a key must not be listed in both maps: the value in
    // want would silently win.
    want.insert(kept.begin(), kept.end());
    expectValues(values(), want, 0, "after reset");
    EXPECT_EQ(prefs()->getStarString(), "");
    reopenStore();
    start();
    // The reset keeps 77 as the format version, but the next start writes the current one, 5. It
    // is the one value that differs after the restart.
    want[prefs::kFormatVersion] = 5;
    expectValues(values(), want, 0, "after a restart");
    EXPECT_EQ(prefs()->getStarString(), "");
}

TEST_F(TUserDefaultTest, AnotherDeviceFailsEveryValueAndTheStartUpResetsProgress) {
    start("device-A");
    prefs()->setIntegerForKey(prefs::kCoins, 500);
    prefs()->setIntegerForKey(prefs::kLevel, 40);
    prefs()->setIntegerForKey(prefs::kLaunchCount, 3);
    prefs()->setIntegerForKey(prefs::kPayMethod, 1);  // kept by the reset
    prefs()->checkSomeUpdate("12");                   // key 26, kept as well
    reopenStore();
    // A later time shows that the reset writes a new first-run time instead of keeping the one
    // from device-A.
    clock_.t += kDay;
    // Starting with another id only records the failures. The reset itself waits for
    // settleStartUp, so the flag must still be set in between.
    start("device-B");
    EXPECT_TRUE(prefs()->hasDecodeError());
    EXPECT_TRUE(logged("decode userdefault error type 40"));
    prefs()->settleStartUp();
    EXPECT_FALSE(prefs()->hasDecodeError());
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), 10);
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kLevel), 1);
    // The counter held 3 but could not be read for this device, so it counts as 0 and the reset
    // gives 0 + 100, not 103.
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kLaunchCount), 100);
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kFirstRunTime), clock_.t);
    // The second start as device-B reads from the file, so it would fail on any entry still
    // encoded for device-A.
    reopenStore();
    start("device-B");
    EXPECT_FALSE(prefs()->hasDecodeError()) << "kept values are stored again for this device";
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kLaunchCount), 100);
}

// One changed byte costs the entry it hit: that entry fails its check, the start-up resets
// the progress as for any failed value, and the kept keys keep what they held.
TEST_F(TUserDefaultTest, ADamagedEntryGoesThroughTheResetAndTheKeptKeysKeepTheirValues) {
    struct Case {
        const char* what;
        int damagedKey;
        const char* logLine;
        int32_t payMethod;  // a kept key: its value survives unless its own entry was hit
    } cases[] = {
        {"coins", prefs::kCoins, "decode userdefault error type 1", 1},
        {"a kept key", prefs::kPayMethod, "decode userdefault error type 33", 2},
    };
    for (const Case& c : cases) {
        start();
        prefs()->setIntegerForKey(prefs::kCoins, 500);
        prefs()->setIntegerForKey(prefs::kLevel, 40);
        prefs()->setIntegerForKey(prefs::kSelectLevel, 12);
        prefs()->setIntegerForKey(prefs::kPayMethod, 1);
        std::string path = store()->getFilePath(), text;
        // The copy set aside in an earlier case is removed, so the check further down can only be
        // met by the damage done in this one.
        std::filesystem::remove(path + ".bad");
        ASSERT_TRUE(eng::FileUtils::readFile(path, text));
        // The equals sign ties the match to an entry's name, so the offset below is counted from
        // the right place.
        size_t at = text.find(prefs::storedName(c.damagedKey) + "=");
        ASSERT_NE(at, std::string::npos);
        // The name is followed by the equals sign, so adding 3 reaches the third character of the
        // value. For a 5-character name such as 10001 the sign is at offset 5 and the changed
        // digit at offset 8.
        char& digit = text[at + prefs::storedName(c.damagedKey).size() + 3];
        // The new character always differs from the old one and is still a hexadecimal digit. The
        // text therefore keeps its length and alphabet, and it is the check that has to notice the
        // change.
        digit = digit == '0' ? '1' : '0';
        ASSERT_TRUE(eng::FileUtils::writeFileAtomically(path, text));
        // The file was changed behind the engine store's back; without rereading it, start would
        // still see the undamaged values in memory.
        reopenStore();
        start();
        EXPECT_TRUE(prefs()->hasDecodeError()) << c.what;
        EXPECT_TRUE(logged(c.logLine)) << c.what;
        EXPECT_TRUE(std::filesystem::exists(path + ".bad")) << c.what << ": kept aside";
        prefs()->settleStartUp();
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), 10) << c.what;
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kLevel), 1) << c.what;
        // The selected level is a kept key whose own entry was not hit, so 12 must survive in both
        // cases, while coins and level go back to 10 and 1 even when another entry was damaged.
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kSelectLevel), 12) << c.what;
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPayMethod), c.payMethod) << c.what;
        // One more start from the file shows that the repaired values were saved, since an entry
        // left damaged would raise the error again.
        reopenStore();
        start();
        EXPECT_FALSE(prefs()->hasDecodeError()) << c.what << ": the reset stored a sound file";
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kSelectLevel), 12) << c.what;
    }
}

// The reset adds 100 to the launch counter without running over the top of the 32 bits.
TEST_F(TUserDefaultTest, TheResetsHundredOnTheLaunchCounterStopsAtTheTop) {
    // The top is 2147483647. From INT32_MAX - 100 the sum lands exactly on it, and from INT32_MAX
    // - 99 it would be 2147483648, one too many, so the result has to stay at the top.
    const std::pair<int32_t, int32_t> cases[] = {{5, 105},
                                                 {INT32_MAX - 100, INT32_MAX},
                                                 {INT32_MAX - 99, INT32_MAX},
                                                 {INT32_MAX, INT32_MAX}};
    for (auto [before, after] : cases) {
        start();
        prefs()->setIntegerForKeyT(prefs::kLaunchCount, before);
        GameDao::GetInstance()->emptyLocaldata();
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kLaunchCount), after) << before;
    }
}

TEST_F(TUserDefaultTest, StartUpEndsAnInterruptedLoginWithoutResetting) {
    start();
    prefs()->setIntegerForKey(prefs::kCoins, 500);
    prefs()->setIntegerForKey(prefs::kLoginState, 2);
    // Starting again with login state 2 stored stands for a game that ended in the middle of a
    // login. settleStartUp must put the state back to 1, and the 500 coins show that it did so
    // without the reset used for decode errors.
    start();
    prefs()->settleStartUp();
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kLoginState), 1);
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), 500);
}

TEST_F(TUserDefaultTest, OutOfRangeValuesAreStoredButReadAsZero) {
    struct Case {
        int id;
        int32_t set;
        int32_t read;
    };
    // The coin limit is 200000 inclusive, so 200001 is the first value read as 0. The hammer key
    // takes 300000, which shows that this limit is not shared by it, but a negative value reads as
    // 0 there too.
    const std::vector<Case> cases = {
        {prefs::kCoins, 200000, 200000},  {prefs::kCoins, 200001, 0},
        {prefs::kCoins, -1, 0},           {prefs::kHammer, -5, 0},
        {prefs::kHammer, 300000, 300000}, {prefs::kAccountId, INT32_MAX, INT32_MAX},
    };
    start();
    for (const Case& c : cases) {
        prefs()->setIntegerForKey(c.id, c.set);
        EXPECT_EQ(prefs()->getIntegerForKey(c.id), c.read) << c.id << " " << c.set;
        // getDValu returns the number without the range rule, which shows that the rule is applied
        // when reading and that the write did not alter what was stored.
        EXPECT_EQ(prefs()->getDValu(c.id, 0), c.set) << "stored as set";
    }
}

TEST_F(TUserDefaultTest, OnlyAChangedKeyOfTheUploadSetQueuesThePropRecord) {
    const std::set<int> uploadSet = {
        prefs::kCoins,        prefs::kHammer,           prefs::kMagicbar, prefs::kAddstep,
        prefs::kSupermagic,   prefs::kAddtime,          prefs::kFlush,    prefs::kPower,
        prefs::kPowerBottle5, prefs::kPowerBottle30,    prefs::kSliver,   prefs::kSignInCount,
        prefs::kSignInTime,   prefs::kSignInCycleStart, prefs::kToolSwap};
    start();
    for (int id = 1; id <= 50; ++id) {
        int32_t before = prefs()->getIntegerForKey(id);
        // The mark counter is cleared once per key and then checked after each of three writes. As
        // it must still be 0 after the first two, the final count belongs to the last write alone.
        outbox_.toolMarks = 0;
        prefs()->setIntegerForKey(id, before);
        EXPECT_EQ(outbox_.toolMarks, 0) << "same value, key " << id;
        // This write changes the value but must stay silent, which sets setIntegerForKeyT apart
        // from setIntegerForKey. The next write uses before + 2 so that it is again a real change.
        prefs()->setIntegerForKeyT(id, before + 1);
        EXPECT_EQ(outbox_.toolMarks, 0) << "without notification, key " << id;
        prefs()->setIntegerForKey(id, before + 2);
        // count on a set gives 1 or 0, so a key of the upload set must leave exactly one mark and
        // any other key none.
        EXPECT_EQ(outbox_.toolMarks, static_cast<int>(uploadSet.count(id)))
            << "changed, key " << id;
    }
}

TEST_F(TUserDefaultTest, StarStringIsStoredOnlyOnceItHoldsSomething) {
    start();
    // An empty string must not create an entry where there was none. Once an entry exists, as at
    // the end of this test, an empty string has to overwrite it.
    prefs()->setStarString("");
    EXPECT_FALSE(store()->hasKey("level_star"));
    prefs()->setStarString("3012");
    reopenStore();
    start();
    EXPECT_EQ(prefs()->getStarString(), "3012");
    // Levels count from 1: in \"3012\" level 1 has 3 stars, level 2 has 0, level 3 has 1 and level
    // 4 has 2. Levels 0 and 5 fall outside the string and give 0.
    const std::vector<std::pair<int, int>> stars = {{0, 0}, {1, 3}, {2, 0}, {3, 1}, {4, 2}, {5, 0}};
    for (auto& [level, star] : stars) EXPECT_EQ(prefs()->getStar(level), star) << level;
    prefs()->setStarString("");
    // The fallback \"absent\" tells an entry that holds an empty text from one that is missing.
    EXPECT_EQ(store()->getStringForKey("level_star", "absent"), "");
}

TEST_F(TUserDefaultTest, CallUpPostedFromAnotherThreadArrivesWithItsOwnText) {
    start();
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
    constexpr int kPosts = 5000;
    // Each text repeats its code, so the reading side can tell when the code of one post arrives
    // with the text of another.
    std::thread poster([this] {
        for (int code = 1; code <= kPosts; ++code) {
            prefs()->postCallUp(code, "text " + std::to_string(code));
        }
    });
    int32_t code = 0;
    std::string text;
    int taken = 0, lastCode = 0;
    while (lastCode != kPosts) {
        // Nothing is waiting yet, so the loop polls again. It ends only when the last code, 5000,
        // has been taken.
        if (!prefs()->takeCallUp(code, text)) continue;
        ASSERT_EQ(text, "text " + std::to_string(code));
        // Codes may be skipped, because a new post can replace one not yet taken, but none may
        // come twice or out of order. That is why the number taken is only required to be above 0.
        ASSERT_GT(code, lastCode);
        lastCode = code;
        ++taken;
    }
    poster.join();
    EXPECT_GT(taken, 0);
    // Taking the last post must also clear it, so the result is back to what it was before the
    // first one.
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
}
