// Audio front: state and asset lookup around the backend.
#include "engine/audio/AudioEngine.h"

#include "engine/base/FileUtils.h"
#include "engine/base/MissingAsset.h"

namespace eng {

// Stands between callers and an exchangeable audio backend: file names are resolved to paths here,
// and the requested music, volumes and effect count are recorded whatever the backend does.
// backend_ is never null, because the base class, whose methods do nothing, takes the place of an
// absent one, so calls need no check. Pausing and resuming act only from the matching music state.
AudioEngine* AudioEngine::getInstance() {
    static AudioEngine* instance = new AudioEngine();
    return instance;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<AudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Read before the move below, which leaves backend null.
    silent_ = !backend;
    lookedUp_.clear();
    backend_ = backend ? std::move(backend) : std::make_unique<AudioBackend>();
}

// A sound that is not there stays silent on every backend, and says so once.
std::string AudioEngine::resolve(const std::string& file) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) logMissingOnce("missing sound " + file);
    return path;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // State and name record the request, so they are set even when the file turns out to be
    // missing.
    musicState_ = State::Playing;
    music_ = file;
    std::string path = resolve(file);
    if (!path.empty()) backend_->playBackgroundMusic(path, loop);
}

void AudioEngine::pauseBackgroundMusic() {
    if (musicState_ != State::Playing) return;
    musicState_ = State::Paused;
    backend_->pauseBackgroundMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (musicState_ != State::Paused) return;
    musicState_ = State::Playing;
    backend_->resumeBackgroundMusic();
}

void AudioEngine::stopBackgroundMusic() {
    musicState_ = State::Stopped;
    music_.clear();
    backend_->stopBackgroundMusic();
}

void AudioEngine::setBackgroundMusicVolume(float v) {
    musicVolume_ = v;
    backend_->setBackgroundMusicVolume(v);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    ++effectsPlayed_;
    lastEffect_ = file;
    if (silent_) {
        // insert reports true only for a name new to the set, so later plays of it skip the
        // search.
        if (lookedUp_.insert(file).second) resolve(file);
        return 0;
    }
    std::string path = resolve(file);
    return path.empty() ? 0 : backend_->playEffect(path, loop);
}

void AudioEngine::preloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty()) backend_->preloadEffect(path);
}

void AudioEngine::setEffectsVolume(float v) {
    effectsVolume_ = v;
    backend_->setEffectsVolume(v);
}

void AudioEngine::end() {
    // The old backend must be ended before setBackend destroys it and installs the silent one.
    backend_->end();
    setBackend(nullptr);
    musicState_ = State::Stopped;
    music_.clear();
}

}  // namespace eng
