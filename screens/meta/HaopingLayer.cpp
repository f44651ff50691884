// Rating dialog.
#include "screens/meta/HaopingLayer.h"

#include "platform/DeiceInfo.h"

// Asks for a rating: agreeing calls the platform's commentF and closes the dialog, declining only
// closes it, and neither path pays a reward here.
const LayoutUse& HaopingLayer::layoutUse() {
    static const LayoutUse use{"publish/haoping_ui.json", {"Button_ok", "Button_exit"}};
    return use;
}

void HaopingLayer::open(eng::Node* parent) {
    if (auto* dialog = create()) dialog->openInContainer(parent, 0.9f, 1.0f, 1.5f, true);
}

bool HaopingLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_ok", [this] { HaopingFunc(); });
    wire(
        "Button_exit", [this] { BackFunc(); }, false);
    return true;
}

void HaopingLayer::HaopingFunc() {
    DeiceInfo::GetInstance()->commentF(0);
    close();
}
