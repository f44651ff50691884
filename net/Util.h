// Text and byte helpers shared by the server frame and the bridge: nicknames, invite codes.
#pragma once

#include <cstdint>
#include <string>

class Util {
public:
    // Every byte as two lowercase hexadecimal digits.
    static std::string EnCodeNickName(const std::string& text);
    // The bytes of the digit pairs when every character is a hexadecimal digit (either case);
    // any other text comes back unchanged.
    static std::string DeCodeNickName(const std::string& text);

    // The account id an invite code stands for (the code's digits as one 64-bit number).
    static uint32_t getUserIdByCode(const std::string& code);
};
