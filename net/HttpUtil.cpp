// The request frame: common fields, the scrambled body, sessions, the answer check and the queue
// of outbox answers for the database thread.
#include "net/HttpUtil.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstdio>
#include <memory>

#include "BuildSettings.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "net/JsonRead.h"
#include "net/NetHooks.h"
#include "net/Util.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicClock.h"
#include "store/GameDao.h"
#include "store/ResponseQueue.h"
#include "store/TUserDefault.h"

// Frames and sends the requests to the game and account servers and checks their answers.
// PostHttpRequest merges the common fields into the caller's, encodes the body and attaches the
// session id kept for that base address; the answer then goes to the caller's handler, and
// checkData decodes it. checkData also keeps the session id and the first server time, so later
// requests carry the session. Good outbox answers pass through the response queue to the database
// thread. sessionMutex_ guards the session table and the server time.
std::atomic<int32_t> HttpUtil::netErrorTime_{0};

namespace {
const char kCutAt[] = "/gamecenter/";
}  // namespace

HttpUtil* HttpUtil::sharedHttpUtil() {
    // The initialiser of a local static runs once even when two threads arrive together, so
    // callers get a fully set up object. It is never deleted.
    static HttpUtil* instance = [] {
        auto* h = new HttpUtil();
        h->setServerBases(build_settings::kGameServerBase, build_settings::kAccountServerBase);
        h->init();
        // The database thread's uploads go out through this layer.
        OutboxUploader::setGameUploader(h);
        return h;
    }();
    return instance;
}

void HttpUtil::init() {
    {
        std::lock_guard<std::mutex> lock(sessionMutex_);
        mCookieList.clear();
        serverTime_ = -1;
        serverSysTime_ = 0;
    }
    // Drops answers still queued from before, until take() has none left.
    while (getData()) {
    }
    store_ = TUserDefault::GetInstance();
    eng::FileUtils::createDirectories(eng::FileUtils::getInstance()->getWritablePath() + "/temp");
    // Reads the settings, changes one and writes them back, so the client's other settings
    // survive.
    eng::HttpClientSettings settings = eng::HttpClient::getInstance()->settings();
    settings.caFile = build_settings::kServerCaFile;
    eng::HttpClient::getInstance()->setSettings(settings);
}

void HttpUtil::setServerBases(const std::string& gameBase, const std::string& accountBase) {
    gameBase_ = gameBase;
    accountBase_ = accountBase;
}

HttpUtil::Fields HttpUtil::commonFields() const {
    // Without a device hook the profile is a default one and its fields go out as they stand
    // there.
    DeviceProfile d = NetHooks::device ? NetHooks::device() : DeviceProfile{};
    return {
        {"appId", "zelka"},
        {"appType", "ads"},
        {"appVersion", d.appVersion},
        {"deviceSys", d.deviceSys},
        {"deviceId", d.deviceId},
        {"deviceType", d.deviceType},
        {"accountId", d.accountId},
        {"accountHash", hashCode(d.accountId + "zelka" + "ads")},
        {"deviceHash", hashCode(d.deviceId + "zelka" + "ads")},
    };
}

std::string HttpUtil::baseOf(const std::string& url) {
    return url.substr(0, url.find(kCutAt));
}

void HttpUtil::PostHttpRequest(const std::string& url, Fields fields, Handler handler) {
    // Common fields are written last, so they win over a caller's field of the same name.
    for (auto& [key, value] : commonFields()) fields[key] = value;
    std::string body;
    // Fields is a sorted map, so the pairs go out in key order, with '&' after the last one too.
    for (const auto& [key, value] : fields) body += key + "=" + value + "&";
    eng::HttpRequest request;
    request.url = url;
    request.body = Util::httpEnData(body);
    request.tag = "PostHttpRequest";
    // curl would otherwise wait for a 100 answer before larger bodies.
    request.headers.push_back("Expect:");
    std::string id = sessionId(baseOf(url));
    // Before the first session id from this base there is nothing to send, and the header is left
    // out.
    if (!id.empty()) request.headers.push_back("Cookie:JSESSIONID=" + id + ";");
    // The callback holds a bare `this`, so the object has to outlive the request; the shared
    // instance does.
    request.callback = [this, handler](const eng::HttpResponse& r) { (this->*handler)(r); };
    eng::HttpClient::getInstance()->send(std::move(request));
    eng::log("end");
}

std::string HttpUtil::checkData(const eng::HttpResponse* response) {
    if (!response) return "";
    if (!response->tag.empty()) eng::log("%s completed", response->tag.c_str());
    eng::log("response code:%ld", response->status);
    if (!response->succeeded) {
        eng::log("response failed");
        eng::log("error buffer:%s", response->error.c_str());
        return "";
    }
    eng::log("Http response data:");
    // Set before the body is decoded: an answer that arrives but is refused below still counts as
    // contact with the server.
    netErrorTime_ = 1;
    std::string text;
    if (!Util::httpDeData(response->body, text)) return "";
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError()) {
        eng::log("GetParseError%s\n", rapidjson::GetParseError_En(doc.GetParseError()));
        return "";
    }
    if (!doc.IsObject() || !doc.HasMember("success")) return "";
    std::string serverTime, session;
    // Time and session are taken before "success" is looked at, so a refused request can still
    // open or renew a session.
    if (json::readText(doc, "servertime", serverTime)) keepServerTime(serverTime);
    if (json::readText(doc, "jsessionid", session)) keepSession(baseOf(response->url), session);
    return json::isTrue(doc, "success") ? text : "";
}

void HttpUtil::keepServerTime(const std::string& text) {
    int64_t t = 0;
    if (!json::parseInt64(text, t) || t < 0 || t > INT32_MAX) return;
    {
        std::lock_guard<std::mutex> lock(sessionMutex_);
        // The first time stands. Server time and monotonic reading are set together under the
        // lock, so they describe the same moment.
        if (serverTime_ != -1) return;
        serverTime_ = t;
        serverSysTime_ =
            (NetHooks::monotonic ? NetHooks::monotonic : MonotonicClock::system())->nowMillis();
    }
    eng::log("get servertime %s", text.c_str());
    // Called with sessionMutex_ released, so the hook may call serverTime() without deadlocking.
    if (NetHooks::serverTimeTaken) NetHooks::serverTimeTaken(t);
}

void HttpUtil::keepSession(const std::string& base, const std::string& id) {
    // An id that would break the Cookie header line (control bytes, ';') is refused.
    for (unsigned char c : id) {
        if (c < 0x20 || c == 0x7f || c == ';') {
            eng::log("refused session id of %s", base.c_str());
            return;
        }
    }
    std::lock_guard<std::mutex> lock(sessionMutex_);
    // One entry per base: a new id replaces the old one in place.
    for (Session& s : mCookieList) {
        if (s.base == base) {
            s.id = id;
            return;
        }
    }
    if (mCookieList.size() < kMaxSessions) {
        mCookieList.push_back({base, id});
    } else {
        // When the table is full the last slot is reused: a 21st base replaces the 20th, and the
        // first 19 keep their sessions.
        mCookieList.back() = {base, id};
    }
}

std::string HttpUtil::sessionId(const std::string& base) const {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    for (const Session& s : mCookieList) {
        if (s.base == base) return s.id;
    }
    return "";
}

int64_t HttpUtil::serverTime() const {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    return serverTime_;
}

int64_t HttpUtil::serverSysTime() const {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    return serverSysTime_;
}

void HttpUtil::onHttpRequestCompleted(const eng::HttpResponse& response) {
    // A failed or refused answer comes back as "" and stops here; the database thread gets no
    // entry for it.
    std::string text = checkData(&response);
    if (!text.empty()) pushData(text);
}

void HttpUtil::pushData(const std::string& text) {
    ResponseQueue::shared().push(text);
}

std::optional<std::string> HttpUtil::getData() {
    return ResponseQueue::shared().take();
}

std::string HttpUtil::hashCode(const std::string& text) {
    return Util::hashCode(text);
}

std::string HttpUtil::readFileContent(const std::string& path) {
    std::string text;
    return eng::FileUtils::readFile(path, text) ? text : "";
}

int64_t HttpUtil::millisecondNow() {
    return deviceClock()->nowMillis();
}

const DeviceClock* HttpUtil::deviceClock() {
    return NetHooks::deviceClock ? NetHooks::deviceClock : DeviceClock::system();
}

GameDao* HttpUtil::dao() const {
    // Resolved at each call, so setDao takes effect at once, and nullptr returns to the process's
    // object.
    return dao_ ? dao_ : GameDao::GetInstance();
}

int64_t HttpUtil::gameClock() const {
    return NetHooks::gameClock ? NetHooks::gameClock() : deviceClock()->now();
}
