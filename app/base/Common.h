// Lookup of display texts by key.
#pragma once

#include <string>

class Common {
public:
    static Common* getInstance();
    // The text under `key` in the game's dictionary, or "" when there is none.
    std::string getGameStringFromKey(const std::string& key) const;

    static Common* handler_;
};
