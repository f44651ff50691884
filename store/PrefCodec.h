// The 20-character text of one stored preference value, bound to the device identifier.
#pragma once

#include <cstdint>
#include <string>

// A value is stored as 9 bytes (marker, value, id byte), bit-permuted and XORed with a key made
// from the build's key base and the device identifier, written as 18 lowercase hex digits and
// "01". Only the device that wrote a value reads it back; the marker and id byte let a damaged,
// copied or foreign text be told from a genuine one.
class PrefCodec {
public:
    static constexpr size_t kTextLength = 20;
    static constexpr int kMarkerCount = 10;

    explicit PrefCodec(const std::string& deviceKey = "");

    std::string encode(int32_t value, int id, int markerIndex) const;
    // False when the text fails its check: shorter than 18 characters, a character that is not
    // a lowercase hex digit, another id byte, or a marker not of this build.
    bool decode(const std::string& text, int id, int32_t& value) const;

private:
    uint8_t key_[8];
};
