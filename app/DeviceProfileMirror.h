// The bridge's device and account values mirrored for the threads that send requests: the
// database thread uploads with them but must never call into the bridge (it may reach Java).
#pragma once

#include <mutex>
#include <thread>

#include "net/NetHooks.h"

class DeiceInfo;

class DeviceProfileMirror {
public:
    // Made on the game thread; the mirror lives until exit (the database thread reads it).
    static DeviceProfileMirror* create(DeiceInfo* device);

    // Any thread. The game thread reads the bridge itself, so a request sent right after a login
    // carries the new account; other threads get the last copy the game thread took.
    DeviceProfile get();
    // Game thread: takes a fresh copy of the bridge's values.
    void refresh();

private:
    explicit DeviceProfileMirror(DeiceInfo* device);
    DeviceProfile read() const;

    DeiceInfo* device_;
    std::thread::id gameThread_;
    std::mutex mutex_;
    DeviceProfile profile_;
};
