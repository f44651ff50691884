// Login greeting.
#include "screens/meta/AccountLoginSuccLayer.h"

// Shows a greeting whose button closes the dialog and then runs the callback handed to setOnClose.
bool AccountLoginSuccLayer::show = false;

const LayoutUse& AccountLoginSuccLayer::layoutUse() {
    static const LayoutUse use{"publish/login_succ_hint.json", {"Button_8"}};
    return use;
}

bool AccountLoginSuccLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_8", [this] { SureFunc(); });
    return true;
}

void AccountLoginSuccLayer::SureFunc() {
    close();
    // Without a callback this is skipped, since calling an empty std::function throws.
    if (onClose_) onClose_();
}
