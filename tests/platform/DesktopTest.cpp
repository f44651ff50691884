// The desktop stand-in of the Java side: the device id it keeps, the state it is given, and its
// answers, which come through the callbacks only after the game thread steps.
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/input/Clipboard.h"
#include "engine/input/TextInput.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "platform/DeiceInfo.h"
#include "platform/JavaSignatures.h"
#include "store/PrefKeys.h"
#include "tests/support/PlatformFixture.h"

using eng::HeadlessRunner;

namespace {
constexpr int kOk = TUserDefault::kCallUpSuccess;
constexpr int kFail = TUserDefault::kCallUpFailure;

// Asks the desktop side directly, past DeiceInfo. No value means that the method is unknown; ""
// means that it is known but has nothing to tell.
std::optional<std::string> ask(DesktopJavaSide& side, const char* method) {
    return side.call({method, java_sig::kInt});
}

// Also true for an empty string, so the length has to be checked separately.
bool isLowerHex(const std::string& s) {
    return s.find_first_not_of("0123456789abcdef") == std::string::npos;
}
}  // namespace

TEST_F(PlatformTest, TheDesktopDeviceIdIsMadeOnceAndKept) {
    DesktopJavaSide side{DesktopOptions()};
    std::optional<std::string> id = ask(side, "getDeviceId");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size(), 32u);
    EXPECT_TRUE(isLowerHex(*id)) << *id;
    // A second side over the same data directory stands for the next start of the game. It must
    // find the stored id instead of making a new one.
    DesktopJavaSide again{DesktopOptions()};
    EXPECT_EQ(ask(again, "getDeviceId"), id);
    std::string stored;
    ASSERT_TRUE(eng::FileUtils::readFile(dataDir() + "device.id", stored));
    // The file holds the bare 32 characters, with no line end after them.
    EXPECT_EQ(stored, *id);
}

TEST_F(PlatformTest, TheDesktopAnswersOnlyWhatItKnows) {
    DesktopOptions options;
    options.appState = "0001100";
    DesktopJavaSide side(options);
    // The state comes back exactly as given, seven characters long and not padded.
    EXPECT_EQ(ask(side, "getAppState"), "0001100");
    for (const char* missing : {"getVer", "getModel", "showAd", "getAccountID"}) {
        EXPECT_FALSE(ask(side, missing)) << missing;
    }
    // What only a phone can do is logged.
    for (const char* logged : {"joinQQGroup", "installUpdate", "func3"}) {
        EXPECT_EQ(ask(side, logged), "") << logged;
        // The loop variable hides the fixture's logged(), hence the explicit this.
        EXPECT_TRUE(this->logged(std::string("desktop: ") + logged)) << logged;
    }
}

TEST_F(PlatformTest, TheDesktopAnswersAfterTheCall) {
    const struct {
        const char* name;
        // The rows fill the options in order: app state, whether a payment succeeds, whether a
        // login succeeds, the text to be typed, and whether the input is cancelled. An empty {}
        // keeps the defaults.
        DesktopOptions options;
        std::function<void(DeiceInfo&)> call;
        // With 0 the answer is due within the next two frames; a login takes a full second.
        double seconds;  // virtual time before the answer
        int result;
        std::string text;
    } cases[] = {
        {"pay ok",
         {"0000000000000001000", true, true, {}},
         [](DeiceInfo& d) { d.payMoney(10101); },
         0,
         kOk,
         ""},
        {"pay fail",
         {"0000000000000001000", false, true, {}},
         [](DeiceInfo& d) { d.payMoney(10101); },
         0,
         kFail,
         ""},
        {"login ok", {}, [](DeiceInfo& d) { d.AccountLogin(4); }, 1.0, kOk, ""},
        {"login fail",
         {"1", true, false, {}},
         [](DeiceInfo& d) { d.AccountLogin(4); },
         1.0,
         kFail,
         ""},
        {"share", {}, [](DeiceInfo& d) { d.shareGame(1); }, 0, kFail, ""},
        {"input",
         {"1", true, true, "abcde12345"},
         [](DeiceInfo& d) { d.openInput(1); },
         0,
         kOk,
         "abcde12345"},
        {"input cancelled",
         {"1", true, true, {}, true},
         [](DeiceInfo& d) { d.openInput(1); },
         0,
         kFail,
         ""},
    };
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // DeiceInfo, the clock and the mailbox outlive a row, so each row starts with a reset, a
        // later time and an empty mailbox.
        DeiceInfo::GetInstance()->reset();
        mono_.t += 10;
        DesktopJavaSide side(c.options);
        DeiceInfo::GetInstance()->setJavaSide(&side);
        prefs()->postCallUp(TUserDefault::kCallUpNone, "");
        c.call(*DeiceInfo::GetInstance());
        // Still empty right after the call: the answer may not arrive from inside the call itself.
        EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
        // Stops a tenth of a second early: after 0.9 of 1.0 seconds the login must still be open,
        // and the last 0.1 brings it due.
        if (c.seconds > 0) {
            HeadlessRunner::seconds(c.seconds - 0.1);
            EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
            HeadlessRunner::seconds(0.1);
        }
        HeadlessRunner::frames(2);
        int32_t result = 0;
        std::string text;
        ASSERT_TRUE(prefs()->takeCallUp(result, text));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(text, c.text);
        // The side is local to this round while the singleton keeps a pointer to it, so the
        // pointer has to go before the side does.
        DeiceInfo::GetInstance()->setJavaSide(nullptr);
    }
}

// What the game copies it can paste again: a non-empty clipboard answers as typed text, an empty
// one answers nothing.
TEST_F(PlatformTest, TheDesktopClipboardAnswersWithWhatWasCopied) {
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    DesktopJavaSide side{DesktopOptions()};
    DeiceInfo* device = DeiceInfo::GetInstance();
    device->setJavaSide(&side);
    // The clipboard is shared by the whole process. It is emptied here for the first check and
    // again at the end for the tests that follow.
    eng::Clipboard::getInstance()->setText("");
    prefs()->postCallUp(TUserDefault::kCallUpNone, "");
    device->checkClipboard(1);
    HeadlessRunner::frames(2);
    // An empty clipboard leaves the mailbox untouched, so the game sees neither a success nor a
    // failure.
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
    device->toClipboard("1234 5678 9012");
    EXPECT_EQ(eng::Clipboard::getInstance()->text(), "1234 5678 9012");
    device->checkClipboard(1);
    // 15 is the record of the typed text call, so a pasted text reaches the same receivers as one
    // typed in: the redeem and the invite input.
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 15);
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);  // after the call
    HeadlessRunner::frames(2);
    int32_t result = 0;
    std::string text;
    ASSERT_TRUE(prefs()->takeCallUp(result, text));
    EXPECT_EQ(result, kOk);
    EXPECT_EQ(text, "1234 5678 9012");
    eng::Clipboard::getInstance()->setText("");
    device->setJavaSide(nullptr);
}

TEST_F(PlatformTest, ADesktopLoginGivesTheDesktopAccount) {
    DesktopJavaSide side{DesktopOptions()};
    DeiceInfo::GetInstance()->setJavaSide(&side);
    prefs()->setIntegerForKey(prefs::kLoginState, 3);
    DeiceInfo::GetInstance()->AccountLogin(4);
    // A little more than the one second that a desktop login takes.
    HeadlessRunner::seconds(1.1);
    DeiceInfo::GetInstance()->flushUserInfo();
    // The account id is DK followed by the kept device id, so the same installation logs in as the
    // same account each time.
    EXPECT_EQ(DeiceInfo::GetInstance()->getAccountID(), "DK" + *ask(side, "getDeviceId"));
    // The nickname is held as the hex of its bytes: D is 44, e is 65, s is 73, and so on to p, 70.
    EXPECT_EQ(DeiceInfo::GetInstance()->getNickName(), "4465736b746f70");  // "Desktop"
    // No picture is told by the word NULL, not by an empty text.
    EXPECT_EQ(DeiceInfo::GetInstance()->getHeadImageUrl(), "NULL");
    DeiceInfo::GetInstance()->setJavaSide(nullptr);
}

TEST_F(PlatformTest, TheDesktopTextFieldAnswersWithWhatWasTyped) {
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    HeadlessRunner::step();
    DesktopJavaSide side{DesktopOptions()};
    DeiceInfo::GetInstance()->setJavaSide(&side);
    eng::TextInput* keyboard = eng::TextInput::getInstance();
    // Two ways to accept and two to give up: commit() and the button at x 200 deliver the text,
    // the button at x 400 and cancel() end in failure.
    const struct {
        std::function<void()> finish;
        int result;
        std::string text;
    } cases[] = {
        {[keyboard] { keyboard->commit(); }, kOk, "ab\xF0\x9F\x8D\x8E"},
        {[] {
             HeadlessRunner::tap({200, 520});
         },
         kOk, "ab\xF0\x9F\x8D\x8E"},
        {[] {
             HeadlessRunner::tap({400, 520});
         },
         kFail, ""},
        {[keyboard] { keyboard->cancel(); }, kFail, ""},
    };
    for (const auto& c : cases) {
        DeiceInfo::GetInstance()->openInput(1);
        // The field opens only when the game steps, so typing has to wait for these frames.
        HeadlessRunner::frames(2);
        ASSERT_TRUE(keyboard->isOpen());
        keyboard->insertText("abc");
        // Takes back the c, and the four bytes typed next are one character, which leaves ab and
        // that character as the expected text.
        keyboard->deleteBackward();
        keyboard->insertText("\xF0\x9F\x8D\x8E");
        c.finish();
        // The keyboard closes at once, but the answer still needs the frames that follow.
        EXPECT_FALSE(keyboard->isOpen());
        HeadlessRunner::frames(2);
        int32_t result = 0;
        std::string text;
        ASSERT_TRUE(prefs()->takeCallUp(result, text));
        EXPECT_EQ(result, c.result);
        // A cancel posts only its code; the text matters only with success.
        if (c.result == kOk) {
            EXPECT_EQ(text, c.text);
        }
    }
    DeiceInfo::GetInstance()->setJavaSide(nullptr);
}

TEST_F(PlatformTest, TheDesktopPayDialogAnswersWithTheButtonPressed) {
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    HeadlessRunner::step();
    DesktopOptions options;
    // Without a preset answer the side shows a dialog and waits for a button instead of deciding
    // by itself.
    options.payOk.reset();
    DesktopJavaSide side(options);
    DeiceInfo::GetInstance()->setJavaSide(&side);
    prefs()->setIntegerForKey(prefs::kCoins, 10);
    const struct {
        eng::Vec2 button;
        // The coins are totals after the round. The refusal comes first and leaves the 10, so the
        // accepted payment starts from 10 and adds 62 to reach 72.
        int result, coins;
    } cases[] = {{{400, 520}, kFail, 10}, {{200, 520}, kOk, 72}};
    for (const auto& c : cases) {
        mono_.t += 10;
        DeiceInfo::GetInstance()->payMoney(10101);
        HeadlessRunner::frames(3);
        // The dialog has had three frames and nothing was pressed, so there must be no answer yet.
        EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
        HeadlessRunner::tap(c.button);
        HeadlessRunner::frames(2);
        EXPECT_EQ(prefs()->getCallUpResult(), c.result);
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), c.coins);
        // The result was only looked at, not taken, so it is cleared by hand before the next
        // round.
        prefs()->setCallUpResult(TUserDefault::kCallUpNone);
    }
    DeiceInfo::GetInstance()->setJavaSide(nullptr);
}

TEST_F(PlatformTest, APaymentWithoutNetworkShowsTheOfflineNoticeForASecondAndAHalf) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    HeadlessRunner::step();
    useAppState("0110000000000000000");
    // Without network the payment ends at the notice, with an empty answer.
    EXPECT_EQ(DeiceInfo::GetInstance()->payMoney(10101), "");
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    eng::Node* notice = scene->getChildren()[0];
    EXPECT_EQ(notice->getZOrder(), 1);
    EXPECT_EQ(notice->getPosition(), eng::Vec2(320, 586));
    // The notice is checked at 1.4 and at 1.6 seconds, on both sides of the 1.5, so the test does
    // not depend on the exact frame in which it leaves.
    HeadlessRunner::seconds(1.4);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    HeadlessRunner::seconds(0.2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // No call is left on record, since no payment was started that could answer.
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPendingCall), 0);
}
