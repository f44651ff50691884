// Text and byte helpers: JSON fragments, nicknames, the CRC and the sealing, the string hash,
// the payload encoding, invite codes.
#include "net/Util.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "BuildSettings.h"

namespace {
// Nicknames and sealed texts both travel through the hex helpers, while request bodies stay
// binary. Sealing takes the low byte of the text's CRC, varies the key with it and appends it, so
// unsealing can rebuild the same key from the last byte. The payload pair does the same with the
// body length, which the receiver knows from the size, and adds a checksum. Each encoder and its
// decoder must therefore derive key and layout alike, and a change to one needs the same change in
// the other.
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr size_t kSealKeySize = sizeof build_settings::kSealKey;

// Gives -1 for anything but a digit, so callers test for a negative value before they combine two
// digits.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string toHex(const unsigned char* bytes, size_t n) {
    std::string out;
    out.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        out += kHexDigits[bytes[i] >> 4];
        out += kHexDigits[bytes[i] & 15];
    }
    return out;
}

// The bytes of a text of hexadecimal digit pairs; nothing when it is not one.
std::optional<std::vector<unsigned char>> fromHex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        // Reading i + 1 stays in range because odd lengths were turned away above.
        int hi = hexValue(text[i]), lo = hexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(hi << 4 | lo));
    }
    return bytes;
}

// The table is built on the first call and only read afterwards; initialisation of a
// function-local static runs once even when threads race for it.
const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

// The sealing key with every byte XORed with `b`, the byte that ends a sealed text.
std::array<unsigned char, kSealKeySize> sealKey(unsigned char b) {
    std::array<unsigned char, kSealKeySize> key{};
    for (size_t i = 0; i < kSealKeySize; ++i) key[i] = build_settings::kSealKey[i] ^ b;
    return key;
}
}  // namespace

std::string Util::toJsonString(const std::string& key, const std::string& value) {
    // Escaped so that an address or a name holding a quote keeps the whole batch valid JSON.
    std::string out = "\"" + key + "\":\"";
    for (unsigned char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string Util::toJsonInt(const std::string& key, int64_t value) {
    return "\"" + key + "\":" + std::to_string(value);
}

std::string Util::EnCodeNickName(const std::string& text) {
    return toHex(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string Util::DeCodeNickName(const std::string& text) {
    // One character that is no hex digit makes the whole text a plain one: "ID:12" already stops
    // at the I.
    for (char c : text) {
        if (hexValue(c) < 0) return text;
    }
    std::string out;
    // Testing i + 1 keeps an empty text out of the loop and leaves out a last digit without a
    // partner: "414" gives "A".
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        out += static_cast<char>(hexValue(text[i]) * 16 + hexValue(text[i + 1]));
    }
    return out;
}

uint32_t Util::mycrc32(uint32_t start, const unsigned char* bytes, size_t n) {
    // Inverting on the way in and again on the way out lets the result for one block be the start
    // for the next; zero bytes give back `start` itself.
    uint32_t c = ~start;
    for (size_t i = 0; i < n; ++i) c = crcTable()[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

std::string Util::enData(const std::string& text) {
    // The terminating zero byte is sealed with the text, so unsealing finds where it ends.
    const auto* plain = reinterpret_cast<const unsigned char*>(text.c_str());
    const size_t n = text.size() + 1;
    // The CRC runs over the terminating zero too, and only its low 8 bits are kept.
    const auto b = static_cast<unsigned char>(mycrc32(build_settings::kSealCrcStart, plain, n));
    const auto key = sealKey(b);
    std::vector<unsigned char> out(n + 1);
    for (size_t i = 0; i < n; ++i) out[i] = plain[i] ^ key[i % kSealKeySize];
    // Stored without the key, because deData needs this byte before it can build the key. An empty
    // text thus seals to two bytes, or four hex digits.
    out[n] = b;
    return toHex(out.data(), out.size());
}

std::string Util::deData(const std::string& sealed) {
    auto bytes = fromHex(sealed);
    // An empty text decodes to an empty vector, on which back() would be undefined.
    if (!bytes || bytes->empty()) return "";
    const auto key = sealKey(bytes->back());
    std::string text;
    for (size_t i = 0; i < bytes->size(); ++i) {
        auto c = static_cast<char>((*bytes)[i] ^ key[i % kSealKeySize]);
        if (c == '\0') return text;
        text += c;
    }
    return "";
}

uint32_t Util::getUserIdByCode(const std::string& code) {
    uint64_t v = 0;
    for (char c : code) {
        if (c >= '0' && c <= '9') v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    // The upper half holds the drawn byte and the multiplication copies it into all four bytes of
    // the mask, so the XOR undoes that of getCodeById. With 128 on top the mask is 0x80808080, and
    // a lower half of 0x80808085 gives id 5.
    uint32_t r = static_cast<uint32_t>(v >> 32);
    return static_cast<uint32_t>(v) ^ (r * 0x01010101u);
}

std::string Util::hashCode(std::string_view text) {
    uint32_t h = 0;
    // The sum wraps at 32 bits, and the cast keeps bytes above 0x7f from being added as negative
    // numbers. "abc" skips the b: 97 * 31 + 99 = 3106.
    for (size_t i = 0; i < text.size(); i += 2) h = h * 31 + static_cast<uint8_t>(text[i]);
    return std::to_string(h & 0x7fffffffu);
}

const Util::PayloadKey& Util::payloadKey() {
    static const PayloadKey key = [] {
        PayloadKey k{};
        for (size_t i = 0; i < k.size(); ++i) k[i] = build_settings::kPayloadKey[i];
        return k;
    }();
    return key;
}

namespace {

// The key as it scrambles a body of `n` bytes: every byte XORed with n mod 256.
Util::PayloadKey keyForLength(const Util::PayloadKey& key, size_t n) {
    Util::PayloadKey k = key;
    // Only the low byte of the length counts: 300 bytes scramble with 44.
    for (uint8_t& b : k) b ^= static_cast<uint8_t>(n);
    return k;
}

}  // namespace

bool Util::parsePayloadKey(std::string_view hex, PayloadKey& key) {
    if (hex.size() != 32) return false;
    PayloadKey k{};
    for (size_t i = 0; i < k.size(); ++i) {
        int hi = hexValue(hex[2 * i]), lo = hexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        k[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    // Assigned only after all pairs have been read, so a bad digit near the end can't leave the
    // caller with half a key.
    key = k;
    return true;
}

std::string Util::httpEnData(std::string_view body, const PayloadKey& key) {
    size_t n = body.size();
    PayloadKey k = keyForLength(key, n);
    std::string out(n + 2, '\0');
    // The checksum starts from the length and takes in the plain bytes, before they are scrambled.
    uint8_t sum = static_cast<uint8_t>(n);
    for (size_t i = 0; i < n; ++i) {
        uint8_t b = static_cast<uint8_t>(body[i]);
        sum ^= b;
        out[i] = static_cast<char>(b ^ k[i % 16]);
    }
    // The checksum is scrambled as if it were body byte n, going on with the key where the body
    // stopped.
    out[n] = static_cast<char>(sum ^ k[n % 16]);
    out[n + 1] = 0x01;
    return out;
}

bool Util::httpDeData(std::string_view data, std::string& text, const PayloadKey& key) {
    // The size test comes first: back() needs a byte, and size - 2 would wrap around for shorter
    // data.
    if (data.size() < 2 || static_cast<uint8_t>(data.back()) != 0x01) return false;
    size_t n = data.size() - 2;
    PayloadKey k = keyForLength(key, n);
    std::string plain(n, '\0');
    uint8_t sum = static_cast<uint8_t>(n);
    for (size_t i = 0; i < n; ++i) {
        uint8_t b = static_cast<uint8_t>(data[i]) ^ k[i % 16];
        sum ^= b;
        plain[i] = static_cast<char>(b);
    }
    uint8_t check = static_cast<uint8_t>(data[n]) ^ k[n % 16];
    if (check != sum) return false;
    // `text` is written only once the checksum matches, so a false return leaves it as it was.
    text = std::move(plain);
    return true;
}

namespace {

// The first draw of lrand48 after srand48(id), made on a state of its own (nrand48) so that a
// code never disturbs the game's seeded sequence.
long firstDrawAfterSeed(uint32_t id) {
    // The lowest word comes first: srand48 sets it to 0x330E and puts the seed into the upper 32
    // bits. nrand48 advances the array, so each call needs a new one for an id to give the same
    // draw every time.
    unsigned short state[3] = {0x330E, static_cast<unsigned short>(id & 0xffff),
                               static_cast<unsigned short>(id >> 16)};
    return nrand48(state);
}

constexpr uint32_t kByteSpread = 0x01010101u;

}  // namespace

std::string Util::getCodeById(uint32_t id) {
    // The draw lands in 128..222, which fits one byte and makes every code exactly 12 digits long,
    // the length checkInviteCode demands.
    uint64_t r = static_cast<uint64_t>(firstDrawAfterSeed(id) % 95 + 128);
    uint64_t code = (r << 32) + (id ^ static_cast<uint32_t>(r * kByteSpread));
    return std::to_string(code);
}
