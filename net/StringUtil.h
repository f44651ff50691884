// Text splitting for the server's list texts.
#pragma once

#include <string>
#include <vector>

class StringUtil {
public:
    // Cuts at the first separator while one stands after the start of the rest; the non-empty
    // rest is the last element (so "a;;b" gives "a" and ";b", "a;b;" gives "a" and "b").
    static std::vector<std::string> split(const std::string& text, char separator);
};
