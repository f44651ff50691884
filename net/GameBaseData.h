// The account record being synchronised with the account server.
#pragma once

#include <cstdint>
#include <string>

class GameBaseData {
public:
    int32_t accountId = 0;
    int32_t bestlevel = 1;
    int32_t payNum = 0, btype = 0, btime = 0;
    int32_t gold = 0, hammer = 0, magicbar = 0, addstep = 0, supermagic = 0, addtime = 0, flush = 0;
    int32_t powerbottle1 = 0, powerbottle5 = 0, powerbottle30 = 0;
    int32_t powernum = 0, toolswap = 0, sliver = 0, powerUpdateTime = 0;
    int32_t qcount = 0, qtime = 0, qftime = 0;
    // Power gifts accepted today and the last one's time; never copied (they stay the device's).
    int32_t giftsToday = 0, lastGift = 0;
    std::string userdata;

    // Every field but the two power-gift fields.
    void copy(const GameBaseData& other);
    // "payNum:%d;btype:%d;btime:%d;", also kept in `userdata`.
    std::string getUserData();
    // Reads the three values; a name absent leaves its field, a name with no digit after it
    // gives 0, a digit run past 32 bits saturates.
    void praseUserData(const std::string& text);
    static void getValu(const std::string& text, const std::string& name, int32_t& out);
};
