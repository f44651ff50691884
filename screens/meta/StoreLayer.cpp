// Store dialog.
#include "screens/meta/StoreLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/LabelAtlas.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "screens/meta/PayOrShareSelectLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

// Sells packs in a two-tab dialog. A coin pack goes straight to the payment step, while a prop or
// silver pack is paid from the coin balance in the preference store and falls back to that same
// payment step when the balance is short. Balances live in the preferences, not in the dialog, so
// a one-second timer rereads the coins for the label. The receiver for finished payments is filled
// on init and must be emptied on exit. Opening hides the scene's children, so leaving has to go
// through LeaveStore, which shows them again.
StoreLayer* StoreLayer::m_pInstance = nullptr;

namespace {

// Marks the notice sprite, so that BuyTool can tell whether one is still on the screen.
constexpr int kNoticeTag = 8401;

struct Button {
    const char* name;
    int tag;
};
const Button kCoinPacks[] = {{"Button_3yuan", 101},
                             {"Button_18yuan", 102},
                             {"Button_30yuan", 103},
                             {"Button_128yuan", 104},
                             {"Button_328yuan", 105}};
// Each tag must also stand in kPacks, where BuyTool looks it up; a press whose tag is not found
// there does nothing.
const Button kPropPacks[] = {{"Button_hammer", 111},   {"Button_magic", 112},
                             {"Button_addstep", 113},  {"Button_supermagic", 114},
                             {"Button_addtime", 115},  {"Button_fresh", 116},
                             {"Button_sliver30", 117}, {"Button_sliver150", 118}};

// What a props-tab pack costs in coins and what it adds.
struct Pack {
    int tag, coins, key, amount;
};
// Tag 111, for example, takes 81 coins and adds 3 to the kHammer count. Tags 117 and 118 feed the
// same kSliver balance, with 25500 and 135500.
const Pack kPacks[] = {{111, 81, prefs::kHammer, 3},     {112, 132, prefs::kMagicbar, 3},
                       {113, 160, prefs::kAddstep, 5},   {114, 134, prefs::kSupermagic, 2},
                       {115, 140, prefs::kAddtime, 5},   {116, 83, prefs::kFlush, 4},
                       {117, 30, prefs::kSliver, 25500}, {118, 150, prefs::kSliver, 135500}};

TUserDefault* store() {
    return TUserDefault::GetInstance();
}

}  // namespace

const LayoutUse& StoreLayer::layoutUse() {
    static const LayoutUse use{"publish/store_ui.json",
                               {"AtlasLabel_mygold",  "Image_gold_bg",
                                "Button_gold2",       "Image_prop_bg",
                                "Button_prop2",       "Button_3yuan",
                                "Button_18yuan",      "Button_30yuan",
                                "Button_128yuan",     "Button_328yuan",
                                "Button_hammer",      "Button_magic",
                                "Button_addstep",     "Button_supermagic",
                                "Button_addtime",     "Button_fresh",
                                "Button_sliver30",    "Button_sliver150",
                                "Image_pay_select",   "Button_wx",
                                "Button_zfb",         "Image_wx_select",
                                "Image_zfb_select",   "Image_pay_wx_text",
                                "Image_pay_zfb_text", "Image_sliver_buzu_tishi",
                                "Button_close"}};
    return use;
}

StoreLayer* StoreLayer::open(float fromScale, float seconds) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    StoreLayer* layer = create();
    if (!layer || !scene) return nullptr;
    // The store covers the map: what the scene shows under it is hidden until it closes.
    for (eng::Node* child : scene->getChildren()) child->setVisible(false);
    // Comes after the hiding loop, so that the store's own new container is not among the children
    // that were hidden.
    layer->openInContainer(fromScale, 1.0f, seconds, true);
    return layer;
}

bool StoreLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    // Set only once the layout has loaded, so a failed init leaves the pointer as it was.
    m_pInstance = this;
    for (const Button& b : kCoinPacks) {
        // Copied into the closure by value, so each button keeps its own number after the loop has
        // moved on.
        int tag = b.tag;
        wire(b.name, [this, tag] { BuyCoin(tag); });
    }
    for (const Button& b : kPropPacks) {
        int tag = b.tag;
        wire(b.name, [this, tag] { BuyTool(tag); });
    }
    wire("Button_prop2", [this] { selectDaojuBar(kPropsTab); });
    wire("Button_gold2", [this] { selectDaojuBar(kCoinsTab); });
    wire("Button_wx", [this] { setDefaultPay(2); });
    wire("Button_zfb", [this] { setDefaultPay(1); });
    wire("Button_close", [this] { LeaveStore(); });
    if (eng::ui::Widget* tip = widget("Image_sliver_buzu_tishi")) tip->setVisible(false);
    // Brings pictures and enabled states in line with tab_ before the player can press anything.
    selectDaojuBar(kCoinsTab);
    showMethodSelector();
    // Fills in the balance at once instead of leaving it to the first tick of the timer below.
    updateCoin(0);
    schedule([this](float dt) { updateCoin(dt); }, 1.0f, "updateCoin");
    // The closure holds a bare `this`, so onExit has to empty the receiver before the layer goes
    // away.
    GlobalSchedule::receivers().storePackPaid.fill(this, [this] { showPaySucHint(); });
    return true;
}

void StoreLayer::onExit() {
    GlobalSchedule::receivers().storePackPaid.empty(this);
    // LeaveStore may have cleared the pointer already, or a newer store may have taken it over;
    // only this store's own entry is dropped.
    if (m_pInstance == this) m_pInstance = nullptr;
    MetaDialog::onExit();
}

// The active tab shows its background picture and the other tab shows its button, so the only tab
// button to press is the one that switches. Pack buttons are enabled or disabled here but not
// hidden. A value other than kPropsTab counts as the coins tab.
void StoreLayer::selectDaojuBar(int tab) {
    tab_ = tab;
    bool props = tab == kPropsTab;
    for (auto [name, on] : {std::pair<const char*, bool>{"Image_prop_bg", props},
                            {"Button_gold2", props},
                            {"Image_gold_bg", !props},
                            {"Button_prop2", !props}}) {
        if (eng::ui::Widget* w = widget(name)) w->setVisible(on);
    }
    if (eng::ui::Button* b = button("Button_gold2")) b->setEnabled(props);
    if (eng::ui::Button* b = button("Button_prop2")) b->setEnabled(!props);
    for (const Button& b : kCoinPacks) {
        if (eng::ui::Button* w = button(b.name)) w->setEnabled(!props);
    }
    for (const Button& b : kPropPacks) {
        if (eng::ui::Button* w = button(b.name)) w->setEnabled(props);
    }
}

// The choice is offered only when both methods are on and the default channel is not forced.
void StoreLayer::showMethodSelector() {
    DeiceInfo* device = DeiceInfo::GetInstance();
    device->getAppState(true);
    // Flags 0, 1 and 2 reading '0', '1', '1' show the choice; '1', '1', '1' hides it, because flag
    // 0 overrules the other two.
    bool shown = device->appStateFlag(0) != '1' && device->appStateFlag(1) == '1' &&
                 device->appStateFlag(2) == '1';
    if (eng::ui::Widget* w = widget("Image_pay_select")) w->setVisible(shown);
    // With the choice hidden, both buttons are disabled and the stored payment method stays
    // untouched, since setDefaultPay is not reached.
    if (!shown) {
        for (const char* name : {"Button_wx", "Button_zfb"}) {
            if (eng::ui::Button* b = button(name)) b->setEnabled(false);
        }
        return;
    }
    // Only a stored 1 keeps method 1; another value, such as 0, becomes 2 and is written back by
    // setDefaultPay.
    setDefaultPay(store()->getIntegerForKey(prefs::kPayMethod) == 1 ? 1 : 2);
}

// Method 2 marks the wx side as chosen and 1 the zfb side. The chosen side shows its picture and
// text while its button is hidden and disabled, so the one button left is the switch to the other
// method.
void StoreLayer::setDefaultPay(int method) {
    bool wx = method == 2;
    for (auto [name, on] : {std::pair<const char*, bool>{"Image_wx_select", wx},
                            {"Image_pay_wx_text", wx},
                            {"Image_zfb_select", !wx},
                            {"Image_pay_zfb_text", !wx}}) {
        if (eng::ui::Widget* w = widget(name)) w->setVisible(on);
    }
    for (auto [name, on] : {std::pair<const char*, bool>{"Button_wx", !wx}, {"Button_zfb", wx}}) {
        if (eng::ui::Button* b = button(name)) {
            b->setVisible(on);
            b->setEnabled(on);
        }
    }
    // Stored at once, so the next opening of the store starts from this choice.
    store()->setIntegerForKey(prefs::kPayMethod, method);
}

void StoreLayer::BuyCoin(int product) {
    eng::log("buy coin %d", product);
    PopBuyProp(product);
}

// When initPay returns false, the payment still needs a choice from the player, and the selection
// dialog opens; otherwise nothing more happens here.
void StoreLayer::PopBuyProp(int product) {
    if (!PayOrShareSelectLayer::initPay(product)) PayOrShareSelectLayer::open();
}

// Too few coins turn the pack into a money purchase of the same pack.
void StoreLayer::BuyTool(int pack) {
    const Pack* found = nullptr;
    for (const Pack& p : kPacks) {
        if (p.tag == pack) found = &p;
    }
    if (!found) return;
    int coins = store()->getIntegerForKey(prefs::kCoins);
    // Exactly enough coins still buys: with 81 coins, tag 111 goes through and leaves 0. With 80
    // the pack goes to the payment step and no coins are taken.
    if (coins < found->coins) return PopBuyProp(pack);
    eng::log("buy tool success type %d", pack);
    store()->setIntegerForKey(prefs::kCoins, coins - found->coins);
    // Adds to what the player already owns. With 100 coins, tag 117 leaves 70 and raises the
    // silver by 25500.
    store()->setIntegerForKey(found->key, store()->getIntegerForKey(found->key) + found->amount);
    GameDao::GetInstance()->insertBuyprop(found->coins, 1, 0, pack);
    // A second purchase made while the notice is up still counts; only its notice is left out, so
    // that sprites do not pile up.
    if (!getChildByTag(kNoticeTag)) notice("img/goumaicg.png");
}

// Grows the picture from 0.8 to full size in 1.5 seconds, holds it for 1 second, then removes it.
// The removal also frees kNoticeTag for the next purchase.
void StoreLayer::notice(const char* picture) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setTag(kNoticeTag);
    sprite->setPosition(eng::Vec2(320, 568));
    sprite->setScale(0.8f);
    addChild(sprite, 10);
    sprite->runAction(
        eng::Sequence::create({eng::EaseElasticOut::create(eng::ScaleTo::create(1.5f, 1.0f)),
                               eng::DelayTime::create(1.0f), eng::RemoveSelf::create()}));
}

void StoreLayer::showPaySucHint() {
    notice("img/paysuc.png");
}

void StoreLayer::showSliverBuTishi() {
    eng::ui::Widget* tip = widget("Image_sliver_buzu_tishi");
    if (!tip) return;
    // Drops a run still in progress, whose final Hide would otherwise cut the new showing short.
    tip->stopAllActions();
    tip->setVisible(true);
    tip->setScale(0.8f);
    // Ends in Hide and not in removal, because the widget belongs to the layout and is needed
    // again next time.
    tip->runAction(
        eng::Sequence::create({eng::EaseElasticOut::create(eng::ScaleTo::create(1.5f, 1.0f)),
                               eng::DelayTime::create(1.0f), eng::Hide::create()}));
}

void StoreLayer::LeaveStore() {
    eng::log("I'm going to leave store.");
    // Cleared before close(), so code that checks the pointer from here on finds no open store.
    m_pInstance = nullptr;
    // The layer sits in a container, and the container sits on the scene; both are looked up while
    // the layer is still attached.
    eng::Node* container = getParent();
    if (eng::Node* scene = container ? container->getParent() : nullptr) {
        for (eng::Node* child : scene->getChildren()) child->setVisible(true);
    }
    close();
}

// Polls the stored balance, so coins added outside this dialog appear within about a second. The
// cast gives null when the widget is absent or of another type, and the update is then skipped.
void StoreLayer::updateCoin(float) {
    if (auto* gold = dynamic_cast<eng::ui::LabelAtlas*>(widget("AtlasLabel_mygold")))
        gold->setStringValue(std::to_string(store()->getIntegerForKey(prefs::kCoins)));
}

// Leaves by the same path as the close button, so the scene's children become visible again.
bool StoreLayer::backClick() {
    LeaveStore();
    return true;
}
