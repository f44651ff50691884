// The dialogs over the board as orchard-sim sees them: the open ones in drawing order, and the
// widget a `press` line names.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Node;
namespace ui {
class Widget;
}
}  // namespace eng

// The layout files of the open dialogs under `root`, bottom first.
std::vector<std::string> openDialogs(eng::Node* root);
// The top-most visible, enabled widget called NAME under `root`; "LAYOUT/NAME" looks only in
// the dialogs of that layout ("enter_ui" or "publish/enter_ui.json"). Null when there is none.
eng::ui::Widget* findPressable(eng::Node* root, const std::string& name);
