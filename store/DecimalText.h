// Whole numbers written as decimal texts, as the tables and the server's answers hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The value of an optional '-' and 1 to 18 digits, nothing for any other text.
std::optional<int64_t> parseDecimal(const std::string& text);
// The value as a 32-bit number; 0 for a text that is not one (a damaged or empty column).
int32_t decimalOrZero(const std::string& text);
