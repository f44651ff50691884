// Payment-method chooser.
#include "screens/meta/PaySelectLayer.h"

#include "engine/ui/CheckBox.h"
#include "platform/DeiceInfo.h"
#include "screens/level/GameUseOutLayer.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
// Repeats a failed purchase with the payment method the player taps. The product is not passed in
// but read back from the stored pending call when a button is pressed. The GameUseOutLayer offer,
// if there is one, is hidden while the chooser is set up, and both ways out either show it again
// or end it before closing.
constexpr int kMethodZfb = 1, kMethodWx = 2;

// The product of the failed purchase.
int failedProduct() {
    // The product stands above the last three digits: 231045 gives 231.
    return TUserDefault::GetInstance()->getIntegerForKey(prefs::kPendingCall) / 1000;
}
}  // namespace

const LayoutUse& PaySelectLayer::layoutUse() {
    static const LayoutUse use{"publish/pay_select_ui.json",
                               {"Button_wx", "Button_zfb", "Button_exit", "CheckBox_youxian"}};
    return use;
}

void PaySelectLayer::open() {
    if (PaySelectLayer* chooser = create()) chooser->openInContainer(1.1f, 1.1f, 0.0f, false);
}

bool PaySelectLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    // Hidden only once the layout has loaded, so a failed start leaves the offer visible.
    showOffer(false);
    wire("Button_wx", [this] { SelectFunc(kMethodWx); });
    wire("Button_zfb", [this] { SelectFunc(kMethodZfb); });
    wire("Button_exit", [this] { BackFunc(); });
    if (auto* box = dynamic_cast<eng::ui::CheckBox*>(widget("CheckBox_youxian"))) {
        // Must match remember_, which starts as true.
        box->setSelectedState(true);
        box->addEventListenerCheckBox([this](eng::ui::CheckBox* b, eng::ui::CheckBoxEventType) {
            selectedSaveEvent(b->getSelectedState());
        });
    }
    return true;
}

void PaySelectLayer::SelectFunc(int method) {
    int product = failedProduct();
    // PayOrShareSelectLayer::initPay reads this key when both methods are on. With the box
    // unchecked an earlier preference stays as it was.
    if (remember_) TUserDefault::GetInstance()->setIntegerForKey(prefs::kPayMethod, method);
    // Same encoding as initPay, but the player's choice is sent without consulting the application
    // state.
    DeiceInfo::GetInstance()->payMoney(product * 100 + method);
    showOffer(true);
    close();
}

void PaySelectLayer::BackFunc() {
    int product = failedProduct();
    GameUseOutLayer* offer = GameUseOutLayer::m_pInstance;
    // Only the two continue products end the offer here; after any other product it is shown
    // again, and without an offer showOffer does nothing.
    if (offer && (product == GameUseOutLayer::kAddstepProduct ||
                  product == GameUseOutLayer::kAddtimeProduct)) {
        offer->PopGameLoser();
    } else {
        showOffer(true);
    }
    close();
}

void PaySelectLayer::showOffer(bool shown) {
    if (GameUseOutLayer* offer = GameUseOutLayer::m_pInstance) offer->setVisible(shown);
}

bool PaySelectLayer::backClick() {
    BackFunc();
    return true;
}
