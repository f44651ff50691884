// Text splitting for the server's list texts.
#include "net/StringUtil.h"

// Cuts pieces off the front of a copy while a separator follows at least one character; a
// non-empty rest becomes the last part.
std::vector<std::string> StringUtil::split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string rest = text;
    for (size_t pos = rest.find(separator); pos != std::string::npos && pos > 0;
         pos = rest.find(separator)) {
        parts.push_back(rest.substr(0, pos));
        rest.erase(0, pos + 1);
    }
    if (!rest.empty()) parts.push_back(rest);
    return parts;
}
