// Payment-method chooser.
#include "screens/meta/PaySelectLayer.h"

#include "engine/ui/CheckBox.h"
#include "platform/DeiceInfo.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
constexpr int kMethodZfb = 1, kMethodWx = 2;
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
    wire("Button_wx", [this] { SelectFunc(kMethodWx); });
    wire("Button_zfb", [this] { SelectFunc(kMethodZfb); });
    wire("Button_exit", [this] { BackFunc(); });
    if (auto* box = dynamic_cast<eng::ui::CheckBox*>(widget("CheckBox_youxian"))) {
        box->setSelectedState(true);
        box->addEventListenerCheckBox([this](eng::ui::CheckBox* b, eng::ui::CheckBoxEventType) {
            selectedSaveEvent(b->getSelectedState());
        });
    }
    return true;
}

void PaySelectLayer::SelectFunc(int method) {
    TUserDefault* store = TUserDefault::GetInstance();
    int product = store->getIntegerForKey(prefs::kPendingCall) / 1000;
    if (remember_) store->setIntegerForKey(prefs::kPayMethod, method);
    DeiceInfo::GetInstance()->payMoney(product * 100 + method);
    close();
}

void PaySelectLayer::BackFunc() {
    close();
}

bool PaySelectLayer::backClick() {
    BackFunc();
    return true;
}
