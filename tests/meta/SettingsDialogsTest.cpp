// The info and settings dialog (payment choice, sound switches, photo, developer grant), the
// exit question on the back key, the forced exit after an account conflict, and the update and
// rating dialogs' calls into the Java side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/ImageView.h"
#include "platform/DeiceInfo.h"
#include "screens/meta/ExitGameLayer.h"
#include "screens/meta/ForceExitGameLayer.h"
#include "screens/meta/HaopingLayer.h"
#include "screens/meta/ShowInfoLayer.h"
#include "screens/meta/StartLayer.h"
#include "screens/meta/UpdateLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "tests/meta/MetaFixture.h"
#include "tests/support/SoundLog.h"

using eng::HeadlessRunner;
using eng::ui::Widget;

namespace {

// The Java side as the dialogs reach it: records the method names it is asked.
class RecordingSide : public JavaSide {
public:
    // Every request is logged before it is answered, so a test can see calls that got no reply.
    // Only getAppState returns a value; any other method gets nullopt.
    std::optional<std::string> call(const JavaCall& c) override {
        calls.push_back(c.method);
        if (std::string(c.method) == "getAppState") return appState;
        return std::nullopt;
    }
    // Searches everything logged since the fixture was built. The log is not emptied between
    // dialogs, so a test must ask for a method name that no earlier step of the same test could
    // have produced.
    bool asked(const std::string& method) const {
        return std::find(calls.begin(), calls.end(), method) != calls.end();
    }
    std::vector<std::string> calls;
    std::string appState = "0110000100101001000";
};

// The dialog of type T in the topmost container of the running scene, or null.
template <typename T>
T* openDialog() {
    // Children are walked from the back, so the container added last is met first. The search ends
    // at that container: if it has no direct child of type T the result is null, even when a
    // container below it holds one.
    eng::Node* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    const auto& children = scene->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* container = dynamic_cast<ZhuyanLayer*>(*it);
        if (!container) continue;
        for (eng::Node* child : container->getChildren())
            if (auto* dialog = dynamic_cast<T*>(child)) return dialog;
        return nullptr;
    }
    return nullptr;
}

class SettingsDialogsTest : public MetaFixture {
protected:
    // The base fixture is set up first, then the outside effects are diverted: sounds go to a log,
    // Java calls to `side`, and leaving the game to a counter. The developer list is static, so it
    // is saved here and put back in TearDown.
    void SetUp() override {
        MetaFixture::SetUp();
        eng::AudioEngine::getInstance()->setBackend(std::make_unique<SoundLog>(sounds));
        DeiceInfo::GetInstance()->setJavaSide(&side);
        ExitGameLayer::exitGame_ = [this] { ++exits; };
        savedIds = ShowInfoLayer::developerIds_;
    }
    // These are statics, globals and singletons that outlive the test object, so values left here
    // would leak into the next test. The exit hook captures `this`, and the SoundLog fills this
    // object's `sounds`, so both must be replaced before the fixture is destroyed.
    void TearDown() override {
        ShowInfoLayer::developerIds_ = savedIds;
        ExitGameLayer::exitGame_ = nullptr;
        ForceExitGameLayer::show = false;
        GameDao::GetInstance()->accountMismatch = false;
        music_enable_ = effect_enable_ = true;
        eng::AudioEngine::getInstance()->setBackend(std::make_unique<eng::AudioBackend>());
        MetaFixture::TearDown();
    }
    // The state is placed in `side` before getAppState is called, and that call comes before the
    // dialog is built, so the dialog sees the state of this case. Returns null when the topmost
    // container holds no ShowInfoLayer. Each call starts on a fresh stage, so it can be used in a
    // loop.
    ShowInfoLayer* openInfo(const std::string& appState = "0110000100101001000") {
        side.appState = appState;
        DeiceInfo::GetInstance()->getAppState(true);
        freshStage();
        show(eng::Node::create());
        ShowInfoLayer::open();
        HeadlessRunner::frames(2);
        return openDialog<ShowInfoLayer>();
    }
    // Gives two characters per widget, separated by spaces: v for visible, e for enabled, a dash
    // for not. A hidden, disabled button followed by a visible, enabled image reads "-- ve". Each
    // name must exist in the layout, as the widget is used unchecked.
    static std::string shown(ShowInfoLayer* d, std::initializer_list<const char*> names) {
        std::string out;
        for (const char* name : names) {
            Widget* w = d->widget(name);
            out += std::string(out.empty() ? "" : " ") + (w->isVisible() ? "v" : "-") +
                   (w->isEnabled() ? "e" : "-");
        }
        return out;
    }
    std::vector<std::string> sounds;
    RecordingSide side;
    std::vector<std::string> savedIds;
    int exits = 0;
};

TEST_F(SettingsDialogsTest, PaymentChoiceFollowsTheAppStateAndTheStoredMethod) {
    // The chosen method's button is hidden and disabled while its mark and text show; the other
    // method is the reverse, with mark and text hidden but still enabled. Method 7 matches neither
    // tag and looks like method 2. The last row differs from the first only in character 2, "0"
    // instead of "1".
    const struct {
        const char* state;
        int method;
        const char* select;  // Image_pay_select
        const char* wx;      // Button_wx Image_wx_select Image_pay_wx_text
        const char* zfb;     // Button_zfb Image_zfb_select Image_pay_zfb_text
    } cases[] = {
        {"0110000100101001000", 2, "ve", "-- ve ve", "ve -e -e"},
        {"0110000100101001000", 1, "ve", "ve -e -e", "-- ve ve"},
        {"0110000100101001000", 7, "ve", "-- ve ve", "ve -e -e"},  // the layout's own state
        {"1110000100101001000", 1, "-e", "-- ve ve", "ve -e -e"},  // character 0 "1": no choice
        {"0100000100101001000", 2, "-e", "-- ve ve", "ve -e -e"},  // one method only
    };
    for (const auto& c : cases) {
        setKey(prefs::kPayMethod, c.method);
        ShowInfoLayer* d = openInfo(c.state);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(shown(d, {"Image_pay_select"}), c.select) << c.state << " " << c.method;
        // The wx and zfb columns are compared only in rows that offer the choice. Without it, just
        // the disabled state of the two buttons matters.
        const bool offered = std::string(c.select) == "ve";
        if (offered) {
            EXPECT_EQ(shown(d, {"Button_wx", "Image_wx_select", "Image_pay_wx_text"}), c.wx);
            EXPECT_EQ(shown(d, {"Button_zfb", "Image_zfb_select", "Image_pay_zfb_text"}), c.zfb);
        } else {
            EXPECT_FALSE(d->widget("Button_wx")->isEnabled());
            EXPECT_FALSE(d->widget("Button_zfb")->isEnabled());
        }
    }
}

TEST_F(SettingsDialogsTest, ChoosingAPaymentMethodStoresItsTag) {
    setKey(prefs::kPayMethod, 2);
    ShowInfoLayer* d = openInfo();
    // The tags are the values stored under kPayMethod, so changing them in the layout would change
    // the meaning of saved preferences.
    EXPECT_EQ(d->widget("Button_zfb")->getTag(), 1);
    EXPECT_EQ(d->widget("Button_wx")->getTag(), 2);
    d->setDefaultPay(1);
    EXPECT_EQ(key(prefs::kPayMethod), 1);
    EXPECT_EQ(shown(d, {"Button_wx", "Button_zfb", "Image_zfb_select"}), "ve -- ve");
}

TEST_F(SettingsDialogsTest, SoundSwitchesStoreTheKeysAndPlayOrStopTheSound) {
    const std::string click = "music/layer/button.mp3";
    // The switches are drawn from these globals, so they are set before the dialog opens.
    music_enable_ = effect_enable_ = true;
    ShowInfoLayer* d = openInfo();
    EXPECT_EQ(shown(d, {"Button_music_on", "Button_music_off"}), "ve v-");
    // Drops whatever opening the dialog has logged, so that the comparison covers this one touch.
    sounds.clear();
    // The function is named after the button touched, not the result: touching "on" turns the
    // music off and stores 0. Both buttons stay visible, and the enabled one tells the current
    // state.
    d->MusicOnFunc();
    EXPECT_EQ(sounds, (std::vector<std::string>{click, "stop music"}));
    EXPECT_EQ(key(prefs::kMusic), 0);
    EXPECT_EQ(shown(d, {"Button_music_on", "Button_music_off"}), "v- ve");
    sounds.clear();
    d->MusicOffFunc();
    EXPECT_EQ(sounds, (std::vector<std::string>{click, "bg music/layer/mapbg.mp3"}));
    EXPECT_EQ(key(prefs::kMusic), 1);
    sounds.clear();
    d->EffectOnFunc();  // switching effects off stays silent
    EXPECT_EQ(sounds, (std::vector<std::string>{"stop effects"}));
    EXPECT_EQ(key(prefs::kEffect), 0);
    EXPECT_FALSE(effect_enable_);
    EXPECT_EQ(shown(d, {"Button_effect_on", "Button_effect_off"}), "v- ve");
    sounds.clear();
    // Unlike switching effects off, switching them back on is heard: the click is expected
    // although effects were off before the call.
    d->EffectOffFunc();
    EXPECT_EQ(sounds, (std::vector<std::string>{click}));
    EXPECT_EQ(key(prefs::kEffect), 1);
}

TEST_F(SettingsDialogsTest, PhotoIsTheOwnPictureOnlyForAnOutsideLogin) {
    const std::string own = eng::FileUtils::getInstance()->getWritablePath() + "headimage.png";
    const std::string picture =
        eng::FileUtils::getInstance()->fullPathForFilename("img/rank/1.png");
    std::string png;
    ASSERT_TRUE(eng::FileUtils::readFile(picture, png));
    // The own picture needs both login state 3 and a readable file. Otherwise a stock picture is
    // chosen by account id; the expected numbers agree with id % 5 + 1: 7 gives 3, 9 gives 5, 12
    // gives 3.
    const struct {
        int login, id;
        const char* file;  // nothing, a picture or damaged bytes
        std::string expected;
    } cases[] = {
        {3, 7, "png", own},
        {1, 7, "png", "img/rank/3.png"},
        {3, 7, "", "img/rank/3.png"},
        {3, 9, "damaged", "img/rank/5.png"},
        {1, 12, "", "img/rank/3.png"},
    };
    for (const auto& c : cases) {
        // All cases share one path, so the previous file and its cached texture must both go.
        // Otherwise the picture from the first case could still be shown where the file is now
        // absent or damaged.
        std::remove(own.c_str());
        eng::TextureCache::getInstance()->removeAllTextures();
        if (std::string(c.file) == "png") eng::FileUtils::writeFileAtomically(own, png);
        if (std::string(c.file) == "damaged") eng::FileUtils::writeFileAtomically(own, "no png");
        setKey(prefs::kLoginState, c.login);
        setKey(prefs::kAccountId, c.id);
        ShowInfoLayer* d = openInfo();
        auto* photo = dynamic_cast<eng::ui::ImageView*>(d->widget("Image_photo"));
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->getTextureFile(), c.expected)
            << c.login << " " << c.file << " id " << key(prefs::kAccountId);
    }
}

TEST_F(SettingsDialogsTest, DeveloperDevicesGainAllLevelsAndCoinsOnEachTouch) {
    std::string id = DeiceInfo::GetInstance()->getDeviceID();
    // The listed ids are in upper case, so the device's id is converted to match. The unsigned
    // char parameter keeps toupper defined for bytes above 127.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Two touches add 1000 coins each, 100 + 2 * 1000 = 2100, while the level is set to 301 rather
    // than raised per touch.
    const struct {
        std::vector<std::string> list;
        int level, coins;
    } cases[] = {
        {{"0123456789ABCDEF0123456789ABCDEF", id}, 301, 2100},  // listed: two touches
        {{"0123456789ABCDEF0123456789ABCDEF"}, 4, 100},         // unlisted
        {{}, 4, 100},                                           // empty list
    };
    for (const auto& c : cases) {
        // Level and coins are reset for each case, since a listed device would otherwise pass its
        // gains on to the next.
        setKey(prefs::kLevel, 4);
        setKey(prefs::kCoins, 100);
        ShowInfoLayer::developerIds_ = c.list;
        ShowInfoLayer* d = openInfo();
        d->SpecialFunc();
        d->SpecialFunc();
        EXPECT_EQ(key(prefs::kLevel), c.level);
        EXPECT_EQ(key(prefs::kCoins), c.coins);
    }
}

TEST_F(SettingsDialogsTest, InfoShowsTheAccountAndAsksTheJavaSideForTheGroup) {
    setKey(prefs::kAccountId, 1234);
    ShowInfoLayer* d = openInfo();
    EXPECT_FALSE(d->widget("Image_qq_qun_ios")->isVisible());
    d->AddQunFunc();
    EXPECT_TRUE(side.asked("joinQQGroup"));
    d->CloseFunc();
    HeadlessRunner::frames(2);
    // addLayer counts the open containers, so 0 shows that the dialog's container went with it.
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
}

TEST_F(SettingsDialogsTest, BackKeyOnTheStartScreenAsksBeforeLeaving) {
    setAppState("1000000100101001000");
    freshStage();
    show(StartLayer::create());
    HeadlessRunner::back();
    HeadlessRunner::frames(2);
    ASSERT_EQ(ZhuyanLayer::addLayer, 1);
    auto* question = openDialog<ExitGameLayer>();
    ASSERT_NE(question, nullptr);
    HeadlessRunner::back();  // an open container takes the key: the question closes
    HeadlessRunner::frames(2);
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    EXPECT_EQ(exits, 0);
    HeadlessRunner::back();
    HeadlessRunner::frames(2);
    // The question is looked up again because the first one has been closed and its pointer must
    // not be used any more.
    auto* again = openDialog<ExitGameLayer>();
    ASSERT_NE(again, nullptr);
    again->ExitFunc();
    EXPECT_EQ(exits, 1);
}

TEST_F(SettingsDialogsTest, ForcedExitResetsTheDataOnceAndCannotBeClosed) {
    setKey(prefs::kLoginState, 3);
    // 500 is a marker: the check after opening only needs the coins to differ from it, whatever
    // the reset value is.
    setKey(prefs::kCoins, 500);
    EXPECT_FALSE(ForceExitGameLayer::due());
    GameDao::GetInstance()->accountMismatch = true;
    setKey(prefs::kLoginState, 1);
    EXPECT_FALSE(ForceExitGameLayer::due());  // only an outside login is taken over
    setKey(prefs::kLoginState, 3);
    ASSERT_TRUE(ForceExitGameLayer::due());
    freshStage();
    show(eng::Node::create());
    ForceExitGameLayer::open(eng::Director::getInstance()->getRunningScene());
    HeadlessRunner::frames(2);
    EXPECT_TRUE(ForceExitGameLayer::show);
    // With the dialog up, due() must be false although the mismatch flag was never cleared here;
    // otherwise a caller that checks it again would open a second dialog and reset the data twice.
    EXPECT_FALSE(ForceExitGameLayer::due());
    EXPECT_NE(key(prefs::kCoins), 500);  // reset as the dialog was built
    HeadlessRunner::back();
    HeadlessRunner::frames(2);
    // The back key closes the ordinary exit question, but here the container count must stay at 1.
    // ExitFunc is the way out.
    ASSERT_EQ(ZhuyanLayer::addLayer, 1);
    auto* dialog = openDialog<ForceExitGameLayer>();
    ASSERT_NE(dialog, nullptr);
    dialog->ExitFunc();
    EXPECT_EQ(exits, 1);
}

TEST_F(SettingsDialogsTest, UpdateAndRatingAskTheJavaSideAndClose) {
    freshStage();
    show(eng::Node::create());
    UpdateLayer::open();
    HeadlessRunner::frames(2);
    openDialog<UpdateLayer>()->UpdateFunc();
    HeadlessRunner::frames(2);
    EXPECT_TRUE(side.asked("installUpdate"));
    // The update dialog must be gone before the rating dialog opens on the same scene, so that the
    // final count of 0 speaks for both.
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    HaopingLayer::open(eng::Director::getInstance()->getRunningScene());
    HeadlessRunner::frames(2);
    openDialog<HaopingLayer>()->HaopingFunc();
    HeadlessRunner::frames(2);
    EXPECT_TRUE(side.asked("func3"));
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
}

}  // namespace
