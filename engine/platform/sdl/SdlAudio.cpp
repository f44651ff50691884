// SDL_mixer audio backend.
#include "engine/platform/sdl/SdlAudio.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {
namespace {
// Plays one music track and up to this many effects at once through SDL_mixer. Effects are loaded
// on first use and kept by path until end(), and each play gets a fresh id noted against its
// channel, by which it can be stopped later. open_ guards the device calls, so without a device,
// or after end(), they do nothing.
constexpr int kChannels = 16;

// Rounds to the nearest of the mixer's steps, 0 to 128: 0.7 gives 89.6 and so 90. Values outside 0
// to 1 are clamped.
int mixerVolume(float v) {
    return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("no sound device (%s): the game stays silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("no sound device (%s): the game stays silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelIds_.assign(kChannels, 0);
}

SdlAudio::~SdlAudio() {
    end();
}

// Music and chunks are freed while the mixer is still open. Clearing open_ makes a second call,
// such as the destructor's, harmless.
void SdlAudio::end() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    for (auto& c : chunks_) {
        if (c.second) Mix_FreeChunk(c.second);
    }
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL as a whole is shut down just when no other subsystem, such as the window's video, is
    // still in use.
    if (SDL_WasInit(0) == 0) SDL_Quit();
    open_ = false;
}

void SdlAudio::warnOnce(const std::string& path, const char* what) {
    if (warned_[path]) return;
    warned_[path] = true;
    log("cannot play %s %s: %s", what, path.c_str(), Mix_GetError());
}

void SdlAudio::playBackgroundMusic(const std::string& path, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel below counts repeats, so there
    // once is 0.
    if (!music_ || Mix_PlayMusic(music_, loop ? -1 : 1) != 0) warnOnce(path, "music");
}

void SdlAudio::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::stopBackgroundMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::setBackgroundMusicVolume(float v) {
    if (open_) Mix_VolumeMusic(mixerVolume(v));
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    // The file is closed here: SDL_mixer leaves it open when it cannot read the sound.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* c = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
    if (file) SDL_RWclose(file);
    if (!c) warnOnce(path, "effect");
    // A failure is cached as null too, so a missing file is not looked for again at each play.
    chunks_[path] = c;
    return c;
}

void SdlAudio::preloadEffect(const std::string& path) {
    if (open_) chunk(path);
}

unsigned SdlAudio::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* c = open_ ? chunk(path) : nullptr;
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // With every channel busy the mixer returns -1, and the effect is dropped with id 0, which
    // stopEffect ignores.
    if (channel < 0 || channel >= int(channelIds_.size())) return 0;
    Mix_Volume(channel, effectsVolume_);
    channelIds_[channel] = nextId_++;
    return channelIds_[channel];
}

void SdlAudio::stopEffect(unsigned id) {
    if (!open_ || id == 0) return;
    // A channel reused by a later effect keeps playing that one.
    auto it = std::find(channelIds_.begin(), channelIds_.end(), id);
    if (it != channelIds_.end()) Mix_HaltChannel(int(it - channelIds_.begin()));
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::setEffectsVolume(float v) {
    // Kept even without a device; playEffect applies it to each channel it starts.
    effectsVolume_ = mixerVolume(v);
    if (open_) Mix_Volume(-1, effectsVolume_);
}

}  // namespace eng
