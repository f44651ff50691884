// Server error dialog.
#include "screens/meta/ServerErrorLayer.h"

// Loads the error dialog's layout and wires its single button, Button_8, to close the dialog
// again.
const LayoutUse& ServerErrorLayer::layoutUse() {
    static const LayoutUse use{"publish/server_error_ui.json", {"Button_8"}};
    return use;
}

bool ServerErrorLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_8", [this] { CancelFunc(); });
    return true;
}
