// Display text lookup.
#include "app/base/Common.h"

#include "app/base/GameGlobals.h"

// Looks up display texts in g_string through a single instance made on first use.
Common* Common::handler_ = nullptr;

Common* Common::getInstance() {
    if (!handler_) handler_ = new Common();
    return handler_;
}

std::string Common::getGameStringFromKey(const std::string& key) const {
    // find leaves the dictionary unchanged for an unknown key, where operator[] would insert one.
    auto it = g_string.find(key);
    return it == g_string.end() ? std::string() : it->second;
}
