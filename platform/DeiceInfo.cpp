// Device information on the desktop: the identifier is made once and kept in the data folder.
#include "platform/DeiceInfo.h"

#include <cstdio>
#include <fstream>

#include "engine/base/FileUtils.h"

DeiceInfo* DeiceInfo::instance_ = nullptr;

namespace {
constexpr size_t kIdLength = 32;

std::string randomHexId() {
    std::string id;
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    static const char hex[] = "0123456789ABCDEF";
    for (size_t i = 0; i < kIdLength; ++i) {
        unsigned char byte = 0;
        urandom.read(reinterpret_cast<char*>(&byte), 1);
        id += hex[byte & 15];
    }
    return id;
}
}  // namespace

DeiceInfo* DeiceInfo::GetInstance() {
    if (!instance_) instance_ = new DeiceInfo();
    return instance_;
}

const std::string& DeiceInfo::getDeviceID() {
    if (!deviceId_.empty()) return deviceId_;
    std::string path = eng::FileUtils::getInstance()->getWritablePath() + "device.id";
    std::string stored;
    if (eng::FileUtils::readFile(path, stored) && stored.size() == kIdLength) {
        deviceId_ = stored;
    } else {
        deviceId_ = randomHexId();
        eng::FileUtils::writeFileAtomically(path, deviceId_);
    }
    // An empty identifier would leave the encoding unkeyed; the bridge's fallback is all 'F'.
    if (deviceId_.size() != kIdLength) deviceId_ = std::string(kIdLength, 'F');
    return deviceId_;
}
