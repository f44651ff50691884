// Preference value encoding: marker, value and id byte, bit-permuted and keyed to the device.
#include "store/PrefCodec.h"

#include <algorithm>

#include "BuildSettings.h"

namespace {
// Turns a preference value into hex text and back through a fixed 9-byte block. Encoding lays out
// marker, value and id, shuffles the bits, applies the key and writes hex; decoding undoes these
// steps in reverse and then checks id and marker. Both directions must share the same move
// sequence and key, or stored values become unreadable.
constexpr int kBlockBytes = 9;
constexpr int kBlockBits = kBlockBytes * 8;
using Block = uint8_t[kBlockBytes];

bool bitOf(const Block b, int n) {
    return (b[n / 8] >> (n % 8)) & 1;
}
// Can only turn bits on, so the target block must start zeroed.
void setBit(Block b, int n) {
    b[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
}

void putLittleEndian(uint8_t* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t getLittleEndian(const uint8_t* in) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[i]) << (8 * i);
    return v;
}

int lowerHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool isMarker(uint32_t m) {
    const auto& markers = build_settings::kPrefMarkers;
    return std::find(std::begin(markers), std::end(markers), m) != std::end(markers);
}
}  // namespace

PrefCodec::PrefCodec(const std::string& deviceKey) {
    std::copy(std::begin(build_settings::kPrefKeyBase), std::end(build_settings::kPrefKeyBase),
              key_);
    // Folds an identifier of any length into eight bytes: characters 0, 8 and 16 all go into
    // key_[0].
    for (size_t i = 0; i < deviceKey.size(); ++i) key_[i % 8] ^= static_cast<uint8_t>(deviceKey[i]);
}

// markerIndex must not be negative, because the remainder would then index before the table.
std::string PrefCodec::encode(int32_t value, int id, int markerIndex) const {
    Block plain = {}, out = {};
    putLittleEndian(plain, build_settings::kPrefMarkers[markerIndex % kMarkerCount]);
    // The value 300 (0x12C) is stored as bytes 2C 01 00 00.
    putLittleEndian(plain + 4, static_cast<uint32_t>(value));
    plain[8] = static_cast<uint8_t>(id);
    // Output bit i comes from plain bit kPrefMoveSeq[i]. The sequence must hold each of 0 to 71
    // once, or decode can't restore the block.
    for (int i = 0; i < kBlockBits; ++i) {
        if (bitOf(plain, build_settings::kPrefMoveSeq[i])) setBit(out, i);
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < kBlockBytes; ++i) {
        uint8_t b = out[i] ^ key_[i % 8];
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text + "01";
}

// Characters past the 18th, the "01" ending included, are not examined. On false, value is left
// untouched.
bool PrefCodec::decode(const std::string& text, int id, int32_t& value) const {
    if (text.size() < 2 * kBlockBytes) return false;
    Block in = {}, plain = {};
    for (int i = 0; i < kBlockBytes; ++i) {
        int hi = lowerHexDigit(text[2 * i]), lo = lowerHexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        in[i] = static_cast<uint8_t>(hi * 16 + lo) ^ key_[i % 8];
    }
    for (int i = 0; i < kBlockBits; ++i) {
        if (bitOf(in, i)) setBit(plain, build_settings::kPrefMoveSeq[i]);
    }
    // Only the low byte of the id is compared, which is enough to tell cached ids 0 to 99 apart.
    if (plain[8] != static_cast<uint8_t>(id) || !isMarker(getLittleEndian(plain))) return false;
    value = static_cast<int32_t>(getLittleEndian(plain + 4));
    return true;
}
