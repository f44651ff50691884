// What the fuzz targets share: a hard stop on a broken promise and a scratch file for readers
// that take a file name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A trap rather than an assert, so that the check stays in every build type.
inline void require(bool ok) {
    if (!ok) __builtin_trap();
}

inline std::string bytes(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process, removed at exit, holding the input under `name`; returns its path.
std::string writeScratch(const std::string& name, const std::string& content);
// The scratch folder (created on first use); ends with '/'.
const std::string& scratchDir();

}  // namespace fuzz
