// The bridge's values copied under a lock for the request threads.
#include "app/DeviceProfileMirror.h"

#include "platform/DeiceInfo.h"

// Keeps a locked copy of the bridge's values. The first copy is taken before create hands the
// mirror out; after that get reads live on the creating thread and returns the copy on others.
DeviceProfileMirror* DeviceProfileMirror::create(DeiceInfo* device) {
    auto* mirror = new DeviceProfileMirror(device);
    mirror->refresh();
    return mirror;
}

DeviceProfileMirror::DeviceProfileMirror(DeiceInfo* device)
    : device_(device), gameThread_(std::this_thread::get_id()) {}

DeviceProfile DeviceProfileMirror::get() {
    if (std::this_thread::get_id() == gameThread_) return read();
    std::lock_guard<std::mutex> lock(mutex_);
    return profile_;
}

void DeviceProfileMirror::refresh() {
    // Read before locking, so the mutex is held just for the move and no request thread waits on
    // bridge calls.
    DeviceProfile d = read();
    std::lock_guard<std::mutex> lock(mutex_);
    profile_ = std::move(d);
}

DeviceProfile DeviceProfileMirror::read() const {
    DeviceProfile d;
    d.appVersion = device_->getVer();
    d.deviceSys = device_->getSys();
    d.deviceId = device_->getDeviceID();
    d.deviceType = device_->getModel();
    d.accountId = device_->getAccountID();
    d.headImageUrl = device_->getHeadImageUrl();
    d.nickName = device_->getNickName();
    return d;
}
