// Nickname encoding and invite codes.
#include "net/Util.h"

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string Util::EnCodeNickName(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string Util::DeCodeNickName(const std::string& text) {
    for (char c : text) {
        if (hexValue(c) < 0) return text;
    }
    std::string out;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        out += static_cast<char>(hexValue(text[i]) * 16 + hexValue(text[i + 1]));
    }
    return out;
}

uint32_t Util::getUserIdByCode(const std::string& code) {
    uint64_t v = 0;
    for (char c : code) {
        if (c >= '0' && c <= '9') v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    uint32_t r = static_cast<uint32_t>(v >> 32);
    return static_cast<uint32_t>(v) ^ (r * 0x01010101u);
}
