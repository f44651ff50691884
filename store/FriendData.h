// One friend of the player, as the friend list and t11 hold it.
#pragma once

#include <cstdint>
#include <string>

struct FriendData {
    int32_t userId = 0;
    int32_t bestLevel = 1;
    int32_t starTotal = 0;
    int32_t type = 0;
    // Game-clock times of the last power sent to and asked from this friend.
    int32_t sendTime = 0;
    int32_t getTime = 0;
    std::string nickName = "xxxxx";  // hex-encoded
    std::string headImage;
    std::string honor;
    std::string surpass;
    // Confirmed by the latest friend list from the server.
    bool seen = false;

    // Power may be sent / asked once per calendar day (UTC+8) of the game clock `now`.
    bool canSendPower(int64_t now) const;
    bool canAskPower(int64_t now) const;
    // Copies every field but `seen`.
    void copy(const FriendData& other);
};
