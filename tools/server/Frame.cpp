// The server's side of the request frame, written apart from the client's so each checks the other.
#include "tools/server/Frame.h"

#include <cstring>

namespace server {

// Scrambles texts into frames and back with a 16-byte key, and takes apart the field lists carried
// inside. A frame holds the text bytes, a checksum byte and a closing 0x01; seal() and open() must
// agree on this layout and on the XOR steps.
Frame::Frame(const uint8_t (&key)[16]) {
    std::memcpy(key_, key, sizeof key_);
}

std::string Frame::seal(const std::string& text) const {
    const uint8_t lengthByte = static_cast<uint8_t>(text.size() & 0xff);
    std::string out;
    out.reserve(text.size() + 2);
    // The checksum starts from the length byte and takes in the plain bytes: "AB" gives 2 ^ 0x41 ^
    // 0x42 = 1.
    uint8_t sum = lengthByte;
    size_t i = 0;
    for (unsigned char c : text) {
        sum = static_cast<uint8_t>(sum ^ c);
        out.push_back(static_cast<char>(c ^ key_[i & 15] ^ lengthByte));
        ++i;
    }
    // Here i equals the text length, so the checksum uses the next key byte; after 16 bytes that
    // is key_[0] again.
    out.push_back(static_cast<char>(sum ^ key_[i & 15] ^ lengthByte));
    out.push_back('\x01');
    return out;
}

bool Frame::open(const std::string& bytes, std::string& text) const {
    if (bytes.size() < 2 || bytes[bytes.size() - 1] != '\x01') return false;
    // The size test above keeps this subtraction from wrapping around.
    const size_t n = bytes.size() - 2;
    const uint8_t lengthByte = static_cast<uint8_t>(n & 0xff);
    std::string plain;
    plain.reserve(n);
    uint8_t sum = lengthByte;
    for (size_t i = 0; i < n; ++i) {
        uint8_t c = static_cast<uint8_t>(bytes[i]) ^ key_[i & 15] ^ lengthByte;
        sum = static_cast<uint8_t>(sum ^ c);
        plain.push_back(static_cast<char>(c));
    }
    const uint8_t stored = static_cast<uint8_t>(bytes[n]) ^ key_[n & 15] ^ lengthByte;
    if (stored != sum) return false;
    // Reached after the checksum has matched, so a refused frame leaves the caller's text
    // untouched.
    text.swap(plain);
    return true;
}

Fields splitFields(const std::string& text) {
    Fields fields;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        size_t eq = piece.find('=');
        if (eq != std::string::npos) fields.emplace_back(piece.substr(0, eq), piece.substr(eq + 1));
        // Without a closing '&' this goes one past the size, which ends the loop.
        start = end + 1;
    }
    return fields;
}

std::string field(const Fields& fields, const std::string& name) {
    for (const auto& [k, v] : fields) {
        // The first of several equal names wins. An empty value looks like an absent one here;
        // hasField tells them apart.
        if (k == name) return v;
    }
    return "";
}

bool hasField(const Fields& fields, const std::string& name) {
    for (const auto& f : fields) {
        if (f.first == name) return true;
    }
    return false;
}

std::string stringHash(const std::string& text) {
    uint64_t h = 0;
    // Takes every second byte: "abc" hashes 'a' and 'c', 97 * 31 + 99 = 3106.
    for (size_t i = 0; i < text.size(); i += 2) {
        h = (h * 31u + static_cast<unsigned char>(text[i])) & 0xffffffffu;
    }
    // Clearing the top bit keeps the result within 31 bits.
    return std::to_string(h & 0x7fffffffu);
}

}  // namespace server
