// The server's side of the request frame: unscrambling bodies, scrambling answers, fields.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace server {

using Fields = std::vector<std::pair<std::string, std::string>>;

class Frame {
public:
    explicit Frame(const uint8_t (&key)[16]);
    // The answer text as it goes on the wire.
    std::string seal(const std::string& text) const;
    // False when the bytes are not a frame made with our key.
    bool open(const std::string& bytes, std::string& text) const;

private:
    uint8_t key_[16];
};

// "k=v&k2=v2&": fields in their order, each cut at the first '='; pieces without one are skipped.
Fields splitFields(const std::string& text);
// The value of `name`, "" when absent.
std::string field(const Fields& fields, const std::string& name);
bool hasField(const Fields& fields, const std::string& name);

// The string hash both servers check "deviceHash" and "accountHash" with.
std::string stringHash(const std::string& text);

}  // namespace server
