// An audio backend that remembers what the game asks of it, in order, by asset name.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

class SoundLog : public eng::AudioBackend {
public:
    explicit SoundLog(std::vector<std::string>& out) : out_(out) {}
    unsigned playEffect(const std::string& path, bool) override {
        out_.push_back(path.substr(path.rfind("music/")));
        return 0;
    }
    void playBackgroundMusic(const std::string& path, bool) override {
        out_.push_back("bg " + path.substr(path.rfind("music/")));
    }
    void stopBackgroundMusic() override { out_.push_back("stop music"); }
    void stopAllEffects() override { out_.push_back("stop effects"); }
    void end() override { out_.push_back("end"); }

private:
    std::vector<std::string>& out_;
};
