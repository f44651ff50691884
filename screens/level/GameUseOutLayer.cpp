// Continue offer.
#include "screens/level/GameUseOutLayer.h"

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "platform/DeiceInfo.h"
#include "screens/level/BoardLink.h"
#include "screens/level/GameLoseLayer.h"
#include "screens/level/LevelServices.h"
#include "screens/meta/PayOrShareSelectLayer.h"
#include "screens/meta/StoreLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
constexpr int kCountdownFlag = 12;  // app-state character that shows the countdown
constexpr int kStoreParam = 114;    // the store opened from the offer
const char* const kReasons[] = {"Image_timeout", "Image_movesout", "Image_monster_escaped",
                                "Image_snake_bited"};
const char* const kBuyButtons[] = {"Button_buy_26",
                                   "Button_rmb_26",
                                   "Button_buy_15",
                                   "Button_rmb_15",
                                   "Button_buy_addstep_yuanjia",
                                   "Button_buy_addtime_yuanjia",
                                   "Button_rmb_addstep_yuanjia",
                                   "Button_rmb_addtime_yuanjia",
                                   "Button_time_continue",
                                   "Button_step_continue"};
const char* const kPrices[] = {"Image_rmb_28", "Image_rmb_48"};
}  // namespace

const std::vector<std::string>& GameUseOutLayer::widgetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {
            "Image_bg",       "Image_noicon",   "Image_noicon2",       "Image_jia",
            "Image_23",       "AtlasLabel_num", "AtlasLabel_daojishi", "Button_back",
            "Button_gotobuy", "Button_nobuy"};
        // The same arrays drive the hiding loops in updateState, so a name added to one of them is
        // both listed here and cleared on each refresh.
        n.insert(n.end(), std::begin(kReasons), std::end(kReasons));
        n.insert(n.end(), std::begin(kBuyButtons), std::end(kBuyButtons));
        n.insert(n.end(), std::begin(kPrices), std::end(kPrices));
        return n;
    }();
    return names;
}

GameUseOutLayer* GameUseOutLayer::m_pInstance = nullptr;

GameUseOutLayer* GameUseOutLayer::create() {
    return eng::createNode<GameUseOutLayer>();
}

bool GameUseOutLayer::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    // Set only once the layout has loaded, so a dialog whose init failed is never published as the
    // open offer.
    m_pInstance = this;
    for (const char* name : {"Button_buy_15", "Button_time_continue", "Button_step_continue"}) {
        if (eng::ui::Widget* w = find(name)) {
            w->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::ScaleTo::create(0.5f, 1.08f), eng::ScaleTo::create(0.5f, 1.0f)})));
        }
    }
    // The name decides the handler: "Button_time_continue" contains "continue" and uses a held
    // prop through UseDaojiFunc, while "Button_buy_15" does not and goes to BuyFunc. A new button
    // must follow this naming to get the right action.
    for (const char* name : kBuyButtons) {
        std::string n = name;
        if (n.find("continue") != std::string::npos) {
            onTouchEnd(
                n, [this] { UseDaojiFunc(); }, true);
        } else {
            onTouchEnd(n, [this] { BuyFunc(); });
        }
    }
    onTouchEnd("Button_gotobuy", [this] { GotoStoreFunc(); });
    onTouchEnd("Button_back", [this] { BackFunc(); });
    onTouchEnd("Button_nobuy", [this] { BackFunc(); });
    return true;
}

// Must be called after init, as it chooses the product and starts the refresh timer. Until then
// product_ is 0 and the dialog has nothing to offer.
void GameUseOutLayer::InitWithParam(int moves, int time, int score, bool monsterEscaped,
                                    bool snakeBited) {
    // Moves win over time: moves 5 and time 10 give 207, moves 0 and time 10 give 208. With
    // neither above zero product_ is 0, and updateState then shows no reason, price or buy button.
    product_ = moves > 0 ? kAddstepProduct : time > 0 ? kAddtimeProduct : 0;
    price_ = TUserDefault::GetInstance()->discountShow() ? kDiscountPrice : kPrice;
    score_ = score;
    escaped_ = monsterEscaped;
    snakeBited_ = snakeBited;
    countdownVisible_ = DeiceInfo::GetInstance()->appStateFlag(kCountdownFlag) == '1';
    show("Image_prop_addstep", product_ == kAddstepProduct);
    show("Image_prop_addtime", product_ == kAddtimeProduct);
    // The direct call fills the dialog at once instead of a second later. It also records the
    // starting prop count that later ticks compare against.
    updateState(0);
    schedule([this](float dt) { updateState(dt); }, 1.0f, "updateState");
}

// Runs once per refresh. The first call sets the text to 11 but keeps the label hidden, so the
// player sees 10 a second later, then down to 0; the next tick finds -1 and hides the label for
// good. Reaching the end changes only the label: the offer itself stays open. The number keeps
// falling even while the label is off.
void GameUseOutLayer::showDaojishi() {
    if (countdownVisible_) {
        if (countdown_ < 0) {
            show("AtlasLabel_daojishi", false);
            countdownVisible_ = false;
        } else {
            setText("AtlasLabel_daojishi", std::to_string(countdown_));
            show("AtlasLabel_daojishi", countdown_ != kCountdownStart);
        }
    }
    --countdown_;
}

// Redraws the offer from the stored counts each second, which is how props or coins gained
// elsewhere, such as in the store, show up here. Everything variable is hidden first and then just
// the matching widgets are shown, so no state from the previous tick lingers.
void GameUseOutLayer::updateState(float) {
    if (done_) return;
    showDaojishi();
    for (const char* name : kReasons) show(name, false);
    for (const char* name : kPrices) show(name, false);
    for (const char* name : kBuyButtons) show(name, false);
    if (product_ != kAddstepProduct && product_ != kAddtimeProduct) return;
    bool moves = product_ == kAddstepProduct;
    // An escaped monster outranks a snake bite, and both outrank the plain reason of running out
    // of moves or time.
    if (escaped_) {
        show("Image_monster_escaped", true);
    } else if (snakeBited_) {
        show("Image_snake_bited", true);
    } else {
        show(moves ? "Image_movesout" : "Image_timeout", true);
    }
    TUserDefault* store = TUserDefault::GetInstance();
    int held = store->getIntegerForKey(moves ? prefs::kAddstep : prefs::kAddtime);
    // The count starts at -1, meaning not read yet. A player who opens the offer already holding
    // one prop goes from -1 to 1 and gets the continue button; going from 0 to 1 counts as just
    // credited and resumes play. A jump from 0 to 2 also gets the button.
    int& previous = previousCount_[moves ? 0 : 1];
    bool justCredited = held == 1 && previous == 0;
    previous = held;
    // With no prop held, the held-count group Image_23 is hidden and a purchase button takes its
    // place. The coin balance is read anew on each tick, so the button changes as soon as the
    // coins suffice.
    if (held < 1) {
        show("Image_23", false);
        showAddType(moves, store->getIntegerForKey(prefs::kCoins) >= price_);
        return;
    }
    if (justCredited) {
        // A prop bought with money has just arrived: the attempt goes on by itself.
        continueWith();
        return;
    }
    setText("AtlasLabel_num", std::to_string(held));
    show("Image_23", true);
    show(moves ? "Button_step_continue" : "Button_time_continue", true);
}

// Shows one button out of eight, by product, discount and whether the coins cover price_. The
// price image belongs to the money buttons, so it appears only when coins fall short.
void GameUseOutLayer::showAddType(bool forMoves, bool canAfford) {
    bool discount = TUserDefault::GetInstance()->discountShow();
    const char* button;
    const char* price = nullptr;
    if (canAfford) {
        button = forMoves ? (discount ? "Button_buy_26" : "Button_buy_addstep_yuanjia")
                          : (discount ? "Button_buy_15" : "Button_buy_addtime_yuanjia");
    } else {
        button = forMoves ? (discount ? "Button_rmb_26" : "Button_rmb_addstep_yuanjia")
                          : (discount ? "Button_rmb_15" : "Button_rmb_addtime_yuanjia");
        price = discount ? "Image_rmb_28" : "Image_rmb_48";
    }
    show(button, true);
    if (price) show(price, true);
}

void GameUseOutLayer::onExit() {
    // The check keeps an older offer that leaves late from clearing the pointer of a newer one.
    if (m_pInstance == this) m_pInstance = nullptr;
    LevelDialog::onExit();
}

void GameUseOutLayer::stopCountdown() {
    countdownVisible_ = false;
    show("AtlasLabel_daojishi", false);
}

// The single way to resume the attempt, shared by buying, using a held prop and the automatic
// case. done_ is set first so that a further tap or tick does nothing. Only the product id is
// passed on; the prop count is not lowered here.
void GameUseOutLayer::continueWith() {
    done_ = true;
    unschedule("updateState");
    if (BoardLink::get().ContinueToPlay) BoardLink::get().ContinueToPlay(product_);
    closeContainer();
}

void GameUseOutLayer::BuyFunc() {
    if (done_) return;
    stopCountdown();
    TUserDefault* store = TUserDefault::GetInstance();
    int coins = store->getIntegerForKey(prefs::kCoins);
    // Too few coins leads to payment, with the chooser opened when initPay returns false. done_
    // stays false and the timer keeps running, so updateState can notice the prop arriving and
    // continue the attempt.
    if (coins < price_) {
        if (!PayOrShareSelectLayer::initPay(product_)) PayOrShareSelectLayer::open();
        return;
    }
    GameDao::GetInstance()->insertBuyprop(price_, 1, 0, product_);
    store->setIntegerForKey(prefs::kCoins, coins - price_);
    store->getDiscount();
    // The bought prop is added to the stored count before play resumes, so a purchase and a prop
    // held earlier reach continueWith in the same state. With 100 coins and price 28, 72 coins
    // remain and the count goes from 0 to 1.
    int key = product_ == kAddstepProduct ? prefs::kAddstep : prefs::kAddtime;
    store->setIntegerForKey(key, store->getIntegerForKey(key) + 1);
    continueWith();
}

void GameUseOutLayer::UseDaojiFunc() {
    if (done_) return;
    stopCountdown();
    playButtonSound();
    continueWith();
}

// The offer stays open beneath the store and its timer goes on, so a first prop bought there is
// picked up by the next refresh.
void GameUseOutLayer::GotoStoreFunc() {
    stopCountdown();
    show("Image_noicon", false);
    setEnabled("Button_gotobuy", false);
    setEnabled("Button_nobuy", false);
    if (StoreLayer* store = StoreLayer::open(0.8f, 1.5f)) store->SetParam(kStoreParam);
}

void GameUseOutLayer::BackFunc() {
    if (done_) return;
    stopCountdown();
    show("Image_noicon", false);
    show("Image_bg", false);
    PopGameLoser();
}

// The order matters: backClick finds the board through the container's parent, so the container
// may close only afterwards.
void GameUseOutLayer::PopGameLoser() {
    backClick();
    closeContainer();
}

// Giving up sets done_ and stops the timer before the loss dialog opens, so the offer can neither
// resume the attempt nor open a second loss dialog.
bool GameUseOutLayer::backClick() {
    if (done_) return false;
    done_ = true;
    unschedule("updateState");
    if (ZhuyanLayer* box = container()) box->subLayer();
    // The loss dialog goes on the container's parent rather than inside the container, so it
    // outlives the closing of this offer. Without a container the dialog's own parent is used.
    eng::Node* board = container() ? container()->getParent() : getParent();
    auto* lose = GameLoseLayer::create();
    lose->openIn(board, 0.2f, 1.0f);
    lose->InitWithParam(score_);
    return false;
}
