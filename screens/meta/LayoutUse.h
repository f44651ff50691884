// What a screen takes from its layout file: the file and every widget name it looks up, so that
// one test can check each name against its layout.
#pragma once

#include <string>
#include <vector>

struct LayoutUse {
    const char* file;
    std::vector<std::string> names;
};

// The start screen's, the login dialogs' and the map pages' layouts with the names they use.
const std::vector<LayoutUse>& metaLayoutUses();
