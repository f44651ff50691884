// Standard Base64 encoding.
#include "net/Base64.h"

#include <cstdint>

// Encodes three bytes at a time as four characters of six bits, padding a short last group with
// '='.
std::string base64Encode(const std::string& bytes) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) {
            uint32_t b = k < n ? static_cast<unsigned char>(bytes[i + k]) : 0;
            group = group << 8 | b;
        }
        for (size_t k = 0; k < 4; ++k) {
            // With n bytes in the group, n + 1 characters carry data: the single byte "M" gives
            // "TQ==".
            out += k <= n ? alphabet[(group >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return out;
}
