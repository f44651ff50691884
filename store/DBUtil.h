// Where the local database file lives.
#pragma once

#include <string>

class DBUtil {
public:
    // The writable directory followed by "game.db", set at start-up.
    static std::string dbPath;
};
