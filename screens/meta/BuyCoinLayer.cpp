// Coin-purchase dialog.
#include "screens/meta/BuyCoinLayer.h"

#include <cstdio>

#include "app/base/GameGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "screens/level/HintLayer.h"
#include "screens/meta/PayOrShareSelectLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

// Sells props and power bottles for coins. checkPayWay is the way in: it compares the stored coins
// with the price of one unit and leads either to a payment or to this dialog. InitType must then
// set the product, because price, picture and stock key are looked up from product_. The add and
// dec buttons change quantity_ and redraw the total, and buying checks that total again before
// buySucc moves coins and stock. The balance is read from the preferences each time and not kept
// in the dialog.
constexpr int kOtherPrice = 1000;

struct Item {
    int product;
    int price;
    const char* nameKey;  // in the localised dictionary
    const char* picture;
    int key;
};

// One row ties together the price, the texts and the stock key of a product. The pictures must
// also be listed in layoutUse.
const Item kItems[] = {
    {201, 30, "hammer", "Image_hammer", prefs::kHammer},
    {202, 63, "magic", "Image_magic", prefs::kMagicbar},
    {203, 40, "five_step", "Image_addstep", prefs::kAddstep},
    {204, 96, "super_magic", "Image_supermagic", prefs::kSupermagic},
    {205, 40, "fifteen_second", "Image_addtime", prefs::kAddtime},
    {206, 26, "fresh", "Image_fresh", prefs::kFlush},
    {209, 56, "swap", "Image_swap", prefs::kToolSwap},
    {231, 15, "power5bottle", "Image_power5bottle", prefs::kPowerBottle5},
    {232, 90, "power30bottle", "Image_power30bottle", prefs::kPowerBottle30},
};

// Null for a product outside the table; callers fall back to the default price, an empty name or
// no purchase.
const Item* itemOf(int product) {
    for (const Item& item : kItems) {
        if (item.product == product) return &item;
    }
    return nullptr;
}

int coins() {
    return TUserDefault::GetInstance()->getIntegerForKey(prefs::kCoins);
}

}  // namespace

const LayoutUse& BuyCoinLayer::layoutUse() {
    static const LayoutUse use{
        "publish/buy_coin_ui_zelka.json",
        {"Image_hammer", "Image_magic", "Image_addstep", "Image_supermagic", "Image_addtime",
         "Image_fresh", "Image_swap", "Image_power5bottle", "Image_power30bottle",
         "AtlasLabel_gold", "Label_daoji_name", "AtlasLabel_price", "Label_daoji_num",
         "Button_add1", "Button_dec1", "Button_buy", "Image_nocoin", "Button_back", "Button_help"}};
    return use;
}

int BuyCoinLayer::unitPrice(int product) {
    const Item* item = itemOf(product);
    return item ? item->price : kOtherPrice;
}

// The money path does not wait on the dialog: a purchase is made even when its layout is
// missing.
void BuyCoinLayer::checkPayWay(int product) {
    // Coins for a single unit are enough to open the dialog; larger quantities are checked when
    // buying.
    if (coins() < unitPrice(product)) {
        // The selection dialog opens only when initPay returns false.
        if (!PayOrShareSelectLayer::initPay(product)) PayOrShareSelectLayer::open();
        return;
    }
    if (BuyCoinLayer* dialog = create()) {
        // Comes after create, since it writes into the widgets of the layout, and before opening,
        // so the dialog never appears without its product.
        dialog->InitType(product, 6);
        dialog->openInContainer(0.8f, 0.99f, 1.5f, true);
    }
}

bool BuyCoinLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_add1", [this] { AddFunc(); });
    wire("Button_dec1", [this] { DecFunc(); });
    wire("Button_buy", [this] { BuyCoinFunc(); });
    wire("Button_back", [this] { BackFunc(); });
    wire("Button_help", [this] { HelpFunc(); });
    if (eng::ui::Widget* buy = widget("Button_buy")) {
        // A pulse of two seconds, shrinking to 0.7 and growing back to 0.8, for as long as the
        // button exists.
        buy->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::ScaleTo::create(1.0f, 0.8f), eng::ScaleTo::create(1.0f, 0.7f)})));
    }
    if (eng::ui::Widget* nocoin = widget("Image_nocoin")) nocoin->setVisible(false);
    // Reading the balance again each second picks up coins that change while the dialog is open.
    schedule([this](float dt) { updateCoin(dt); }, 1.0f, "updateCoin");
    return true;
}

void BuyCoinLayer::InitType(int product, int) {
    product_ = product;
    // A new product starts again at one unit, so an earlier quantity cannot carry over to another
    // price.
    quantity_ = 1;
    for (const Item& item : kItems) {
        if (eng::ui::Widget* w = widget(item.picture)) w->setVisible(item.product == product);
    }
    const Item* item = itemOf(product);
    if (auto* name = dynamic_cast<eng::ui::Label*>(widget("Label_daoji_name"))) {
        // An unknown product takes the end iterator, just like a missing text, and both show an
        // empty name.
        auto found = item ? g_localizable_string.find(item->nameKey) : g_localizable_string.end();
        name->setText(found != g_localizable_string.end() ? found->second : "");
    }
    updateCoin(0);
    updatePrice();
}

bool BuyCoinLayer::IsEnoughCoin() const {
    // Tests one unit and leaves the chosen quantity out, unlike the check in BuyCoinFunc.
    return coins() >= unitPrice(product_);
}

void BuyCoinLayer::updatePrice() {
    // Shows the total and not the unit price: three units at 63 coins read 189.
    if (auto* price = dynamic_cast<eng::ui::LabelAtlas*>(widget("AtlasLabel_price")))
        price->setStringValue(std::to_string(unitPrice(product_) * quantity_));
    char text[16];
    std::snprintf(text, sizeof text, "X  %d", quantity_);
    if (auto* count = dynamic_cast<eng::ui::Label*>(widget("Label_daoji_num")))
        count->setText(text);
    // The buttons go dead at the ends of the range, so at 1 only adding works and at kMaxQuantity
    // only removing does.
    if (eng::ui::Button* dec = button("Button_dec1")) dec->setEnabled(quantity_ > 1);
    if (eng::ui::Button* add = button("Button_add1")) add->setEnabled(quantity_ < kMaxQuantity);
}

void BuyCoinLayer::updateCoin(float) {
    if (auto* gold = dynamic_cast<eng::ui::LabelAtlas*>(widget("AtlasLabel_gold")))
        gold->setStringValue(std::to_string(coins()));
}

void BuyCoinLayer::AddFunc() {
    if (quantity_ < kMaxQuantity) ++quantity_;
    updatePrice();
}

void BuyCoinLayer::DecFunc() {
    if (quantity_ > 1) --quantity_;
    updatePrice();
}

void BuyCoinLayer::BuyCoinFunc() {
    // The whole total has to be covered: four hammers at 30 need 120 coins, and with 119 the
    // dialog stays open and shows the hint.
    if (coins() < unitPrice(product_) * quantity_) {
        if (eng::ui::Widget* nocoin = widget("Image_nocoin")) {
            // Stops a hint that is still running, so a second tap restarts it instead of having
            // the older sequence hide it early.
            nocoin->stopAllActions();
            nocoin->setVisible(true);
            nocoin->setScale(0.5f);
            nocoin->runAction(eng::Sequence::create(
                {eng::EaseElasticOut::create(eng::ScaleTo::create(1.0f, 0.99f)),
                 eng::Hide::create()}));
        }
        return;
    }
    buySucc();
}

// Coins are taken and the stock given in the same frame, and the purchase goes to the outbox.
void BuyCoinLayer::buySucc() {
    const Item* item = itemOf(product_);
    eng::log("type2 %d", product_);
    // Without a table row there is no stock key to add to, so the dialog closes and no coins are
    // taken.
    if (!item) return close();
    TUserDefault* store = TUserDefault::GetInstance();
    // Worked out once, so the amount taken and the amount recorded agree.
    int total = unitPrice(product_) * quantity_;
    store->setIntegerForKey(item->key, store->getIntegerForKey(item->key) + quantity_);
    store->setIntegerForKey(prefs::kCoins, coins() - total);
    // Dividing gives back the unit price exactly, 120 / 4 = 30, as the record takes price and
    // quantity separately. quantity_ stays at 1 or more, so the division cannot be by zero.
    GameDao::GetInstance()->insertBuyprop(total / quantity_, quantity_, 0, product_);
    close();
}

void BuyCoinLayer::BackFunc() {
    close();
}

// The prop help, full list, in a container of its own over this dialog.
void BuyCoinLayer::HelpFunc() {
    HintLayer::create()->openIn(this, 0.8f, 0.5f);
}

bool BuyCoinLayer::backClick() {
    close();
    return true;
}
