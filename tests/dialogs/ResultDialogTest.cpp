// The win, continue, loss, bonus banner, add-3-moves and all-done dialogs.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/base/ZhuyanLayer.h"
#include "engine/ui/LabelAtlas.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "screens/level/Add3buLayer.h"
#include "screens/level/GameLoseLayer.h"
#include "screens/level/GameUseOutLayer.h"
#include "screens/level/GameWinLayer.h"
#include "screens/level/HappyTimeLayer.h"
#include "screens/level/WinallLayer.h"
#include "screens/meta/PaySelectLayer.h"
#include "screens/meta/StoreLayer.h"
#include "store/PrefKeys.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

// The helpers open the continue offer with a fixed score of 777, which shows up again in the
// "lose" calls, and list those of its buttons and pictures that make up the offer.
class ResultDialogs : public DialogTest {
protected:
    // Callers pass either moves or time and leave the other at 0; that decides whether extra moves
    // or extra time is offered.
    GameUseOutLayer* useOut(int moves, int time) {
        auto* d = GameUseOutLayer::create();
        d->openIn(scene(), 1.0f, 0.1f);
        d->InitWithParam(moves, time, 777, false, false);
        return d;
    }
    static std::vector<std::string> shownButtons(GameUseOutLayer* d) {
        std::vector<std::string> shown;
        for (const std::string& name : GameUseOutLayer::widgetNames()) {
            // rfind with position 0 can match only at the start of the name, so it tests a prefix;
            // "_continue" may stand anywhere. Widgets outside these groups are left out, so that
            // the lists compared below contain the offer alone.
            bool offer = name.rfind("Button_buy", 0) == 0 || name.rfind("Button_rmb", 0) == 0 ||
                         name.rfind("Image_rmb", 0) == 0 ||
                         name.find("_continue") != std::string::npos;
            if (offer && d->find(name)->isVisible()) shown.push_back(name);
        }
        return shown;
    }
};

TEST_F(ResultDialogs, WinCreditsItsRewardsOnce) {
    store()->setIntegerForKeyT(prefs::kSliver, 100);
    setPower(50);
    auto* d = GameWinLayer::create();
    d->openIn(scene(), 1.0f, 0.1f);
    d->SetPara(7, 1600, 2400, 3, 5);
    // The rewards are credited within SetPara(), before any frame has run: 100 + 1600 silver and
    // 50 + 5 power.
    EXPECT_EQ(store()->getIntegerForKey(prefs::kSliver), 1700);
    EXPECT_EQ(GlobalSchedule::PowerCurrentNum, 55);
    eng::HeadlessRunner::seconds(3);  // the stars fly in
    // The same amount after the animation shows that the stars flying in do not credit the reward
    // a second time.
    EXPECT_EQ(store()->getIntegerForKey(prefs::kSliver), 1700);
    EXPECT_TRUE(d->find("Image_7")->isVisible());
    EXPECT_TRUE(d->find("Image_star3")->isVisible());
    EXPECT_TRUE(d->find("Image_succ")->isVisible());
    EXPECT_FLOAT_EQ(d->find("AtlasLabel_score")->getPositionY(), 98);
}

TEST_F(ResultDialogs, WinButtons) {
    auto* d = GameWinLayer::create();
    d->openIn(scene(), 1.0f, 0.1f);
    d->SetPara(7, 30, 500, 1, 0);
    d->NextFunc();
    d->MenuFunc();
    // The whole list is compared, so an additional or misplaced call would fail as well.
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "trans 4"}));
    calls.clear();
    // After this the next button has to do what the menu button does, and no "next" may be
    // recorded.
    d->changeNext2Menu();
    d->NextFunc();
    EXPECT_EQ(calls, (std::vector<std::string>{"trans 4"}));
}

TEST_F(ResultDialogs, ContinueOfferByPropsCoinsAndDiscount) {
    // At least one unit held turns the offer into a plain continue, whatever the coins. Otherwise
    // the price is 40 coins, or 28 on a discount day: with enough coins the coin button shows, one
    // coin fewer gives the money button and its price picture.
    struct Case {
        int moves, time, coins, held;
        bool discount;
        std::vector<std::string> shown;
    } cases[] = {
        {20, 0, 39, 0, false, {"Button_rmb_addstep_yuanjia", "Image_rmb_48"}},
        {20, 0, 40, 0, false, {"Button_buy_addstep_yuanjia"}},
        {20, 0, 27, 0, true, {"Button_rmb_26", "Image_rmb_28"}},
        {20, 0, 28, 0, true, {"Button_buy_26"}},
        {0, 60, 39, 0, false, {"Button_rmb_addtime_yuanjia", "Image_rmb_48"}},
        {0, 60, 40, 0, false, {"Button_buy_addtime_yuanjia"}},
        {0, 60, 10, 0, true, {"Button_rmb_15", "Image_rmb_28"}},
        {0, 60, 28, 0, true, {"Button_buy_15"}},
        {20, 0, 0, 3, false, {"Button_step_continue"}},
        {0, 60, 0, 2, false, {"Button_time_continue"}},
    };
    for (const Case& c : cases) {
        store()->setIntegerForKeyT(prefs::kCoins, c.coins);
        // The held count goes to the prop the case is about and the other one is set to 0, so
        // nothing is carried over from an earlier case.
        store()->setIntegerForKeyT(prefs::kAddstep, c.moves ? c.held : 0);
        store()->setIntegerForKeyT(prefs::kAddtime, c.time ? c.held : 0);
        store()->setIntegerForKeyT(prefs::kDiscountStamp,
                                   0);  // no discount used today: a discount day
        // getDiscount() is called for its side effect: it uses up today's discount, so the dialog
        // opened next asks the full price.
        if (!c.discount) store()->getDiscount();
        auto* d = useOut(c.moves, c.time);
        std::vector<std::string> shown = shownButtons(d);
        // Both lists are sorted because only the set of visible widgets matters, not the order in
        // which widgetNames() gives them.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.moves << " " << c.coins << " " << c.discount;
        EXPECT_EQ(d->find("Image_23")->isVisible(), c.held > 0);
        // The dialogs of earlier cases stay in the scene; with their timers running they could
        // react to the props and coins set for later cases.
        d->unscheduleAllSelectors();
    }
}

TEST_F(ResultDialogs, BuyingWithCoinsContinuesAtOnce) {
    // With the discount already used the price is 40, which the coins set below cover exactly.
    store()->getDiscount();
    store()->setIntegerForKeyT(prefs::kCoins, 40);
    store()->setIntegerForKeyT(prefs::kAddstep, 0);
    // The dialog removes itself after the purchase; this reference keeps it alive so that its
    // parent can still be read.
    eng::RefPtr<GameUseOutLayer> d(useOut(20, 0));
    EXPECT_EQ(d->getPrice(), 40);
    d->BuyFunc();
    EXPECT_EQ(store()->getIntegerForKey(prefs::kCoins), 0);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kAddstep), 1);  // the board spends it
    EXPECT_EQ(calls, (std::vector<std::string>{"continue 207"}));
    eng::HeadlessRunner::step();
    EXPECT_EQ(d->getParent(), nullptr);
}

TEST_F(ResultDialogs, APropBoughtByMoneyContinuesByItself) {
    store()->getDiscount();
    store()->setIntegerForKeyT(prefs::kCoins, 0);
    store()->setIntegerForKeyT(prefs::kAddtime, 0);
    auto* d = useOut(0, 60);
    d->BuyFunc();
    // Dividing by 1000 drops the method and the last digit and leaves the product: 208, the extra
    // time.
    EXPECT_EQ(store()->getIntegerForKey(prefs::kPendingCall) / 1000, 208);
    // The request alone must not continue the attempt, as the prop has not arrived yet.
    EXPECT_TRUE(calls.empty());
    store()->setIntegerForKeyT(prefs::kAddtime, 1);  // the payment callback credits it
    // The dialog notices the credited prop by itself on a timer, so a little more than a second is
    // run instead of calling a method.
    eng::HeadlessRunner::seconds(1.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"continue 208"}));
}

// The method chooser hides the offer while open; leaving it gives the offer up only when the
// failed purchase was the offer's own prop.
TEST_F(ResultDialogs, TheMethodChooserHidesTheOfferAndGivingUpEndsIt) {
    // Characters 1 and 2 are on, so both payment methods are there to choose from.
    useAppState("0110000000000001000");
    // Backing out after a failed 207 or 208 ends the offer, while after 202 it comes back.
    // Choosing a method after a failed 207 keeps the offer alive too.
    const struct {
        int failed;
        bool choose, lost;
    } cases[] = {{207, false, true}, {208, false, true}, {202, false, false}, {207, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failed);
        calls.clear();
        eng::RefPtr<GameUseOutLayer> d(useOut(20, 0));
        ASSERT_EQ(GameUseOutLayer::m_pInstance, d.get());
        // This stands for a purchase that has just failed with method 2; for 207 the value is
        // 207023. The chooser finds the product in it.
        store()->setIntegerForKeyT(prefs::kPendingCall, c.failed * 1000 + 2 * 10 + 3);
        PaySelectLayer* chooser = PaySelectLayer::create();
        // Entering the scene is what makes the chooser hide the offer, so the check can follow at
        // once without a frame.
        scene()->addChild(chooser);
        EXPECT_FALSE(d->isVisible());
        if (c.choose) {
            chooser->SelectFunc(1);
        } else {
            chooser->BackFunc();
        }
        EXPECT_EQ(called("lose 777"), c.lost);
        EXPECT_EQ(d->isVisible(), !c.lost);
        d->unscheduleAllSelectors();
        eng::HeadlessRunner::step();
        // An offer that survived is closed here, so that the next case does not begin with this
        // one in the scene.
        if (!c.lost) d->BackFunc();
        eng::HeadlessRunner::step();
    }
}

TEST_F(ResultDialogs, GoingToTheStoreOpensItOverTheBoard) {
    eng::RefPtr<GameUseOutLayer> d(useOut(20, 0));
    d->GotoStoreFunc();
    StoreLayer* shop = StoreLayer::m_pInstance;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getParam(), 114);
    // The button goes off while the store is open, so a second press cannot open another one.
    EXPECT_FALSE(d->find("Button_gotobuy")->isEnabled());
    shop->LeaveStore();
    eng::HeadlessRunner::step();
    EXPECT_EQ(StoreLayer::m_pInstance, nullptr);
    d->unscheduleAllSelectors();
}

TEST_F(ResultDialogs, CountdownShowsTenToZeroAndNeverEndsTheAttempt) {
    useAppState("1000000100101001000");
    store()->setIntegerForKeyT(prefs::kAddstep, 2);
    auto* d = useOut(20, 0);
    auto* label = d->find("AtlasLabel_daojishi");
    EXPECT_FALSE(label->isVisible());  // 11: not shown yet
    std::vector<bool> seen;
    // The count goes from 11 to 10 in the first second and reaches 0 in the eleventh. Two more
    // seconds show that the label is then hidden and stays so.
    for (int s = 0; s < 13; ++s) {
        eng::HeadlessRunner::seconds(1.0);
        seen.push_back(label->isVisible());
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 11);  // 10 down to 0
    EXPECT_FALSE(seen.back());
    // Running out of time on the label neither continues nor gives up; that takes a press by the
    // player.
    EXPECT_TRUE(calls.empty());
    d->unscheduleAllSelectors();
}

TEST_F(ResultDialogs, GivingUpShowsTheLossWithTheSameScore) {
    // The restart from the loss dialog takes its level from this preference and should record
    // "enter 12 5".
    store()->setIntegerForKeyT(prefs::kSelectLevel, 12);
    eng::RefPtr<GameUseOutLayer> d(useOut(20, 0));
    d->BackFunc();
    EXPECT_EQ(calls, (std::vector<std::string>{"lose 777"}));
    eng::HeadlessRunner::step();
    EXPECT_EQ(d->getParent(), nullptr);
    GameLoseLayer* lose = nullptr;
    // Giving up makes the loss dialog appear inside a container of the scene, hence the search
    // through the children's children.
    for (eng::Node* child : scene()->getChildren()) {
        for (eng::Node* inner : child->getChildren()) {
            if (auto* l = dynamic_cast<GameLoseLayer*>(inner)) lose = l;
        }
    }
    ASSERT_NE(lose, nullptr);
    auto* score = lose->find<eng::ui::LabelAtlas>("AtlasLabel_score");
    EXPECT_EQ(score->getStringValue(), "777");
    lose->ResetFunc();
    EXPECT_TRUE(called("enter 12 5"));
    lose->MenuFunc();
    EXPECT_TRUE(called("trans 3"));
}

TEST_F(ResultDialogs, BannerTellsTheBoardWhenItHasGone) {
    eng::RefPtr<HappyTimeLayer> banner(HappyTimeLayer::create());
    scene()->addChild(banner.get());
    eng::HeadlessRunner::seconds(2.0);
    // Two seconds in, the banner is still on screen and the board must not have been told yet;
    // half a second later it must have been, exactly once.
    EXPECT_TRUE(calls.empty());
    eng::HeadlessRunner::seconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"bonus ready"}));
    eng::HeadlessRunner::step();
    EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(ResultDialogs, AddThreeMovesOffer) {
    auto* yes = Add3buLayer::create();
    yes->openIn(scene(), 0.8f, 0.2f);
    yes->UseFunc();
    auto* no = Add3buLayer::create();
    no->openIn(scene(), 0.8f, 0.2f);
    // Here ContinueFunc() turns the offer down: it goes on without the extra moves.
    no->ContinueFunc();
    EXPECT_EQ(calls, (std::vector<std::string>{"add3 yes", "add3 no"}));
}

TEST_F(ResultDialogs, AllDoneCountsTheStars) {
    std::string stars(300, '3');
    // The remaining 298 levels have three stars each: 298 x 3 + 1 + 2 = 897.
    stars[0] = '1', stars[1] = '2';
    store()->setStarString(stars);
    auto* d = WinallLayer::create();
    scene()->addChild(d);
    EXPECT_EQ(d->find<eng::ui::LabelAtlas>("AtlasLabel_star_all")->getStringValue(), "897");
    EXPECT_EQ(d->find<eng::ui::LabelAtlas>("AtlasLabel_star_3")->getStringValue(), "298");
    // The star string is cleared again so that these 300 finished levels do not remain in the
    // store.
    store()->setStarString("");
}

}  // namespace

namespace {

// The player's place among the first 30 entries of the level's list (entries with a score
// shorter than two characters do not count) against the best stored before.
TEST_F(ResultDialogs, PromotionWhenTheRankBeatsTheStoredBest) {
    store()->setIntegerForKeyT(prefs::kAccountId, 4242);
    // The level's ranking document as the server layer reads it.
    auto entries = [](int level, int myPlace) {
        // This entry comes first on purpose: if it counted, each place below would move down by
        // one and the player's 2 would be read as 3.
        std::string list = R"({"s":"9","u":"1"})";  // too short: skipped
        // Forty entries reach past the 30 that count, so place 31 can be in the list and still be
        // ignored. The other ids run from 1001 to 1040 and cannot equal 4242.
        for (int place = 1; place <= 40; ++place) {
            list += ",{\"s\":\"5000\",\"u\":\"" +
                    std::to_string(place == myPlace ? 4242 : 1000 + place) + "\"}";
        }
        return "{\"method\":\"getrank\",\"levelId\":" + std::to_string(level) +
               ",\"timestamp\":\"1\",\"dataList\":[" + list + "]}";
    };
    // Place 2 beats the stored 5, so 2 is returned and stored. An equal place is no promotion, and
    // place 31 lies outside the counted range; both return 0 and leave the 5 in the database.
    struct Case {
        int place, storedBefore, promotion, storedAfter;
    } cases[] = {{2, 5, 2, 2}, {5, 5, 0, 5}, {31, 5, 0, 5}};
    // rankPara names the level whose list has been handed out. While it is 0, even a parsed list
    // with the player in second place must be ignored.
    NetResults::rankPara = 0;
    ASSERT_TRUE(HttpUtil::sharedHttpUtil()->parseRankJsonData(entries(39, 2)));
    EXPECT_EQ(GameWinLayer::create()->IsPromotion(39), 0) << "a list not handed out is not read";
    // Each case gets a level of its own, so neither the ranking list nor the stored best of one
    // case can affect the next.
    int level = 40;
    for (const Case& c : cases) {
        GameDao::GetInstance()->updateLevelBestRank(level, c.storedBefore);
        ASSERT_TRUE(HttpUtil::sharedHttpUtil()->parseRankJsonData(entries(level, c.place)));
        // Set after the list has been parsed, this marks it as handed out for exactly this level.
        NetResults::rankPara = level;
        auto* d = GameWinLayer::create();
        d->openIn(scene(), 1.0f, 0.1f);
        EXPECT_EQ(d->IsPromotion(level), c.promotion) << c.place;
        EXPECT_EQ(GameDao::GetInstance()->getLevelBestRank(level), std::to_string(c.storedAfter))
            << c.place;
        ++level;
    }
}

}  // namespace
