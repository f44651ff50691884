// Sound through SDL_mixer: background music and effects, silent when there is no sound
// device or a file cannot be played.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace eng {

class SdlAudio : public AudioBackend {
public:
    // Opens the sound device; without one every call does nothing.
    SdlAudio();
    ~SdlAudio() override;
    bool isOpen() const { return open_; }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float v) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;
    void preloadEffect(const std::string& path) override;
    void end() override;

private:
    Mix_Chunk* chunk(const std::string& path);
    void warnOnce(const std::string& path, const char* what);

    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<unsigned> channelIds_;  // the effect id playing on each channel
    unsigned nextId_ = 1;
    int effectsVolume_ = MIX_MAX_VOLUME;
    std::map<std::string, bool> warned_;
};

}  // namespace eng
