// Writes pixels to a picture file: PNG, or JPEG for names ending in ".jpg" or ".jpeg".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// `pixels` are ARGB words, rows from the top. False (logged) when the file cannot be written.
bool savePicture(const std::vector<uint32_t>& pixels, int width, int height,
                 const std::string& path);

}  // namespace eng
