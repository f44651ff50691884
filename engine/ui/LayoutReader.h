// Loads widget trees from the game's JSON layout files (format in docs/layout-format.md).
#pragma once

#include <set>
#include <string>

#include "engine/ui/Widget.h"

namespace eng::ui {

class LayoutReader {
public:
    // The root widget of the layout (autoreleased), or null after one log line naming the file
    // and, for a fault inside the tree, the widget. The whole file is checked before anything
    // is built.
    static Widget* widgetFromJsonFile(const std::string& file);
    // Every widget name in the tree under `root`, root included.
    static std::set<std::string> widgetNames(Widget* root);
};

}  // namespace eng::ui
