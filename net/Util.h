// Text and byte helpers shared by the server frame, the bridge and the database: JSON fragments,
// nickname encoding, the CRC and the sealing of best results, invite codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

    // The account id an invite code stands for (the code's digits as one 64-bit number).
    static uint32_t getUserIdByCode(const std::string& code);
};
