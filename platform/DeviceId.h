// Turns whatever the platform calls the device into the 32 lowercase hex digits that key the
// preference encoding: the same answer always gives the same id.
#pragma once

#include <string>

// 32 hex digits are lowercased; an empty answer gives 32 'f'; any other text the MD5 of its bytes.
std::string normaliseDeviceId(const std::string& answer);
