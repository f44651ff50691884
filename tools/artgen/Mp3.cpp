// Encodes a synthesised sound as a mono MP3 with the LAME library.
#include "tools/artgen/Mp3.h"

#include <lame/lame.h>

namespace art {

// Takes one LAME encoder through init, settings, lame_init_params, encode, flush and close, and
// collects the bytes in one buffer that ends up empty if a step reports failure.
std::vector<unsigned char> encodeMp3(const Sound& sound) {
    lame_global_flags* lame = lame_init();
    if (!lame) return {};
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, Sound::kRate);
    lame_set_out_samplerate(lame, Sound::kRate);
    lame_set_brate(lame, 64);
    lame_set_quality(lame, 3);
    std::vector<unsigned char> out;
    if (lame_init_params(lame) == 0) {
        const std::vector<float>& pcm = sound.samples();
        int n = int(pcm.size());
        // LAME's worst case is 1.25 bytes per sample plus 7200, and the flush needs up to 7200
        // more: 1000 samples reserve 15650 bytes.
        out.resize(size_t(1.25 * n + 7200 + 7200));
        int written = lame_encode_buffer_ieee_float(lame, pcm.data(), pcm.data(), n, out.data(),
                                                    int(out.size()));
        // A negative count would put the flush's write position before the buffer.
        int tail = written < 0
                       ? -1
                       : lame_encode_flush(lame, out.data() + written, int(out.size()) - written);
        out.resize(written < 0 || tail < 0 ? 0 : size_t(written + tail));
    }
    lame_close(lame);
    return out;
}

}  // namespace art
