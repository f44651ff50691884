// Head downloads on the desktop.
#include "platform/desktop/DesktopHeadLoader.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "platform/HeadFile.h"

// Downloads pictures to the path HeadFile gives, with one request at a time for each address. An
// address stays in fetching_ until its response arrives, and success or failure both clear it, so
// a later load can ask again.
DesktopHeadLoader::DesktopHeadLoader() : alive_(std::make_shared<bool>(true)) {}

DesktopHeadLoader::~DesktopHeadLoader() {
    *alive_ = false;
}

void DesktopHeadLoader::load(const std::string& url) {
    if (!HeadFile::isHttpUrl(url)) {
        failed(url, "not an http(s) address");
        return;
    }
    if (!fetching_.insert(url).second) return;
    eng::FileUtils::createDirectories(eng::FileUtils::getInstance()->getWritablePath() + "temp");
    eng::HttpRequest request;
    request.url = url;
    request.tag = "head";
    request.saveTo = HeadFile::pathFor(url);
    request.accept = [](const std::string& part) { return HeadFile::isWholePicture(part); };
    request.maxBytes = HeadFile::kMaxBytes;
    // The callback must hold a weak reference: a shared one would keep the flag alive, and
    // expired() could not reveal that the loader is gone.
    std::weak_ptr<bool> alive = alive_;
    request.callback = [this, alive, url](const eng::HttpResponse& r) {
        if (alive.expired()) return;
        fetching_.erase(url);
        if (!r.succeeded) failed(url, r.error);
    };
    eng::HttpClient::getInstance()->send(std::move(request));
}

void DesktopHeadLoader::failed(const std::string& url, const std::string& why) {
    if (logged_.insert(url).second) eng::log("head %s not loaded: %s", url.c_str(), why.c_str());
}
