// The scheduler's mailbox dispatch: each result reaches the one receiver its call kind names,
// the busy layer leaves, and every result is handled exactly once.
#include <algorithm>

#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "store/PrefKeys.h"
#include "tests/support/PlatformFixture.h"

namespace {
constexpr int kOk = TUserDefault::kCallUpSuccess;
constexpr int kFail = TUserDefault::kCallUpFailure;
// The pending-call record of a purchase: (product x 100 + method) x 10 + 3.
constexpr int purchase(int product) {
    // Product 101 with method 1 gives (101 x 100 + 1) x 10 + 3 = 101013. The 3 at the end marks a
    // purchase; no other row of the table ends in it.
    return (product * 100 + 1) * 10 + 3;
}

// One answer in the mailbox and the receivers it must reach. The text is posted with failures too,
// to show where it is dropped.
struct DispatchCase {
    int pending;  // key 25
    int result;
    const char* text;
    std::vector<std::string> want;  // after "leave loading"
};

// Covers the limits of the kinds: any login result but success counts as -1, products 101 and 118
// open the store pack and 119 the new-player pack. Of the failed purchases only 209 offers the
// other method. A failed redeem or invite answer still reaches its dialog, with an empty text.
const DispatchCase kCases[] = {
    {12, kOk, "", {"login 1"}},
    {12, kFail, "", {"login -1"}},
    {12, 7, "", {"login -1"}},
    {11, kOk, "", {}},  // a share: nothing further
    {purchase(101), kOk, "", {"store pack"}},
    {purchase(118), kOk, "", {"store pack"}},
    {purchase(119), kOk, "", {"new-player pack"}},
    {purchase(201), kOk, "", {}},
    {purchase(101), kFail, "", {}},
    {purchase(209), kFail, "", {"pay select"}},
    {purchase(231), kFail, "", {}},
    {14, kOk, "", {"comment"}},
    {15, kOk, "abc", {"redeem input abc", "invite input abc"}},
    {15, kFail, "abc", {}},
    {16, kOk, "ok", {"redeem answer ok"}},
    {16, kFail, "ok", {"redeem answer "}},
    {17, kOk, "", {"update"}},
    {18, kOk, "5", {"invite answer 5"}},
    {18, kFail, "5", {"invite answer "}},
    {0, kOk, "", {}},
    {19, kOk, "", {}},
};
}  // namespace

TEST_F(PlatformTest, EachCallKindReachesItsReceiver) {
    // Payment method choice offered: not only the default channel, methods 1 and 2 both on.
    useAppState("0110000000000001000");
    // From here on the receivers write their calls into events instead of opening dialogs.
    recordReceivers();
    for (const DispatchCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.pending) + " / " + std::to_string(c.result));
        events.clear();
        // The result does not say which call it belongs to; the scheduler learns that from this
        // record, so it must be set before the tick.
        prefs()->setIntegerForKey(prefs::kPendingCall, c.pending);
        prefs()->postCallUp(c.result, c.text);
        tick();
        std::vector<std::string> want = {"leave loading"};
        want.insert(want.end(), c.want.begin(), c.want.end());
        // Compares the whole list, so an additional receiver or a wrong order fails as well.
        // Leaving the busy layer comes first, even for the unknown kinds 0 and 19.
        EXPECT_EQ(events, want);
        EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
    }
}

TEST_F(PlatformTest, AFailedPropPurchaseOffersTheOtherMethodOnlyWhenBothAreOn) {
    // The first character must be 0 and the next two both 1 for the choice to be offered.
    const struct {
        const char* state;
        bool offered;
    } cases[] = {{"0110000000000001000", true},
                 {"1110000000000001000", false},  // the default channel only
                 {"0100000000000001000", false},
                 {"011", true}};  // the missing characters read as '0'
    for (auto c : cases) {
        useAppState(c.state);
        DeiceInfo::GetInstance()->getAppState(true);
        recordReceivers();
        events.clear();
        prefs()->setIntegerForKey(prefs::kPendingCall, purchase(205));
        prefs()->setCallUpResult(kFail);
        tick();
        bool offered = std::find(events.begin(), events.end(), "pay select") != events.end();
        EXPECT_EQ(offered, c.offered) << c.state;
    }
}

TEST_F(PlatformTest, AResultIsHandledOnceAndOnePostedMeanwhileWaitsATick) {
    recordReceivers();
    GlobalSchedule::receivers().loginResult = [this](int v) {
        // Only the success posts a new result. Doing it for -1 as well would refill the mailbox on
        // every tick.
        events.push_back("login " + std::to_string(v));
        // The Java side answers again while the first answer is being handled.
        if (v == 1) prefs()->setCallUpResult(kFail);
    };
    prefs()->setIntegerForKey(prefs::kPendingCall, 12);
    prefs()->setCallUpResult(kOk);
    tick();
    // The new failure survives the tick that handled the success, so the mailbox must be emptied
    // before the receiver runs, not after it.
    EXPECT_EQ(prefs()->getCallUpResult(), kFail);
    tick();
    // The third tick finds nothing, which is why the list ends after two rounds.
    tick();
    EXPECT_EQ(events,
              (std::vector<std::string>{"leave loading", "login 1", "leave loading", "login -1"}));
}

TEST_F(PlatformTest, AnInviteRewardOpensItsDialogOnceWithTheFriendCount) {
    recordReceivers();
    // Net result 2 opens the dialog with the text as its number, an empty text counting as 0. Net
    // result 1 opens nothing but is cleared all the same. The second tick shows that neither is
    // handled again.
    const struct {
        int net;
        const char* text;
        std::vector<std::string> want;
    } cases[] = {{2, "3", {"invite reward 3"}}, {2, "", {"invite reward 0"}}, {1, "3", {}}};
    for (const auto& c : cases) {
        events.clear();
        prefs()->setCallUpText(c.text);
        prefs()->setNetResult(c.net);
        tick();
        tick();
        EXPECT_EQ(events, c.want);
        EXPECT_EQ(prefs()->getNetResult(), 0);
    }
}

TEST_F(PlatformTest, ADialogThatClosedDropsItsResult) {
    recordReceivers();
    // The receiver is gone, yet the busy layer must still leave and the result must be used up, or
    // a dialog opened later would get an old answer.
    GlobalSchedule::receivers().redeemAnswer = nullptr;
    prefs()->setIntegerForKey(prefs::kPendingCall, 16);
    prefs()->postCallUp(kOk, "code");
    tick();
    EXPECT_EQ(events, std::vector<std::string>{"leave loading"});
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
}

TEST_F(PlatformTest, OnlyTheDialogThatFilledASlotEmptiesIt) {
    int older = 0, newer = 0;
    // A slot remembers who filled it. Here the address of each counter serves as the owner, and
    // the counter itself shows whose function ran.
    ReceiverSlot<const std::string&>& slot = GlobalSchedule::receivers().redeemAnswer;
    slot.fill(&older, [&older](const std::string&) { ++older; });
    slot.fill(&newer, [&newer](const std::string&) { ++newer; });
    slot.empty(&older);  // the older dialog closes after the newer one opened
    slot("x");
    EXPECT_EQ(older, 0);
    EXPECT_EQ(newer, 1);
    slot.empty(&newer);
    EXPECT_FALSE(slot);
    // Calling an empty slot does nothing, so the caller need not test it first.
    slot("x");
    EXPECT_EQ(newer, 1);
}
