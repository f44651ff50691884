// Sound effects and background music. The default backend is silent; the window backend
// installs one that plays through the sound device.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playBackgroundMusic(const std::string& path, bool loop) {}
    virtual void pauseBackgroundMusic() {}
    virtual void resumeBackgroundMusic() {}
    virtual void stopBackgroundMusic() {}
    virtual void setBackgroundMusicVolume(float) {}
    virtual unsigned playEffect(const std::string& path, bool loop) { return 0; }
    virtual void stopEffect(unsigned id) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsVolume(float) {}
    virtual void preloadEffect(const std::string& path) {}
    virtual void end() {}
};

// Front of the audio backend: resolves asset names and remembers state that callers query.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    void setBackend(std::unique_ptr<AudioBackend> backend);

    void playBackgroundMusic(const std::string& file, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicState_ == State::Playing; }
    // The music last asked for, as it was named; empty once stopped.
    const std::string& backgroundMusic() const { return music_; }
    bool isBackgroundMusicPaused() const { return musicState_ == State::Paused; }
    void setBackgroundMusicVolume(float v);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id) { backend_->stopEffect(id); }
    void stopAllEffects() { backend_->stopAllEffects(); }
    void preloadEffect(const std::string& file);
    void setEffectsVolume(float v);
    float getEffectsVolume() const { return effectsVolume_; }
    // Counts every effect asked for, played or not; tests read it.
    unsigned effectsPlayed() const { return effectsPlayed_; }
    const std::string& lastEffect() const { return lastEffect_; }

    // Shuts the backend down; the engine stays usable and silent afterwards.
    void end();

private:
    enum class State { Stopped, Playing, Paused };
    AudioEngine();
    std::string resolve(const std::string& file) const;

    std::unique_ptr<AudioBackend> backend_;
    // The default backend hears nothing: there a name is looked up once, for the line that
    // says it is missing, instead of a file search for every sound of every frame.
    bool silent_ = true;
    std::unordered_set<std::string> lookedUp_;
    State musicState_ = State::Stopped;
    std::string lastEffect_, music_;
    float musicVolume_ = 1, effectsVolume_ = 1;
    unsigned effectsPlayed_ = 0;
};

}  // namespace eng
