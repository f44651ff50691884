// The account record being synchronised with the account server.
#include "net/GameBaseData.h"

#include <cctype>

// Copies the account record and turns its three payment fields into text and back. A copy replaces
// the whole record, so the gift fields are saved first and restored after.
void GameBaseData::copy(const GameBaseData& other) {
    int32_t keepGifts = giftsToday, keepLast = lastGift;
    *this = other;
    giftsToday = keepGifts;
    lastGift = keepLast;
}

std::string GameBaseData::getUserData() {
    userdata = "payNum:" + std::to_string(payNum) + ";btype:" + std::to_string(btype) +
               ";btime:" + std::to_string(btime) + ";";
    return userdata;
}

void GameBaseData::praseUserData(const std::string& text) {
    if (text.empty()) return;
    getValu(text, "payNum", payNum);
    getValu(text, "btype", btype);
    getValu(text, "btime", btime);
}

void GameBaseData::getValu(const std::string& text, const std::string& name, int32_t& out) {
    // Finds the first occurrence of the name, so the order of the entries doesn't matter.
    size_t at = text.find(name);
    if (at == std::string::npos) return;
    size_t i = at + name.size();
    while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    int64_t v = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        v = v * 10 + (text[i] - '0');
        // Clamping at each digit keeps v small enough that the next v * 10 fits 64 bits, however
        // long the run.
        if (v > INT32_MAX) v = INT32_MAX;
    }
    out = static_cast<int32_t>(v);
}
