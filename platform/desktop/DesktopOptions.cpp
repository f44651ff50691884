// Desktop stand-in options.
#include "platform/desktop/DesktopOptions.h"

// Stops at the first character that is not a flag; empty text fails too.
bool isAppStateText(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c != '0' && c != '1') return false;
    }
    return true;
}
