// The gift, code and reward dialogs on the headless director: the star rule and its list, the
// redeem and invite codes with their answers and icon flights, the bag's slots, the share link,
// the reward greeting and the new-player pack, each closing itself when its icons have landed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/base/ZhuyanLayer.h"
#include "engine/base/Director.h"
#include "engine/input/Clipboard.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "net/Util.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "screens/meta/BagListLayer.h"
#include "screens/meta/GetNewGiftLayer.h"
#include "screens/meta/GetRewardLayer.h"
#include "screens/meta/InviteCodeLayer.h"
#include "screens/meta/RedeemCodeLayer.h"
#include "screens/meta/ShareCoinLayer.h"
#include "screens/meta/StarLayer.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"
#include "tests/meta/MetaFixture.h"

using eng::HeadlessRunner;

namespace {
// A test opens a dialog over an empty scene, gives it a claim, an answer text or a touch, and
// reads the store for what was paid and the dialog for the icons in flight. Answers reach a dialog
// directly through backFromInter, or through the store's call-up fields, from which the
// scheduler's tick passes them on by the pending call number. The headless runner then moves time
// on until the icons have landed and the dialog has closed. The tests hold the dialogs in RefPtr,
// because a dialog leaves the scene by itself and is still asked questions afterwards.
constexpr char kOnline[] = "1000010100101001000";

class GiftDialogsTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        // The scheduler's state is static and would carry over from one test to the next, so it is
        // reset here as well as in TearDown.
        GlobalSchedule::resetState();
        winStars(0);
        setAppState(kOnline);
        freshStage();
        show(eng::Node::create());
    }
    void TearDown() override {
        GlobalSchedule::resetState();
        MetaFixture::TearDown();
    }
    eng::Node* scene() { return eng::Director::getInstance()->getRunningScene(); }
    // Three stars on each of the first levels, the rest on the next one (the stored star text).
    void winStars(int stars) {
        std::string text;
        // For 50 stars this writes sixteen '3' and one '2', as 16 * 3 + 2 = 50. For 0 stars the
        // text stays empty.
        for (; stars > 0; stars -= 3) text += char('0' + std::min(stars, 3));
        TUserDefault::GetInstance()->setStarString(text);
    }
    // The icons of `picture` flying in `dialog` right now.
    static int icons(eng::Node* dialog, const std::string& picture) {
        int n = 0;
        // Looks at the dialog's direct children and skips those that aren't sprites or have no
        // texture. The picture is matched as a part of the texture's path, so the folder can be
        // left out.
        for (eng::Node* child : dialog->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child))
                if (s->getTexture() &&
                    s->getTexture()->getPath().find(picture) != std::string::npos)
                    ++n;
        return n;
    }
    static std::string atlasText(MetaDialog* d, const std::string& name) {
        // The name has to belong to a LabelAtlas widget, because the result of the cast is used
        // without a check.
        return dynamic_cast<eng::ui::LabelAtlas*>(d->widget(name))->getStringValue();
    }
    // A touch on the widget's centre through the real touch path.
    static void tap(eng::ui::Widget* w) {
        const eng::Size size = w->getContentSize();
        // The dispatcher works in world coordinates, so the centre is converted from the widget's
        // own space. Began and ended share one point, which makes the touch a tap and not a drag.
        const eng::Vec2 at = w->convertToWorldSpace({size.width / 2, size.height / 2});
        auto* touches = eng::Director::getInstance()->getTouchDispatcher();
        touches->touchBegan(0, at);
        touches->touchEnded(0, at);
    }
    // A dialog sits in a container that is removed from the scene as it closes. The dialog may
    // keep that container as its parent, so the container's own parent has to be checked too.
    static bool inScene(eng::Node* dialog) {
        return dialog->getParent() && dialog->getParent()->getParent();
    }
};

TEST_F(GiftDialogsTest, TheFirstStarTargetIsTheStepAboveTheStarsAndAClaimPaysItsProps) {
    winStars(49);
    eng::RefPtr<StarLayer> d(StarLayer::open(scene(), nullptr));
    EXPECT_EQ(d->totalStars(), 49);
    EXPECT_EQ(d->target(), 50);
    // Opening the dialog also stores the target it worked out, and a claim later moves the stored
    // value on.
    EXPECT_EQ(key(prefs::kStarRewardTarget), 50);
    EXPECT_FALSE(d->button("Button_lingqu")->isEnabled());
    EXPECT_EQ(d->button("Button_lingqu")->getNormalFile(),
              "publish/star_ui/star_ui_btn_lingqu2.png");
    // The stars still missing: 50 - 49 = 1.
    EXPECT_EQ(atlasText(d.get(), "AtlasLabel_shengyu_star"), "1");
    EXPECT_EQ(atlasText(d.get(), "AtlasLabel_total_star"), "49/50");
    d->getRewardFunc();  // short of the target: nothing
    EXPECT_EQ(key(prefs::kAddstep), 0);

    winStars(50);
    const int before = key(prefs::kAddstep);
    // The dialog is opened again because the star text has changed. The stored target is still 50,
    // which the 50 stars now reach exactly.
    eng::RefPtr<StarLayer> again(StarLayer::open(scene(), nullptr));
    EXPECT_TRUE(again->widget("Image_star_enough")->isVisible());
    again->getRewardFunc();
    // The claim pays 2 props and moves the target from 50 to 150, and one icon flies for each
    // prop.
    EXPECT_EQ(key(prefs::kAddstep), before + 2);
    EXPECT_EQ(key(prefs::kStarRewardTarget), 150);
    EXPECT_EQ(icons(again.get(), "jia52.png"), 2);
    HeadlessRunner::seconds(3);
    EXPECT_EQ(icons(again.get(), "jia52.png"), 0);
    EXPECT_TRUE(again->widget("Image_tool")->isVisible());
}

TEST_F(GiftDialogsTest, ThreeClaimsInARowPayTheirStepsAndTheFourthIsRefused) {
    winStars(420);
    setKey(prefs::kStarRewardTarget, 150);
    eng::RefPtr<StarLayer> d(StarLayer::open(scene(), nullptr));
    const int flush = key(prefs::kFlush), hammer = key(prefs::kHammer),
              swap = key(prefs::kToolSwap);
    // With 420 stars the claims at 150, 250 and 350 succeed and leave the target at 450, which is
    // out of reach, so the fourth call must pay nothing.
    for (int i = 0; i < 4; ++i) d->getRewardFunc();
    EXPECT_EQ(key(prefs::kFlush), flush + 2);
    EXPECT_EQ(key(prefs::kHammer), hammer + 2);
    EXPECT_EQ(key(prefs::kToolSwap), swap + 2);
    EXPECT_EQ(key(prefs::kMagicbar), 0);
    EXPECT_EQ(d->target(), 450);
    // Targets lie 100 apart starting from 50, so 0 stars lead to 50 and 899 to 950.
    EXPECT_EQ(StarLayer::firstTargetAbove(0), 50);
    EXPECT_EQ(StarLayer::firstTargetAbove(899), 950);
}

TEST_F(GiftDialogsTest, TheListShowsEachChapterScrollsToTheCurrentOneAndATapJumpsThere) {
    winStars(6);
    // Level 20 lies in the second chapter, levels 16 to 30. Row 1 is therefore open, while row 2,
    // which starts at level 31, is still locked.
    setKey(prefs::kLevel, 20);
    int jumped = 0;
    eng::RefPtr<StarLayer> d(StarLayer::open(scene(), [&](int level) { jumped = level; }));
    auto* list = dynamic_cast<eng::ui::ScrollView*>(d->widget("ScrollView_8"));
    const auto& rows = list->getInnerContainer()->getChildren();
    // The 300 levels make 20 chapters of 15, with at most 15 * 3 = 45 stars each. The rows count
    // from 0, so row 19 ends at level 300.
    ASSERT_EQ(rows.size(), 20u);
    auto rowAtlas = [&](size_t c, const char* name) {
        return eng::ui::seekWidgetByName<eng::ui::LabelAtlas>(
                   dynamic_cast<eng::ui::Widget*>(rows[c]), name)
            ->getStringValue();
    };
    EXPECT_EQ(rowAtlas(0, "AtlasLabel_star"), "6/45");
    EXPECT_EQ(rowAtlas(19, "AtlasLabel_level"), "286/300");
    EXPECT_EQ(rowAtlas(19, "AtlasLabel_star"), "0/45");
    auto shownIn = [&](size_t c, const char* name) {
        return eng::ui::seekWidgetByName(dynamic_cast<eng::ui::Widget*>(rows[c]), name)
            ->isVisible();
    };
    EXPECT_TRUE(shownIn(1, "Image_14"));  // level 16 is unlocked
    EXPECT_TRUE(shownIn(2, "Image_lock"));

    // The first two chapters leave the list at its top. Level 46 opens the fourth chapter and
    // moves the list by 100. Level 301 is one past the last level, the value stored after winning
    // it, and still has to give a place inside the list.
    const struct {
        int level;
        float y;
    } jumps[] = {{1, 0}, {16, 0}, {46, -100}, {301, -1500}};
    for (const auto& j : jumps) {
        setKey(prefs::kLevel, j.level);
        d->jumpList(0);
        EXPECT_EQ(list->getInnerContainer()->getPositionY(), j.y) << j.level;
    }
    // Chapter 3's row under the finger, without a drag: the map goes to level 46.
    setKey(prefs::kLevel, 1);
    d->jumpList(0);
    // The point is fixed inside the list's inner container and then converted, so it has to be
    // taken after the list has jumped to its top; a later scroll would put another row under it.
    const eng::Vec2 row3 = list->getInnerContainer()->convertToWorldSpace({100, 345});
    // The row number counts from 0, so 3 is the row that starts at level 3 * 15 + 1 = 46.
    EXPECT_EQ(d->onClick(row3.x, row3.y), 3);
    d->onClick(row3.x, row3.y);
    EXPECT_EQ(jumped, 0);  // a hit test only
    auto* touches = eng::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(0, row3);
    touches->touchMoved(0, row3 + eng::Vec2(0, 30));  // a drag: no choice
    touches->touchEnded(0, row3 + eng::Vec2(0, 30));
    EXPECT_EQ(jumped, 0);
    // The drag may have moved the list, so it goes back to the top to bring the same row under
    // row3 again.
    d->jumpList(0);
    touches->touchBegan(0, row3);
    touches->touchEnded(0, row3);
    EXPECT_EQ(jumped, 46);
    EXPECT_TRUE(logged("click 3"));
    // The dialog is not gone at once after the tap; its removal takes effect within the next
    // frames.
    HeadlessRunner::frames(2);
    EXPECT_FALSE(inScene(d.get()));
}

TEST_F(GiftDialogsTest, RedeemAnswersFlyOneIconPerUnitAndTheDialogClosesAfterTheLast) {
    // The answer is up to eleven numbers: coins come first, hammers second, and the last three are
    // 30-power bottles, silver and swaps. Coins fly 3 icons for 100 as well as for 5, and 500
    // silver fly 9. Props fly one icon per unit, but 99999 hammers stop at 10. Text that isn't a
    // number and the negative -4 fly nothing, and they don't shift the numbers that follow.
    const struct {
        const char* text;
        int coins, silver, hammers, bottles30, swaps;
    } cases[] = {
        {"100 2 0 0 0 0 0 0 0 0 0", 3, 0, 2, 0, 0},
        {"0 0 0 0 0 0 0 0 3 500 1", 0, 9, 0, 3, 1},
        {"0 99999 0 0 0 0 0 0 0 0 0", 0, 0, 10, 0, 0},
        {"5 1", 3, 0, 1, 0, 0},  // short of eleven numbers: the rest count 0
        {"x 2 -4 zz", 0, 0, 2, 0, 0},
    };
    for (const auto& c : cases) {
        eng::RefPtr<RedeemCodeLayer> d(RedeemCodeLayer::open(scene()));
        d->backFromInter(c.text);
        EXPECT_FALSE(d->button("Button_lingqu")->isEnabled()) << c.text;
        EXPECT_EQ(icons(d.get(), "coin.png"), c.coins) << c.text;
        EXPECT_EQ(icons(d.get(), "silver.png"), c.silver) << c.text;
        EXPECT_EQ(icons(d.get(), "cuizi2.png"), c.hammers) << c.text;
        EXPECT_EQ(icons(d.get(), "nengliangpin.png"), c.bottles30) << c.text;
        EXPECT_EQ(icons(d.get(), "swap2.png"), c.swaps) << c.text;
        // Six seconds cover the largest case, ten icons one after another, and the closing that
        // follows the last of them.
        HeadlessRunner::seconds(6);
        EXPECT_FALSE(inScene(d.get())) << c.text;
        // The static pointer has to be cleared when the dialog closes, even though the test still
        // holds the object; otherwise a late answer would go to a closed dialog.
        EXPECT_EQ(RedeemCodeLayer::m_pInstance, nullptr);
    }
}

TEST_F(GiftDialogsTest, AnAcceptedEmptyRedeemStaysOpenAndARefusalShowsTheErrorOnce) {
    eng::RefPtr<RedeemCodeLayer> d(RedeemCodeLayer::open(scene()));
    EXPECT_EQ(RedeemCodeLayer::m_pInstance, d.get());
    // Eleven zeros are a valid answer with nothing to fly. The dialog closes when its last icon
    // lands, so without icons it stays open, with its button off.
    d->backFromInter("0 0 0 0 0 0 0 0 0 0 0");
    HeadlessRunner::seconds(3);
    EXPECT_TRUE(inScene(d.get()));
    EXPECT_FALSE(d->button("Button_lingqu")->isEnabled());
    // An empty text is the refusal. The second one arrives while the first error picture is still
    // showing and must not add another.
    d->backFromInter("");
    d->backFromInter("");
    EXPECT_EQ(icons(d.get(), "codeerr.png"), 1);
    HeadlessRunner::seconds(2.6);
    EXPECT_EQ(icons(d.get(), "codeerr.png"), 0);
}

TEST_F(GiftDialogsTest, TheSchedulerHandsResultsOnlyToTheDialogsThatAreOpen) {
    TUserDefault* p = TUserDefault::GetInstance();
    GlobalSchedule::start(1.0f, 0.0f);
    // The tick is called by hand, so a result is handed over at once and the icons can be counted
    // before they move.
    auto tick = [] { GlobalSchedule::getInstance()->globalUpdate(1.0f); };
    // The pending call number says who the answer is for, so it has to be set before the tick. 15
    // puts the text in the code field, 16 is the redeem answer and 14 the return from the rating
    // page.
    auto result = [&](int pending, const std::string& text) {
        setKey(prefs::kPendingCall, pending);
        p->postCallUp(TUserDefault::kCallUpSuccess, text);
        tick();
    };
    eng::RefPtr<RedeemCodeLayer> d(RedeemCodeLayer::open(scene()));
    result(15, "abcde12345");  // typed or pasted text
    EXPECT_EQ(d->title(), "abcde12345");
    result(16, "100 0 0 0 0 0 0 0 0 0 0");  // the server's answer to the code
    EXPECT_EQ(d->flying(), 3);

    eng::RefPtr<GetRewardLayer> g(GetRewardLayer::open(GetRewardLayer::kUpdate, scene()));
    result(14, "");  // back from the rating page while the greeting is open
    EXPECT_EQ(g->flying(), 9);
    // The redeem dialog's icons land during the same four seconds, so both dialogs are closed
    // afterwards.
    HeadlessRunner::seconds(4);
    EXPECT_FALSE(inScene(g.get()));
    EXPECT_FALSE(inScene(d.get()));
    result(16, "5 0 0 0 0 0 0 0 0 0 0");  // the dialog is gone: dropped
    // The RefPtr keeps the closed dialog alive, so it can be asked whether the late answer started
    // any icons.
    EXPECT_EQ(d->flying(), 0);

    // Friends used the invite code: the frame opens the greeting the net result asks for.
    GlobalSchedule::receivers().showInviteReward = [](int n) {
        GetRewardLayer::openFriendInvite(n);
    };
    p->setCallUpText("2");
    p->setNetResult(2);
    tick();
    ASSERT_NE(GetRewardLayer::m_pInstance, nullptr);
    EXPECT_EQ(GetRewardLayer::m_pInstance->rewardType(), GetRewardLayer::kFriendInvite);
    EXPECT_TRUE(GetRewardLayer::m_pInstance->widget("Image_text_friend_invite")->isVisible());
    EXPECT_EQ(atlasText(GetRewardLayer::m_pInstance, "AtlasLabel_friend_num"), "/100");
    // The net result has to be cleared once it is delivered, or the next tick would open the
    // greeting again.
    EXPECT_EQ(key(prefs::kNetResult), 0);
}

TEST_F(GiftDialogsTest, TheFirstLoginGreetingPaysOneBottleAndBackPaysNothing) {
    TUserDefault* p = TUserDefault::GetInstance();
    const int bottles = key(prefs::kPowerBottle5);
    p->setIfFirstLogin(true);
    eng::RefPtr<GetRewardLayer> g(GetRewardLayer::open(GetRewardLayer::kFirstLogin, scene()));
    EXPECT_TRUE(g->widget("Image_text_account")->isVisible());
    EXPECT_FALSE(g->widget("Image_text_haoping")->isVisible());
    g->getRewardFunc();
    // A claim pays one small bottle and clears the first-login flag, so the greeting is not due a
    // second time.
    EXPECT_EQ(key(prefs::kPowerBottle5), bottles + 1);
    EXPECT_FALSE(p->getIfFirstLogin());
    EXPECT_EQ(icons(g.get(), "xiaoping.png"), 1);
    EXPECT_FALSE(g->button("Button_lingqu")->isEnabled());
    HeadlessRunner::seconds(3);
    EXPECT_FALSE(inScene(g.get()));
    EXPECT_EQ(GetRewardLayer::m_pInstance, nullptr);

    // The claim above has cleared the flag, so it is set again for the second way out of the
    // dialog.
    p->setIfFirstLogin(true);
    eng::RefPtr<GetRewardLayer> back(GetRewardLayer::open(GetRewardLayer::kFirstLogin, scene()));
    eng::Director::getInstance()->getKeyDispatcher()->dispatchKey(eng::KeyDispatcher::Key::Back);
    HeadlessRunner::frames(2);
    EXPECT_FALSE(p->getIfFirstLogin());
    // Still the one bottle from the claim: leaving with Back clears the flag but adds nothing.
    EXPECT_EQ(key(prefs::kPowerBottle5), bottles + 1);
    EXPECT_FALSE(inScene(back.get()));
}

TEST_F(GiftDialogsTest, ThePaidNewPlayerPackFliesItsSixIconsAndClosesItself) {
    DesktopOptions options;
    options.appState = kOnline;
    options.payOk = true;
    // side_ owns the object, and DeiceInfo is given a plain pointer to it. Replacing side_
    // destroys the object it held before, so the new pointer has to be passed on straight away.
    side_ = std::make_unique<DesktopJavaSide>(options);
    DeiceInfo::GetInstance()->setJavaSide(side_.get());
    GlobalSchedule::start(1.0f, 0.0f);
    const int coins = key(prefs::kCoins);
    eng::RefPtr<GetNewGiftLayer> d(GetNewGiftLayer::open(scene()));
    EXPECT_EQ(GetNewGiftLayer::m_pInstance, d.get());
    d->lingquFunc();
    HeadlessRunner::seconds(1.1);  // the desktop answers, then the scheduler's tick
    // The stored pack value is 0 after the payment, and the coins show that the pack was really
    // paid out.
    EXPECT_EQ(key(prefs::kNewPlayerPack), 0);
    EXPECT_EQ(key(prefs::kCoins), coins + 20);
    // Read before the runner goes on, while the icons are still in the air; four seconds later
    // they have landed and the dialog is closed.
    EXPECT_EQ(d->flying(), 6);
    EXPECT_FALSE(d->button("Button_lingqu")->isEnabled());
    HeadlessRunner::seconds(4);
    EXPECT_FALSE(inScene(d.get()));
    EXPECT_EQ(GetNewGiftLayer::m_pInstance, nullptr);
}

TEST_F(GiftDialogsTest, CodesAreCheckedBeforeAnyRequest) {
    setKey(prefs::kAccountId, 777);
    setKey(prefs::kLoginState, 3);
    const std::string own = Util::getCodeById(777);
    // Twelve digits are shown in groups of four with a slash before each group. The five-digit
    // text comes back unchanged.
    EXPECT_EQ(InviteCodeLayer::shownCode("123456789012"), "/1234/5678/9012");
    EXPECT_EQ(InviteCodeLayer::shownCode("12345"), "12345");
    // The ten-character redeem code goes out, with lower-case letters accepted, while a dash or a
    // ninth character as the last one gets it refused. An invite code may hold spaces between its
    // groups, but not dashes.
    const struct {
        const char* text;
        bool redeem, sent;
    } cases[] = {
        {"abcde12345", true, true},       {"ABC-E12345", true, false},
        {"ABCDE1234", true, false},       {"1234 5678 9012", false, true},
        {"1234-5678-9012", false, false},
    };
    for (const auto& c : cases) {
        // The result is cleared for each case; otherwise the failure of a refused code would still
        // be there when the next one is checked.
        TUserDefault::GetInstance()->setCallUpResult(TUserDefault::kCallUpNone);
        if (c.redeem) {
            DeiceInfo::GetInstance()->checkRedeemCode(c.text);
        } else {
            DeiceInfo::GetInstance()->checkInviteCode(c.text);
        }
        // A refused code answers at once, without a request.
        EXPECT_EQ(TUserDefault::GetInstance()->getCallUpResult() == TUserDefault::kCallUpFailure,
                  !c.sent)
            << c.text;
    }
    // The player's own code has the right form and is still refused, so the check has to compare
    // it with the account as well.
    DeiceInfo::GetInstance()->checkInviteCode(own);
    EXPECT_EQ(TUserDefault::GetInstance()->getCallUpResult(), TUserDefault::kCallUpFailure);
}

TEST_F(GiftDialogsTest, TheInviteDialogShowsTheOwnCodeAndTellsGuestsAndRefusals) {
    setKey(prefs::kAccountId, 12345678);
    // Login state 1 is a guest, while the code checks in the test above run with state 3.
    setKey(prefs::kLoginState, 1);
    eng::RefPtr<InviteCodeLayer> d(InviteCodeLayer::open(scene()));
    const std::string code = Util::getCodeById(12345678);
    EXPECT_EQ(atlasText(d.get(), "AtlasLabel_id"), InviteCodeLayer::shownCode(code));
    EXPECT_TRUE(d->widget("Button_invite")->isVisible());  // state character 5 is "1"
    HeadlessRunner::seconds(1);                            // grown in: touches land
    tap(d->widget("Button_copy_yqm"));
    // The clipboard gets the plain code, without the slashes of the shown form, so that it can be
    // pasted and checked as it is.
    EXPECT_EQ(eng::Clipboard::getInstance()->text(), code);
    // The same code text is accepted in the test above, so the refusal that follows comes from
    // being a guest and not from the code.
    d->button("Button_input")->setTitleText("1234 5678 9012");
    d->lingquFunc();  // a guest: nothing is sent
    EXPECT_EQ(icons(d.get(), "invite_youke.png"), 1);
    HeadlessRunner::seconds(3.2);
    EXPECT_EQ(icons(d.get(), "invite_youke.png"), 0);
    for (const char* refused : {"", "0"}) {
        d->backFromInter(refused);
        EXPECT_EQ(icons(d.get(), "invite_err.png"), 1) << refused;
        // The picture has to be gone before the next refusal, or the count of 1 could come from
        // the earlier one.
        HeadlessRunner::seconds(3.2);
    }
    // A positive number is the accepted answer. The button goes off and the reward greeting opens
    // with the invite type.
    d->backFromInter("50");
    EXPECT_FALSE(d->button("Button_lingqu")->isEnabled());
    ASSERT_NE(GetRewardLayer::m_pInstance, nullptr);
    EXPECT_EQ(GetRewardLayer::m_pInstance->rewardType(), GetRewardLayer::kInvite);
}

TEST_F(GiftDialogsTest, TheBagPacksTheHeldItemsIntoTheFirstSlots) {
    // The other eight items are emptied, so that the two held ones would leave gaps if they stayed
    // at their own places.
    for (int k : {prefs::kHammer, prefs::kMagicbar, prefs::kAddstep, prefs::kAddtime,
                  prefs::kSupermagic, prefs::kFlush, prefs::kPowerBottle5, prefs::kPowerBottle1})
        setKey(k, 0);
    setKey(prefs::kToolSwap, 4);
    setKey(prefs::kPowerBottle30, 2);
    eng::RefPtr<BagListLayer> d(BagListLayer::open(scene()));
    EXPECT_EQ(d->shownItems(), (std::vector<std::string>{"swap", "30power"}));
    EXPECT_EQ(atlasText(d.get(), "AtlasLabel_swap"), "4");
    // The bag has moved its own widgets, so the slot positions are read from a second, untouched
    // copy of the layout. The first slot is where the hammer stands there and the second is the
    // wand's.
    eng::RefPtr<eng::ui::Widget> layout(
        eng::ui::LayoutReader::widgetFromJsonFile(BagListLayer::layoutUse().file));
    EXPECT_EQ(d->widget("Image_swap")->getPosition(),
              eng::ui::seekWidgetByName(layout.get(), "Image_hammer")->getPosition());
    EXPECT_EQ(d->widget("Image_30power")->getPosition(),
              eng::ui::seekWidgetByName(layout.get(), "Image_magic")->getPosition());
    EXPECT_FALSE(d->widget("Image_hammer")->isVisible());
}

TEST_F(GiftDialogsTest, TheShareLinkCarriesTheIdInBase64) {
    // Eight bytes are two groups of three and a rest of two. That makes three blocks of four
    // characters, 12 in all, the last one padded with a single '='.
    EXPECT_EQ(ShareCoinLayer::Base64EncodeToChar("12345678", 8), "MTIzNDU2Nzg=");
    EXPECT_EQ(ShareCoinLayer::Base64EncodeToChar("12345678", 8).size(), 12u);
    // A null pointer is accepted together with length 0 and gives an empty text.
    EXPECT_EQ(ShareCoinLayer::Base64EncodeToChar(nullptr, 0), "");
    setKey(prefs::kAccountId, 12345678);
    eng::RefPtr<ShareCoinLayer> d(ShareCoinLayer::open(scene()));
    auto* url = dynamic_cast<eng::ui::Label*>(d->widget("Label_url"));
    // Just the path and the encoded id are compared, so the test doesn't depend on the host in
    // front of them.
    EXPECT_NE(url->getStringValue().find("/s.htm?c=MTIzNDU2Nzg="), std::string::npos);
    EXPECT_TRUE(d->polling());
    // The dialog needs time to grow in before a touch can land on its button.
    HeadlessRunner::seconds(1);
    tap(d->widget("Button_copyurl"));
    EXPECT_EQ(eng::Clipboard::getInstance()->text(), url->getStringValue());
}
// The share goes out for the dialog's own occasion on the single channel the state offers, and
// the dialog's container goes after that.
TEST_F(GiftDialogsTest, TheShareButtonSharesForItsOccasionThenCloses) {
    eng::RefPtr<ShareCoinLayer> d(ShareCoinLayer::open(scene(), ShareCoinLayer::kFromMap));
    d->shareFunc();
    // The pending call packs the occasion with the digits that follow it: an occasion of 3 would
    // give (3 * 100 + 5) * 10 + 1 = 3051. A changed order or factor would make the answer come
    // back for another call.
    EXPECT_EQ(key(prefs::kPendingCall), (ShareCoinLayer::kFromMap * 100 + 5) * 10 + 1);
    // The container is removed a little after the share call, so the scene is checked two frames
    // later.
    HeadlessRunner::frames(2);
    EXPECT_FALSE(inScene(d.get()));
}
}  // namespace
