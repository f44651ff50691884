// Update dialog.
#include "screens/meta/UpdateLayer.h"

#include "platform/DeiceInfo.h"

// Offers an update in a small dialog: one button asks DeiceInfo to install it and then closes the
// dialog, while the other just closes it.
const LayoutUse& UpdateLayer::layoutUse() {
    static const LayoutUse use{"publish/update_ui.json", {"Button_updte", "Button_close"}};
    return use;
}

void UpdateLayer::open() {
    if (auto* dialog = create()) dialog->openInContainer(0.9f, 1.0f, 1.5f, true);
}

bool UpdateLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_updte", [this] { UpdateFunc(); });
    wire("Button_close", [this] { ExitFunc(); });
    return true;
}

void UpdateLayer::UpdateFunc() {
    DeiceInfo::GetInstance()->installUpdate(1);
    close();
}
