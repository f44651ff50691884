// Sound through SDL_mixer: sounds play on the dummy device, broken files and a missing
// device leave the game silent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "tests/sdl/SdlFixture.h"

using namespace eng;

namespace {
// A tenth of a second of 8-bit mono silence as a WAV file.
std::string tinyWav() {
    // WAV files store their numbers with the lowest byte first, whatever the machine's own order.
    auto le32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint32_t rate = 8000, samples = 800;
    // A 16-byte format block: PCM, one channel. At one byte per sample the byte rate equals the
    // sample rate.
    std::string fmt =
        "fmt " + le32(16) + le16(1) + le16(1) + le32(rate) + le32(rate) + le16(1) + le16(8);
    // 8-bit samples are unsigned, so silence is the midpoint 128, not 0.
    std::string data = "data" + le32(samples) + std::string(samples, char(128));
    // The RIFF size leaves out its own first 8 bytes: 4 + 24 + 808 = 836.
    return "RIFF" + le32(uint32_t(4 + fmt.size() + data.size())) + "WAVE" + fmt + data;
}
}  // namespace

class AudioTest : public SdlFixture {};

TEST_F(AudioTest, EffectsPlayAndBrokenFilesStaySilent) {
    std::string wav = dataDir() + "pop.wav", broken = dataDir() + "broken.wav";
    FileUtils::writeFileAtomically(wav, tinyWav());
    FileUtils::writeFileAtomically(broken, "not a sound");
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    unsigned id = audio.playEffect(wav, false);
    EXPECT_GT(id, 0u);
    audio.stopEffect(id);
    // An id of 0 means that nothing was started.
    EXPECT_EQ(audio.playEffect(broken, false), 0u);
    EXPECT_EQ(audio.playEffect(broken, false), 0u);
    // The third attempt on the same file, this time as music, must not add a second warning.
    audio.playBackgroundMusic(broken, true);
    int warnings = 0;
    for (const std::string& l : logLines()) warnings += l.find("cannot play") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "one line per broken file";
}

TEST_F(AudioTest, WithoutASoundDeviceEverythingIsSilent) {
    // Has to come before the SdlAudio is made, because the driver is chosen when the device is
    // opened.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio audio;
    EXPECT_FALSE(audio.isOpen());
    EXPECT_TRUE(logged("no sound device"));
    std::string wav = dataDir() + "pop.wav";
    FileUtils::writeFileAtomically(wav, tinyWav());
    EXPECT_EQ(audio.playEffect(wav, false), 0u);
    audio.playBackgroundMusic(wav, true);
}
