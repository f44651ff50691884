// The native side of the platform bridge: device information for now.
#pragma once

#include <string>

class DeiceInfo {
public:
    static DeiceInfo* GetInstance();
    static bool exists() { return instance_ != nullptr; }
    // A stable 32-character identifier of this installation; it keys the preference encoding.
    const std::string& getDeviceID();
    // Fills the caches of device values once at start-up.
    void init();
    bool isInitialised() const { return initialised_; }

private:
    static DeiceInfo* instance_;
    std::string deviceId_;
    bool initialised_ = false;
};
