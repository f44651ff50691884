// The engine's HTTP client in a browser page: each exchange is one of the page's fetches,
// started by `runOnce` and answered later on the same (only) thread. The desktop build uses
// libcurl instead (HttpClient.cpp).
#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpBodyFile.h"
#include "engine/network/HttpClient.h"

namespace eng {

// A browser refuses to let a page set the Cookie header; the page's own server (browser/serve.mjs)
// turns this one back into the session cookie on its way to the game server.
constexpr const char* kSessionHeader = "X-Orchard-Cookie";

struct HttpClient::Curl {};

namespace {

// One exchange under way: its request, the header texts the fetch points at, the client.
struct Exchange {
    HttpClient* client;
    HttpRequest request;
    size_t limit;
    std::vector<std::string> texts;
    std::vector<const char*> headers;
};

void splitHeaders(Exchange& x) {
    for (const std::string& line : x.request.headers) {
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon), value = line.substr(colon + 1);
        // curl's own header switch; a browser refuses it and says so.
        if (name == "Expect") continue;
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        x.texts.push_back(name == "Cookie" ? kSessionHeader : name);
        x.texts.push_back(value);
    }
    for (const std::string& t : x.texts) x.headers.push_back(t.c_str());
    x.headers.push_back(nullptr);
}

HttpResponse answerOf(const Exchange& x, emscripten_fetch_t* fetch) {
    HttpResponse response;
    response.url = x.request.url;
    response.tag = x.request.tag;
    response.status = fetch->status;
    if (fetch->numBytes > x.limit) {
        response.error = "answer larger than the limit";
    } else if (fetch->status == 0) {
        response.error = "no answer";
    } else if (fetch->status < 200 || fetch->status > 299) {
        response.error = "HTTP status " + std::to_string(fetch->status);
    } else {
        response.body.assign(fetch->data, size_t(fetch->numBytes));
        response.succeeded = true;
    }
    if (!x.request.saveTo.empty()) {
        if (response.succeeded) {
            saveBodyFile(x.request, response);
        } else {
            response.body.clear();
        }
    }
    return response;
}

}  // namespace

HttpClient::HttpClient() : curl_(std::make_unique<Curl>()) {}

HttpClient::~HttpClient() {
    stopWorker();
}

HttpClient* HttpClient::getInstance() {
    static HttpClient* instance = new HttpClient();
    return instance;
}

void HttpClient::setSettings(const HttpClientSettings& settings) {
    settings_ = settings;
}

HttpClientSettings HttpClient::settings() const {
    return settings_;
}

void HttpClient::send(HttpRequest request) {
    queue_.push_back(std::move(request));
}

size_t HttpClient::pending() const {
    return queue_.size();
}

bool HttpClient::runOnce() {
    if (queue_.empty()) return false;
    auto* x = new Exchange{this, std::move(queue_.front()), 0, {}, {}};
    queue_.pop_front();
    ++performing_;
    x->limit = x->request.maxBytes > 0 ? x->request.maxBytes : settings_.maxBodyBytes;
    splitHeaders(*x);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, x->request.saveTo.empty() ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = unsigned(settings_.connectTimeoutMs + settings_.readTimeoutMs);
    attr.requestHeaders = x->headers.data();
    if (x->request.saveTo.empty()) {
        attr.requestData = x->request.body.data();
        attr.requestDataSize = x->request.body.size();
    }
    attr.userData = x;
    attr.onsuccess = attr.onerror = [](emscripten_fetch_t* fetch) {
        auto* done = static_cast<Exchange*>(fetch->userData);
        auto response = std::make_shared<HttpResponse>(answerOf(*done, fetch));
        emscripten_fetch_close(fetch);
        if (done->request.callback) {
            auto callback = std::move(done->request.callback);
            Director::getInstance()->getScheduler()->performFunctionInGameThread(
                [callback, response] { callback(*response); });
        }
        --done->client->performing_;
        delete done;
    };
    emscripten_fetch(&attr, x->request.url.c_str());
    return true;
}

// A page cannot block: the answers come between frames.
bool HttpClient::waitIdle(std::chrono::milliseconds) {
    return idle();
}

HttpResponse HttpClient::perform(const HttpRequest& request) {
    HttpResponse response;
    response.url = request.url;
    response.tag = request.tag;
    response.error = "a page makes no exchange that waits";
    return response;
}

// Every waiting request starts at the next frame's updates.
void HttpClient::startWorker() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float) {
        while (runOnce()) {
        }
    });
}

void HttpClient::stopWorker() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

}  // namespace eng
#endif
