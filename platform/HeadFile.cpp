// Head picture files.
#include "platform/HeadFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "BuildSettings.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/textures/Texture2D.h"

// Maps a picture's address to a file name in the writable folder and decides whether the file kept
// there can be used. Because the path depends only on the address, a downloader and a reader agree
// on it without sharing state.
std::string HeadFile::defaultHeadUrl_ = build_settings::kDefaultHeadUrl;

std::string HeadFile::nameHash(std::string_view url) {
    uint32_t h = 0;
    // Unsigned arithmetic wraps predictably, and the cast gives bytes above 127 the same value
    // whether char is signed or not. "ab" gives 97 * 31 + 98 = 3105.
    for (char c : url) h = h * 31 + static_cast<uint8_t>(c);
    return std::to_string(h & 0x7fffffffu);
}

std::string HeadFile::pathFor(const std::string& url) {
    return eng::FileUtils::getInstance()->getWritablePath() + "temp/head_" + nameHash(url) + ".jpg";
}

bool HeadFile::isHttpUrl(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        // The scheme must be lowercase and followed by something.
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
    }
    return false;
}

bool HeadFile::hasPicture(const std::string& url) {
    return !url.empty() && url != "NULL" && (defaultHeadUrl_.empty() || url != defaultHeadUrl_);
}

bool HeadFile::isWholePicture(const std::string& path) {
    int w = 0, h = 0;
    return eng::readImageSize(path, w, h) && w > 0 && h > 0;
}

std::string HeadFile::takeCached(const std::string& url) {
    const std::string path = pathFor(url);
    // A file of the writable folder, never an asset of the same name.
    std::error_code ec;
    // The error_code form does not throw; a failed check counts as no file.
    if (!std::filesystem::exists(path, ec)) return "";
    if (isWholePicture(path)) return path;
    eng::log("head: %s is no whole picture, removed", path.c_str());
    std::remove(path.c_str());
    return "";
}
