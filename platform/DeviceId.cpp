// Device id normalisation.
#include "platform/DeviceId.h"

#include <cctype>

#include "net/Md5.h"

namespace {
// Turns a device answer into an id: 32 hexadecimal digits are only lowercased, any other text is
// replaced by its MD5, and an empty one gives 32 'f'.
constexpr size_t kIdLength = 32;
}

std::string normaliseDeviceId(const std::string& answer) {
    if (answer.empty()) return std::string(kIdLength, 'f');
    bool hex = answer.size() == kIdLength;
    for (char c : answer) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
    if (!hex) return md5Hex(answer);
    std::string id = answer;
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}
