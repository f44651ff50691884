// Add-3-moves offer.
#include "screens/level/Add3buLayer.h"

#include "screens/level/BoardLink.h"

// Offers the extra moves with two buttons and passes the player's choice to the board through
// BoardLink: true from Button_ok, false from Button_close or the back key. Without a board the
// callback is empty and a button only closes the dialog.
const std::vector<std::string>& Add3buLayer::widgetNames() {
    static const std::vector<std::string> names = {"Button_close", "Button_ok"};
    return names;
}

Add3buLayer* Add3buLayer::create() {
    return eng::createNode<Add3buLayer>();
}

bool Add3buLayer::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    onTouchEnd("Button_ok", [this] { UseFunc(); });
    onTouchEnd("Button_close", [this] { ContinueFunc(); });
    return true;
}

void Add3buLayer::UseFunc() {
    if (BoardLink::get().callbackAdd3bu) BoardLink::get().callbackAdd3bu(true);
    closeContainer();
}

void Add3buLayer::ContinueFunc() {
    // Reports the refusal through backClick, which does not close the container itself.
    backClick();
    closeContainer();
}

bool Add3buLayer::backClick() {
    if (BoardLink::get().callbackAdd3bu) BoardLink::get().callbackAdd3bu(false);
    return false;
}
