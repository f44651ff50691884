// Start screen: the buttons each login state and application state offers, the log-in button's
// choice, every login progress code through the account service, and the automatic start.
#include <gtest/gtest.h>

#include <map>

#include "app/base/ZhuyanLayer.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "screens/meta/AccountLoginSuccLayer.h"
#include "screens/meta/AccountSelectLayer.h"
#include "screens/meta/MergeDataHintLayer.h"
#include "screens/meta/StartLayer.h"
#include "store/PrefKeys.h"
#include "tests/meta/MetaFixture.h"

using eng::HeadlessRunner;

namespace {
// Application states: characters 3 (QQ), 4 (WeChat) and 7 (guest only) on or off.
constexpr char kGuestOnly[] = "0000000100000001000";
// Positions count from zero. The five strings share a 1 at index 15 and differ at 3, 4 and 7
// alone, so a difference between two cases comes from the logins.
constexpr char kQq[] = "0001000000000001000";
constexpr char kWeChat[] = "0000100000000001000";
constexpr char kBoth[] = "0001100000000001000";
constexpr char kNone[] = "0000000000000001000";

// The tests drive the screen through statics (loginRes, addLayer, the show flags) and saved keys,
// then let headless time pass. Those statics outlive a layer, so a test that opens several screens
// has to set them back itself.
class StartLayerTest : public MetaFixture {
protected:
    // The application state is set before the layer is created, and the map hook is replaced so
    // that a start is counted instead of opening a map. The hook holds this fixture's address. The
    // count is not reset here, so a loop over several screens must zero mapsOpened.
    StartLayer* open(const std::string& appState = kGuestOnly) {
        setAppState(appState);
        StartLayer::openMap_ = [this] { ++mapsOpened; };
        freshStage();
        StartLayer* layer = StartLayer::create();
        show(layer);
        return layer;
    }
    // Joins the visible buttons with single spaces in the order of this list. An expected string
    // must follow that order: Button_rand comes before Button_qiehuan, and Button_wx is last.
    std::string offered(StartLayer* layer) {
        std::string names;
        for (const char* name : {"Button_account", "Button_rand", "Button_kaishi", "Button_cancel",
                                 "Button_qiehuan", "Button_loging", "Button_wx"}) {
            auto* w = layer->widget(name);
            if (w->isVisible()) names += std::string(names.empty() ? "" : " ") + name;
        }
        return names;
    }
    int mapsOpened = 0;
};

TEST_F(StartLayerTest, ButtonsFollowTheLoginStateAndTheOfferedLogins) {
    const struct {
        int login;
        const char* state;
        const char* shown;
        bool reset;  // whether choosing an account then resets the local progress
    } cases[] = {
        {1, kGuestOnly, "Button_kaishi", true},  // left as it was: true
        {1, kNone, "Button_kaishi", true},
        {1, kQq, "Button_account Button_rand", true},
        {1, kWeChat, "Button_rand Button_qiehuan Button_wx", false},
        {1, kBoth, "Button_rand Button_qiehuan Button_wx", false},
        {2, kBoth, "Button_cancel Button_loging", true},
        {3, kGuestOnly, "Button_kaishi Button_qiehuan", true},
        {3, kBoth, "Button_kaishi Button_qiehuan", true},
    };
    // One layer serves all the rows, because updateButtonState takes the state as its argument.
    // The state given to open() does not affect what is compared.
    StartLayer* layer = open();
    for (const auto& c : cases) {
        setKey(prefs::kLoginState, c.login);
        // Set to true before each row, so a false afterwards can come from updateButtonState
        // alone. Without this the false of a WeChat row would leak into the next one.
        AccountSelectLayer::reset = true;
        layer->updateButtonState(c.state);
        EXPECT_EQ(offered(layer), c.shown) << c.login << " " << c.state;
        EXPECT_EQ(AccountSelectLayer::reset, c.reset) << c.login << " " << c.state;
        EXPECT_FALSE(layer->widget("Button_loging")->isEnabled());  // a sign, not a button
    }
}

TEST_F(StartLayerTest, TheLogInButtonOpensTheChooserOnlyWhenBothLoginsAreOffered) {
    using Choice = AccountSelectLayer::LoginChoice;
    // Character 7 wins over the chooser: "0001100100000001000" has 3, 4 and 7 on and gives
    // GuestStart, while kBoth, with 7 off, gives Chooser. WeChat together with 7 has a choice of
    // its own, GuestStartAndWeChat.
    const std::map<std::string, Choice> cases = {
        {kGuestOnly, Choice::GuestStart},
        {"0000100100000001000", Choice::GuestStartAndWeChat},
        {"0001100100000001000", Choice::GuestStart},
        {kQq, Choice::QqLogin},
        {kWeChat, Choice::WeChatLogin},
        {kNone, Choice::GuestStart},
        {kBoth, Choice::Chooser},
        {"", Choice::GuestStart},  // missing characters read as off
    };
    for (const auto& [state, choice] : cases)
        EXPECT_EQ(AccountSelectLayer::loginChoice(state), choice) << state;
}

TEST_F(StartLayerTest, EachLoginCodeMovesTheLoginOn) {
    // Code 2 depends on who has progress. With both local and account set it shows the merge
    // dialog and makes no call; with the account alone it goes straight to MergeAccountData. Codes
    // -1 to -4 put the login state back to 1, the odd ones with the error hint and the even ones
    // with a dialog. Codes 5 and -5 leave it at 2.
    const struct {
        int code;
        bool local, account;
        int loginAfter;
        std::vector<std::string> calls;
        bool merge, dialog, errHint, map;
    } cases[] = {
        {1, false, false, 2, {"GetAccountData"}, false, false, false, false},
        {-1, false, false, 1, {}, false, false, true, false},
        {2, true, true, 2, {}, true, true, false, false},
        {2, false, true, 2, {"MergeAccountData"}, false, false, false, false},
        {-2, false, false, 1, {}, false, true, false, false},
        {3, false, false, 2, {"MergeAccountData"}, false, false, false, false},
        {-3, false, false, 1, {}, false, false, true, false},
        {4, false, false, 3, {"postAccountDataSuc"}, false, false, false, true},
        {-4, false, false, 1, {}, false, true, false, false},
        {5, false, false, 2, {}, false, false, false, false},
        {-5, false, false, 2, {}, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // These flags are static and a row may leave them set. The row for code 2 with both sides
        // ends with addLayer at 1, which would spoil the next row's count.
        ZhuyanLayer::addLayer = 0;
        MergeDataHintLayer::show = false;
        AccountLoginSuccLayer::show = false;
        mapsOpened = 0;
        StartLayer* layer = open(kBoth);
        // Cleared after the screen is open, so the comparison covers just the calls that the code
        // itself causes.
        account_.calls.clear();
        account_.local = c.local;
        account_.account = c.account;
        // A code is acted on while the login state is 2. It has to be set before time runs, or the
        // code would be taken without effect.
        setKey(prefs::kLoginState, 2);
        StartLayer::loginRes = c.code;
        HeadlessRunner::seconds(0.75);
        // The screen picks the code up as time passes and puts 0 back, so one code is handled
        // once.
        EXPECT_EQ(StartLayer::loginRes, 0);
        EXPECT_EQ(key(prefs::kLoginState), c.loginAfter);
        EXPECT_EQ(account_.calls, c.calls);
        EXPECT_EQ(MergeDataHintLayer::show, c.merge);
        EXPECT_EQ(ZhuyanLayer::addLayer, c.dialog ? 1 : 0);
        EXPECT_EQ(layer->isErrHintShown(), c.errHint);
        EXPECT_EQ(mapsOpened, c.map ? 1 : 0);
        EXPECT_EQ(AccountLoginSuccLayer::show, c.map);
    }
}

TEST_F(StartLayerTest, CodesWaitWhileNoLoginIsUnderWay) {
    open(kBoth);
    setKey(prefs::kLoginState, 1);
    // With login state 2 this same code would call GetAccountData, as the table above shows. Here
    // the state is 1.
    StartLayer::loginRes = 1;
    HeadlessRunner::seconds(0.75);
    EXPECT_TRUE(account_.calls.empty());
    EXPECT_EQ(StartLayer::loginRes, 0);  // taken all the same
}

TEST_F(StartLayerTest, StartsByItselfOnTheThirdTickWhileTheStartButtonShows) {
    open(kGuestOnly);
    // Ticks are a second apart: after 2.0 seconds nothing has started, and the third second brings
    // the start.
    HeadlessRunner::seconds(2.0);
    EXPECT_EQ(mapsOpened, 0);
    HeadlessRunner::seconds(1.0);
    EXPECT_EQ(mapsOpened, 1);
    EXPECT_EQ(account_.calls, std::vector<std::string>{"PostPlayer"});
    // Three more seconds would be enough for a second start, so this shows that the count does not
    // begin again after the first.
    HeadlessRunner::seconds(3.0);
    EXPECT_EQ(mapsOpened, 1);
}

TEST_F(StartLayerTest, NoAutomaticStartWithoutTheStartButton) {
    // At login state 1 this state offers Button_rand, Button_qiehuan and Button_wx but not
    // Button_kaishi. Five seconds go well past the third tick.
    open(kWeChat);
    HeadlessRunner::seconds(5.0);
    EXPECT_EQ(mapsOpened, 0);
}

TEST_F(StartLayerTest, TheChooserStopsTheCountAndClosingItStartsItAgain) {
    // Set before open(), so that the screen comes up with Button_kaishi showing and the count can
    // run.
    setKey(prefs::kLoginState, 3);
    StartLayer* layer = open(kBoth);
    HeadlessRunner::seconds(1.0);
    layer->qieHuan();
    // -1 marks a stopped count, as opposed to 0, which is a count about to begin.
    EXPECT_EQ(layer->autoStartCount(), -1);
    HeadlessRunner::seconds(5.0);
    EXPECT_EQ(mapsOpened, 0);
    ASSERT_EQ(ZhuyanLayer::addLayer, 1);
    HeadlessRunner::tap({510 + 50, 390 + 568 - 210});  // the chooser's close button
    HeadlessRunner::step();
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    // The count restarts from 0 and does not resume where it stood. The second spent before the
    // chooser opened is lost, and three full seconds are needed again.
    EXPECT_EQ(layer->autoStartCount(), 0);
    HeadlessRunner::seconds(2.0);
    EXPECT_EQ(mapsOpened, 0);
    HeadlessRunner::seconds(1.0);
    EXPECT_EQ(mapsOpened, 1);
}

TEST_F(StartLayerTest, ALoggedInPlayerWhoSwitchesAccountsLosesTheLocalProgressFirst) {
    setKey(prefs::kLoginState, 3);
    setKey(prefs::kLevel, 40);
    StartLayer* layer = open(kBoth);
    layer->qieHuan();
    HeadlessRunner::step();
    HeadlessRunner::seconds(1.5);                      // the chooser has grown
    HeadlessRunner::tap({150 + 50, 110 + 568 - 210});  // Button_qq
    HeadlessRunner::step();
    // Level 40 has dropped to 1 although the login state is still 2, so the progress goes when the
    // account is chosen, not when the login succeeds.
    EXPECT_EQ(key(prefs::kLevel), 1);
    EXPECT_EQ(key(prefs::kLoginState), 2);
    EXPECT_EQ(key(prefs::kPendingCall), 32);  // a QQ login under way
}

TEST_F(StartLayerTest, TheMergeDialogAnswersWithItsCode) {
    const struct {
        bool confirm, back;
        int code;
    } cases[] = {{true, false, 3}, {false, false, -3}, {false, true, -3}};
    for (const auto& c : cases) {
        open(kBoth);
        MergeDataHintLayer::open();
        HeadlessRunner::seconds(0.6);
        if (c.back) {
            HeadlessRunner::back();
        } else {
            // Both buttons sit at height 438. The confirming one is at x 440, the refusing one at
            // x 200.
            HeadlessRunner::tap({(c.confirm ? 390 : 150) + 50.0f, 80 + 568 - 210.0f});
        }
        HeadlessRunner::step();
        // Read one step after the answer. The start screen behind the dialog takes codes as time
        // runs and sets them to 0, so a longer wait here could lose the value.
        EXPECT_EQ(StartLayer::loginRes, c.code);
        EXPECT_FALSE(MergeDataHintLayer::show);
        EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    }
}

}  // namespace
