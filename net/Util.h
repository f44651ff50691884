// Text and byte helpers shared by the server frame, the bridge and the database: JSON fragments,
// nickname encoding, the CRC and the sealing of best results, the string hash, the request
// payload encoding, invite codes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Util {
public:
    // JSON fragments: "key":"value" with the value escaped, "key":value as it is.
    static std::string toJsonString(const std::string& key, const std::string& value);
    static std::string toJsonInt(const std::string& key, int64_t value);

    // Nicknames travel and are stored as lowercase hexadecimal digits of their bytes.
    static std::string EnCodeNickName(const std::string& text);
    // The bytes of the digit pairs when every character is a hexadecimal digit (either case);
    // any other text (a plain one such as "ID:12") comes back unchanged.
    static std::string DeCodeNickName(const std::string& text);

    // CRC-32 (reflected polynomial 0xEDB88320) continued from `start`, as zlib's crc32 does.
    static uint32_t mycrc32(uint32_t start, const unsigned char* bytes, size_t n);

    // Seals a text against copying and editing; the key and the CRC start are build settings.
    static std::string enData(const std::string& text);
    // The unsealed text, "" for an empty, odd-length or non-hex input or one without a zero byte.
    static std::string deData(const std::string& sealed);

    // The string hash: every second byte from the first, h = h * 31 + byte, top bit cleared.
    static std::string hashCode(std::string_view text);

    // The 16 bytes shared with both servers that scramble request and answer bodies.
    using PayloadKey = std::array<uint8_t, 16>;

    // The payload key of this build.
    static const PayloadKey& payloadKey();
    // Reads 32 hexadecimal digits; false (and `key` untouched) for anything else.
    static bool parsePayloadKey(std::string_view hex, PayloadKey& key);
    // n body bytes become n + 2: scrambled body, scrambled checksum, 0x01.
    static std::string httpEnData(std::string_view body, const PayloadKey& key = payloadKey());
    // False for fewer than 2 bytes, a last byte other than 0x01 or a wrong checksum.
    static bool httpDeData(std::string_view data, std::string& text,
                           const PayloadKey& key = payloadKey());

    // Invite codes: the account id (a 32-bit value) hidden under a byte drawn from the id.
    static std::string getCodeById(uint32_t id);
    // The account id an invite code stands for (the code's digits as one 64-bit number).
    static uint32_t getUserIdByCode(const std::string& code);

    // Direction signs of reward fly-out curves.
    static int getBezierX(float a, float b) { return b > a ? 1 : -1; }
    static int getBezierY(float a, float b) { return b > a ? -1 : 1; }
};
