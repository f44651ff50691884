// One mail: received (the inbox) or sent today (the sent list).
#pragma once

#include <cstdint>
#include <string>

struct MsgData {
    int32_t fromId = 0;
    int32_t toId = 0;
    int32_t mailId = 0;
    int32_t state = 0;     // 0 new
    int32_t type = 0;      // 1 invitation, 2 friend removed, 3 power request, 4 power gift
    int32_t time = 0;      // game clock; sent list only
    bool deleted = false;  // handled and out of the inbox view
    std::string nickName;  // hex-encoded
    std::string secondName;
    std::string headImage;
    std::string secondImage;

    // Copies ids, mail id, state, type and the four texts; not time or deleted.
    void copy(const MsgData& other) {
        fromId = other.fromId;
        toId = other.toId;
        mailId = other.mailId;
        state = other.state;
        type = other.type;
        nickName = other.nickName;
        secondName = other.secondName;
        headImage = other.headImage;
        secondImage = other.secondImage;
    }
};
