// The native side of the platform bridge: device information for now.
#pragma once

#include <string>

class DeiceInfo {
public:
    static DeiceInfo* GetInstance();
    // A stable 32-character identifier of this installation; it keys the preference encoding.
    const std::string& getDeviceID();
    // Fills the caches of device values once at start-up; the desktop has none but the identifier.
    void init() {}

private:
    static DeiceInfo* instance_;
    std::string deviceId_;
};
