// The bridge against a real JVM: every Java method reached with its exact signature, the defaults
// of a class without them, the pending-call records, and callbacks from Java threads.
#include <climits>
#include <functional>

#include "BuildSettings.h"
#include "net/Md5.h"
#include "platform/jni/JniJavaSide.h"
#include "store/PrefKeys.h"
#include "tests/jni/JniFixture.h"

namespace {
// The last 1 is the one that counts as network: an answer cut off before it starts no payment.
constexpr char kNetworkOn[] = "0110000000000001000";
// With this login state the bridge asks Java for the account values; without it the guest's fixed
// values are returned and Java is not called.
constexpr int kLoggedIn = 3;

// Only the last call is compared because a method may ask Java something else first, as payMoney
// does with getAppState.
struct CallCase {
    std::function<void(DeiceInfo&)> run;
    const char* call;  // the last call the Java class received
};

// JNI finds a method by its exact name and signature, so the Java names stand here as the class
// spells them, even where the C++ name differs, as with commentF and func3. Arguments may be
// converted on the way: payMoney(10101) arrives as 6010101, the product code behind a 60, and ad
// place 3 arrives as 11.
const CallCase kCalls[] = {
    {[](DeiceInfo& d) { d.getDeviceID(); }, "getDeviceId(0)"},
    {[](DeiceInfo& d) { d.getAppState(true); }, "getAppState(0)"},
    {[](DeiceInfo& d) { d.getVer(); }, "getVer(0)"},
    {[](DeiceInfo& d) { d.getCodeVer(); }, "getCodeVer(0)"},
    {[](DeiceInfo& d) { d.getModel(); }, "getModel(0)"},
    {[](DeiceInfo& d) { d.getAccountID(); }, "getAccountID(0)"},
    {[](DeiceInfo& d) { d.getHeadImageUrl(); }, "getHeadImageUrl(0)"},
    {[](DeiceInfo& d) { d.getNickName(); }, "getNickName(0)"},
    {[](DeiceInfo& d) { d.getUmengMeta(); }, "getAppMetaData(0)"},
    {[](DeiceInfo& d) { d.getOutTradNo(); }, "getOurTradNo(0)"},
    {[](DeiceInfo& d) { d.getShowNewLevel(); }, "getShowNewLevel(0)"},
    {[](DeiceInfo& d) { d.getBuyLimitT(); }, "getBuyLimitT(0)"},
    {[](DeiceInfo& d) { d.payMoney(10101); }, "buyCoin(6010101)"},
    {[](DeiceInfo& d) { d.AccountLogin(3); }, "AccountLogin(3)"},
    {[](DeiceInfo& d) { d.openInput(2); }, "openInput(2)"},
    {[](DeiceInfo& d) { d.checkClipboard(1); }, "checkClipboard(1)"},
    {[](DeiceInfo& d) { d.toClipboard("abc"); }, "toClipboard(abc)"},
    {[](DeiceInfo& d) { d.shareGame(2); }, "shareGame(2,)"},
    {[](DeiceInfo& d) { d.commentF(1); }, "func3(1)"},
    {[](DeiceInfo& d) { d.showUmengUpdate(4); }, "showUmengUpdate(4)"},
    {[](DeiceInfo& d) { d.checkUpdate(1); }, "checkUpdate(1)"},
    {[](DeiceInfo& d) { d.installUpdate(1); }, "installUpdate(1)"},
    {[](DeiceInfo& d) { d.haveGetCoin(5); }, "haveGetCoin(5)"},
    {[](DeiceInfo& d) { d.showAd(3); }, "showAd(11)"},
    {[](DeiceInfo& d) { d.showInter(3); }, "showInter(11)"},
    {[](DeiceInfo& d) { d.hideAd(3); }, "hideAd(11)"},
    {[](DeiceInfo& d) { d.loadWebView("http://rank/?id="); }, "loadWebView(0,http://rank/?id=)"},
    {[](DeiceInfo& d) { d.joinQQGroup(); }, "joinQQGroup(0)"},
    {[](DeiceInfo& d) { d.loadHeadImg("http://head/1"); }, "loadHeadImg(http://head/1)"},
    {[](DeiceInfo& d) { d.Android_Log(4); }, "ShowLog(4)"},
};
}  // namespace

TEST_F(JniTest, EachMethodIsReachedWithItsExactSignature) {
    // Both settings are needed for the whole table to reach Java: a guest's account getters answer
    // by themselves, and payMoney stops after getAppState when there is no network.
    prefs()->setIntegerForKey(prefs::kLoginState, kLoggedIn);
    setAnswer("getAppState", kNetworkOn);
    for (const CallCase& c : kCalls) {
        bridge()->reset();
        mono_.t += 10;  // past the pay guard
        c.run(*bridge());
        // Taking the calls also empties the record, so each case sees only its own.
        std::vector<std::string> calls = takeCalls();
        ASSERT_FALSE(calls.empty()) << c.call;
        EXPECT_EQ(calls.back(), c.call);
    }
}

TEST_F(JniTest, AClassWithoutTheMethodsGivesEveryDefault) {
    prefs()->setIntegerForKey(prefs::kLoginState, kLoggedIn);
    // The first class lacks the methods and the second does not exist at all; both have to end in
    // the same defaults.
    for (const char* cls : {"com/kestrelsoft/orchardpop/bare/TestJni", "com/kestrelsoft/Missing"}) {
        SCOPED_TRACE(cls);
        JniJavaSide bare(vm(), cls);
        // The bridge now points at a local object, so the fixture's own side has to be put back
        // before the loop body ends. The checks in between are EXPECTs, which do not leave the
        // body early.
        bridge()->setJavaSide(&bare);
        bridge()->reset();
        EXPECT_EQ(bridge()->getDeviceID(), std::string(32, 'f'));
        EXPECT_EQ(bridge()->getAppState(true), DeiceInfo::kNoAppState);
        EXPECT_EQ(bridge()->getVer(), "0.0.0");
        EXPECT_EQ(bridge()->getCodeVer(), "0");
        EXPECT_EQ(bridge()->getModel(), "windows");
        EXPECT_EQ(bridge()->getSys(), "android");
        EXPECT_EQ(bridge()->getAccountID(), build_settings::kDefaultAccountId);
        EXPECT_EQ(bridge()->getUmengMeta(), "");
        EXPECT_EQ(bridge()->getOutTradNo(), "00");
        EXPECT_EQ(bridge()->getShowNewLevel(), 500);
        // The default limit is one day, 86400 seconds, after the device clock.
        EXPECT_EQ(bridge()->getBuyLimitT(), device_.t + 86400);
        // Without the network flag a payment starts nothing.
        EXPECT_EQ(bridge()->payMoney(10101), "");
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 0);
        bridge()->setJavaSide(side_.get());
    }
    // Nothing reached the recording class either, so the defaults did not come from it.
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(JniTest, ABrokenAnswerGivesTheDefaultAndIsLoggedOnce) {
    for (const char* broken : {"<null>", "<throw>", "<long>"}) {
        SCOPED_TRACE(broken);
        bridge()->reset();
        setAnswer("getOurTradNo", broken);
        // Asked twice on purpose: the second call must give the default again without adding a
        // line to the log.
        EXPECT_EQ(bridge()->getOutTradNo(), "00");
        EXPECT_EQ(bridge()->getOutTradNo(), "00");
        int lines = 0;
        for (const std::string& l : logLines()) lines += l.find("java getOurTradNo") == 0;
        // The log keeps growing over the three rounds, so in here only a lower bound holds; the
        // exact total is checked after the loop.
        EXPECT_GE(lines, 1);
    }
    int lines = 0;
    for (const std::string& l : logLines()) lines += l.find("java getOurTradNo") == 0;
    EXPECT_EQ(lines, 3);  // once per reset, not once per call
    // The JVM is still fine afterwards.
    setAnswer("getOurTradNo", "T-42");
    // There is no reset before this call, so it also shows that a failed answer is not kept as the
    // result.
    EXPECT_EQ(bridge()->getOutTradNo(), "T-42");
}

TEST_F(JniTest, TheDeviceIdIsNormalised) {
    // An answer of 32 hex digits is only put into lower case. An empty or null one becomes 32
    // times f, and any other text is replaced by its MD5 in hex.
    const struct {
        const char* answer;
        std::string want;
    } cases[] = {{"ABCDEF0123456789ABCDEF0123456789", "abcdef0123456789abcdef0123456789"},
                 {"", std::string(32, 'f')},
                 {"<null>", std::string(32, 'f')},
                 {"device-1", md5Hex("device-1")}};
    for (const auto& c : cases) {
        bridge()->reset();
        setAnswer("getDeviceId", c.answer);
        EXPECT_EQ(bridge()->getDeviceID(), c.want) << c.answer;
    }
    // An MD5 in hex has 32 digits, so hashed ids are as long as those that pass through.
    EXPECT_EQ(md5Hex("device-1").size(), 32u);
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(JniTest, APaymentRecordsItsCallAndTheGuardRunsOnTheMonotonicClock) {
    setAnswer("getAppState", kNetworkOn);
    setAnswer("buyCoin", "started");
    // Set back by a year: a guard that read this clock would misjudge the time between two
    // payments.
    device_.t -= 86400 * 365;  // the device clock plays no part in the guard
    EXPECT_EQ(bridge()->payMoney(10101), "started");
    // The record is the product code times ten plus a last digit for the kind of call: 10101 * 10
    // + 3 = 101013. Shares end in 1, so shareGame(3) records 31.
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 101013);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"getAppState(0)", "buyCoin(6010101)"}));
    mono_.t += 1;
    // One tick after the first payment the guard still holds: nothing is returned, the record
    // stays and Java is not even asked for the network.
    EXPECT_EQ(bridge()->payMoney(10202), "");
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 101013);
    EXPECT_TRUE(takeCalls().empty());
    mono_.t += 1;
    // Two ticks after the first payment the guard lets go. The refused attempt in between did not
    // extend it.
    EXPECT_EQ(bridge()->payMoney(23101), "started");
    // The number in front depends on the product: 15 before 23101 here, 60 before 10101 above.
    EXPECT_EQ(takeCalls().back(), "buyCoin(1523101)");
}

TEST_F(JniTest, UnlistedProductsAndNoNetworkStartNothing) {
    recordReceivers();
    setAnswer("getAppState", kNetworkOn);
    // Unlisted codes are turned down before the network is looked up, which is why no call at all
    // is recorded below.
    for (int code : {99999901, 12001, -10101, 30001}) {
        EXPECT_EQ(bridge()->payMoney(code), "") << code;
    }
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 0);
    setAnswer("getAppState", "01100000000000");  // character 15 missing: no network
    // The clock has not moved since the refused codes, yet this payment gets as far as asking for
    // the network: a refused code does not start the guard.
    EXPECT_EQ(bridge()->payMoney(10101), "");
    // The network answer is the last thing asked; buyCoin is not reached and no pending call is
    // written.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"getAppState(0)"});
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 0);
    EXPECT_TRUE(events.empty());  // no busy layer
}

TEST_F(JniTest, TheShareLinkCarriesTheAccountIdInBase64) {
    setAnswer("shareGame", "<echo>");
    // Without an account id the link is empty, but the call still goes out and is recorded as 1 *
    // 10 + 1 = 11.
    EXPECT_EQ(bridge()->shareGame(1), "");
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 11);
    prefs()->setIntegerForKey(prefs::kAccountId, 12345678);
    // The id is encoded as its decimal text: the 8 characters of "12345678" make 12 Base64
    // characters, the last one a padding sign. The echoed answer is the link that Java received.
    EXPECT_EQ(bridge()->shareGame(3),
              std::string(build_settings::kShareLinkBase) + "/s.htm?c=MTIzNDU2Nzg=");
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 31);
}

TEST_F(JniTest, TextsCrossAsUtf16) {
    setAnswer("toClipboard", "<echo>");
    // The emoji lies outside the 16-bit range and takes two UTF-16 units. JNI's modified UTF-8
    // encodes such characters differently from standard UTF-8, so passing the bytes straight
    // through would not do.
    const std::string text =
        "\xF0\x9F\x8D\x8E \xC3\x84pfel \xE6\x9E\x9C";  // apple emoji, umlaut, CJK
    EXPECT_EQ(bridge()->toClipboard(text), text);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"toClipboard(" + text + ")"});
    // A malformed byte reaches Java as U+FFFD instead of aborting the JVM.
    EXPECT_EQ(bridge()->toClipboard("a\xFF"), "a\xEF\xBF\xBD");
}

TEST_F(JniTest, AGuestReportsFixedValuesWithoutAskingJava) {
    bridge()->setGuestNickName("Guest");
    EXPECT_EQ(bridge()->getAccountID(), std::string(32, '1'));
    EXPECT_EQ(bridge()->getHeadImageUrl(), "NULL");
    // Nicknames are returned as the hex of their bytes: G, u, e, s, t are 47, 75, 65, 73, 74.
    EXPECT_EQ(bridge()->getNickName(), "4775657374");
    EXPECT_TRUE(takeCalls().empty());
    // Once logged in, the same getter asks Java, and its answer goes through the same hex step:
    // "ab" becomes 6162.
    prefs()->setIntegerForKey(prefs::kLoginState, kLoggedIn);
    setAnswer("getNickName", "ab");
    EXPECT_EQ(bridge()->getNickName(), "6162");
}

TEST_F(JniTest, CallbacksFromAJavaThreadWaitForTheGameThread) {
    prefs()->setIntegerForKey(prefs::kCoins, 100);
    // The apple literals are split before "12" because a hex escape takes in every hex digit that
    // follows it. The code given to showUpdate is not passed on as the result, and a null text
    // arrives as an empty one.
    const struct {
        const char* callback;
        int code;
        const char* text;
        int wantResult;
        std::string wantText;
    } cases[] = {
        {"paySuccess", 0, nullptr, TUserDefault::kCallUpSuccess, ""},
        {"shareResult", 5, nullptr, 5, ""},
        {"loginResult", TUserDefault::kCallUpFailure, nullptr, TUserDefault::kCallUpFailure, ""},
        {"showUpdate", 3, nullptr, TUserDefault::kCallUpSuccess, ""},
        {"inputResult", 0,
         "\xF0\x9F\x8D\x8E"
         "12",
         TUserDefault::kCallUpSuccess,
         "\xF0\x9F\x8D\x8E"
         "12"},
        {"inputResult", 0, nullptr, TUserDefault::kCallUpSuccess, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.callback);
        // Puts a known result in place, so that an answer left by the case before cannot pass for
        // this one.
        prefs()->postCallUp(TUserDefault::kCallUpNone, "before");
        fireFromThread(c.callback, c.code, c.text);
        // The Java thread has called back, but nothing may have changed yet: the result is applied
        // on the game thread, in the next step.
        EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
        step();
        int32_t result = 0;
        std::string text;
        ASSERT_TRUE(prefs()->takeCallUp(result, text));
        EXPECT_EQ(result, c.wantResult);
        // The other callbacks carry no text, so only their result is compared.
        if (std::string(c.callback) == "inputResult") {
            EXPECT_EQ(text, c.wantText);
        }
    }
    fireFromThread("addCoinFromWall", 50);
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), 100);
    step();
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), 150);
    // 150 + INT_MAX does not fit an int, so the balance has to stop at INT_MAX instead of wrapping
    // to a negative number.
    fireFromThread("addCoinFromWall", INT_MAX);
    step();
    EXPECT_EQ(prefs()->getDValu(prefs::kCoins, 0), INT_MAX);
}

TEST_F(JniTest, APurchaseIsCreditedEvenAfterAShareRewroteThePendingCall) {
    setAnswer("getAppState", kNetworkOn);
    prefs()->setIntegerForKey(prefs::kCoins, 10);
    bridge()->payMoney(10101);
    bridge()->shareGame(1);  // the busy layer left; the player shares before the payment answers
    // The share has replaced the payment's 101013, so the purchase can no longer be read from this
    // key and must be remembered elsewhere.
    ASSERT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 11);
    fireFromThread("addCoin", TUserDefault::kCallUpSuccess);
    step();
    // Product 10101 adds 62 coins here: 10 + 62 = 72.
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), 72);
    // Credited once: a second answer finds no purchase under way and key 25 names a share.
    fireFromThread("addCoin", TUserDefault::kCallUpSuccess);
    step();
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), 72);
}

TEST_F(JniTest, MalformedCodesAreRefusedAtOnceAndValidOnesAnswerAFrameLater) {
    prefs()->setIntegerForKey(prefs::kAccountId, 12345);
    // The player's own invite code: r = 128 in the code's top half.
    uint64_t own = (uint64_t(128) << 32) | (12345u ^ (128u * 0x01010101u));
    // A redeem code is ten ASCII letters or digits; an invite code is twelve digits, with spaces
    // allowed. The own code passes the shape check: its low half is 12345 xor 0x80808080, the
    // whole number 551911731385 has twelve digits, and it is refused because it names the player's
    // own account.
    const struct {
        std::function<void()> run;
        bool atOnce;
    } cases[] = {
        {[this] { bridge()->checkRedeemCode("abcde12345"); }, false},
        {[this] { bridge()->checkRedeemCode("abcde1234"); }, true},
        {[this] { bridge()->checkRedeemCode("abcd-12345"); }, true},
        {[this] { bridge()->checkRedeemCode("abcde1234\xC3\xA4"); }, true},
        {[this] { bridge()->checkInviteCode("5497 5581 3753"); }, false},
        {[this] { bridge()->checkInviteCode("54975581375"); }, true},
        {[this] { bridge()->checkInviteCode("54975581375x"); }, true},
        {[this, own] { bridge()->checkInviteCode(std::to_string(own)); }, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        cases[i].run();
        // One comparison covers both kinds: a malformed code has failed before any frame runs,
        // while a valid one must not have answered yet.
        EXPECT_EQ(prefs()->getCallUpResult() == TUserDefault::kCallUpFailure, cases[i].atOnce);
        step();
        // After one frame the well-formed codes have failed as well, so the two kinds differ only
        // in when the answer comes.
        EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpFailure);
        // Cleared for the next case, whose check before the step would otherwise see this failure.
        prefs()->setCallUpResult(TUserDefault::kCallUpNone);
    }
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 18);
    EXPECT_TRUE(takeCalls().empty());
}
