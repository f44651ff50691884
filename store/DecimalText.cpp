// Decimal texts to numbers.
#include "store/DecimalText.h"

#include <limits>

// Parses strictly: an empty text, a lone '-', a '+', a space or more than 18 digits gives no
// value.
std::optional<int64_t> parseDecimal(const std::string& text) {
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    // 18 digits always fit in 64 bits.
    if (text.size() == i || text.size() - i > 18) return std::nullopt;
    int64_t v = 0;
    for (size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
        v = v * 10 + (text[k] - '0');
    }
    return i ? -v : v;
}

int32_t decimalOrZero(const std::string& text) {
    auto v = parseDecimal(text);
    // 2147483647 is returned as it is, while 2147483648 gives 0 instead of wrapping.
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(*v);
}
