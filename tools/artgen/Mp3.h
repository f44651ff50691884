// Encodes a synthesised sound as an MP3 file (the format the game's sound names carry).
#pragma once

#include <vector>

#include "tools/artgen/Synth.h"

namespace art {

// The MP3 bytes, or an empty vector when the encoder fails.
std::vector<unsigned char> encodeMp3(const Sound& sound);

}  // namespace art
