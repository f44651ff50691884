// Every level dialog's layout and the widget names it looks up, for the test that loads each
// layout and finds every name.
#pragma once

#include <string>
#include <vector>

struct DialogLayout {
    const char* file;
    const std::vector<std::string>& names;
};

const std::vector<DialogLayout>& levelDialogLayouts();
