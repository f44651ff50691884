// The picture the server hands out for an account without one of its own.
#pragma once

#include <cstdint>
#include <string>

namespace server {

// A 128 x 128 JPEG of a face in the account's colours: the same bytes for the same id.
std::string headJpeg(int64_t uid);

}  // namespace server
