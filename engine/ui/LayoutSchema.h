// The members every widget type of a layout file may have, and the check of a whole layout.
#pragma once

#include <string>

#include <rapidjson/document.h>

namespace eng::ui {

class LayoutSchema {
public:
    // Checks the whole tree under `root` (types, ranges, required and unknown members, widget
    // types). On the first fault logs one line naming the file and the widget and returns false.
    static bool validate(const rapidjson::Value& root, const std::string& file);
};

}  // namespace eng::ui
