// libcurl under the engine's HTTP client: one reused handle, strict time-outs, no redirects.
// The browser build makes its exchanges with the page's fetch instead (HttpClientFetch.cpp).
#ifndef __EMSCRIPTEN__
#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdio>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpBodyFile.h"

namespace eng {

namespace {

// What writeBody fills; overLimit lets perform tell its own refusal of a large answer from other
// write errors.
struct Sink {
    std::string* body;
    size_t limit;
    bool overLimit = false;
};

// Curl may call this many times for one body. A chunk that would pass the limit is refused whole:
// with limit 10 and 8 bytes held, 2 more fit but 3 end the transfer.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    if (sink->body->size() + n > sink->limit) {
        sink->overLimit = true;
        return 0;  // makes curl end the transfer with a write error
    }
    sink->body->append(data, n);
    return n;
}

// Ends an exchange at once when the worker is being stopped, so quitting never waits for a
// slow server.
int abortWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result makes curl end the transfer with an error, which perform then reports like
    // other failures.
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// libcurl's global state is set up once per process, before the first handle.
void initCurlOnce() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

}  // namespace

struct HttpClient::Curl {
    CURL* handle = nullptr;
    Curl() {
        initCurlOnce();
        handle = curl_easy_init();
    }
    ~Curl() { curl_easy_cleanup(handle); }
};

HttpClient::HttpClient() : curl_(std::make_unique<Curl>()) {}

HttpClient::~HttpClient() {
    // The worker uses the queue, the locks and the curl handle, so it must be joined before these
    // members are destroyed.
    stopWorker();
}

HttpClient* HttpClient::getInstance() {
    static HttpClient* instance = new HttpClient();
    return instance;
}

void HttpClient::setSettings(const HttpClientSettings& settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_ = settings;
}

HttpClientSettings HttpClient::settings() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return settings_;
}

void HttpClient::send(HttpRequest request) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(request));
    }
    wake_.notify_one();
}

size_t HttpClient::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

bool HttpClient::runOnce() {
    HttpRequest request;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.empty()) return false;
        request = std::move(queue_.front());
        queue_.pop_front();
        // Counted under the same lock that empties the slot in the queue; otherwise waitIdle could
        // see nothing queued and nothing running while this request is in hand.
        ++performing_;
    }
    auto response = std::make_shared<HttpResponse>(perform(request));
    if (request.callback) {
        auto callback = std::move(request.callback);
        // Posted before performing_ drops, which is what lets waitIdle promise that the handler is
        // already with the scheduler.
        Director::getInstance()->getScheduler()->performFunctionInGameThread(
            [callback, response] { callback(*response); });
    }
    {
        // Under the lock, so that a waiter cannot miss the change.
        std::lock_guard<std::mutex> lock(mutex_);
        --performing_;
    }
    idle_.notify_all();
    return true;
}

bool HttpClient::waitIdle(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return queue_.empty() && performing_ == 0; });
}

HttpResponse HttpClient::perform(const HttpRequest& request) {
    // Copied before waiting for performMutex_, so a change of settings during that wait applies to
    // later exchanges, not this one.
    HttpClientSettings s = settings();
    HttpResponse response;
    response.url = request.url;
    response.tag = request.tag;

    std::lock_guard<std::mutex> lock(performMutex_);
    CURL* h = curl_->handle;
    if (!h) {
        response.error = "no curl handle";
        return response;
    }
    // Clears the options of the previous exchange, so a POST body or a certificate file does not
    // carry over, yet keeps open connections for reuse.
    curl_easy_reset(h);
    curl_slist* headers = nullptr;
    for (const std::string& line : request.headers)
        headers = curl_slist_append(headers, line.c_str());
    const size_t limit = request.maxBytes > 0 ? request.maxBytes : s.maxBodyBytes;
    Sink sink{&response.body, limit};
    char errorText[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // The saveTo field picks the method: empty means a POST of the body, a path means a GET whose
    // answer goes to that file.
    if (request.saveTo.empty()) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // Curl keeps this pointer without copying, so request.body must stay unchanged until the
        // transfer ends; the explicit size lets it contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // With the defaults, connecting may take 10000 ms and the whole exchange 20000 ms, so time
    // saved on connecting is left for the answer.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, s.connectTimeoutMs);
    // The whole exchange is bounded by both waits together.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, s.connectTimeoutMs + s.readTimeoutMs);
    // Refuses early when the server announces the size; writeBody catches bodies whose length is
    // not known beforehand.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &abort_);
    // Certificate and host checks stay on; only the trusted bundle may be chosen.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, s.caFile.c_str());

    CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    // Curl reads the list during the transfer without copying it, so it is freed only after
    // curl_easy_perform.
    curl_slist_free_all(headers);

    // Tested before the general failure, because a refusal by writeBody also comes back as a curl
    // error and would get a less useful text.
    if (sink.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "answer larger than the limit";
        response.body.clear();
    } else if (code != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (response.status < 200 || response.status > 299) {
        // Redirects are not followed, so a 302 ends here as a failure too. For a POST the body
        // stays in the response beside the error.
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.succeeded = true;
    }
    if (!request.saveTo.empty()) {
        if (response.succeeded) {
            saveBodyFile(request, response);
        } else {
            response.body.clear();
        }
    }
    return response;
}

void HttpClient::startWorker() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A second start does nothing until stopWorker has joined the thread; after that a new worker
    // can be started.
    if (worker_.joinable()) return;
    stopping_ = false;
    worker_ = std::thread([this] { workerLoop(); });
}

void HttpClient::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Raised after stopping_, so a worker whose exchange is cut short finds stopping_ set and
    // leaves instead of taking the next request.
    abort_ = worker_.joinable();
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    abort_ = false;
}

void HttpClient::workerLoop() {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping wins over waiting requests: they stay queued for a later worker or a direct
            // runOnce.
            if (stopping_) return;
        }
        // Called with the lock released, since runOnce takes mutex_ itself and would otherwise
        // deadlock.
        runOnce();
    }
}

}  // namespace eng
#endif
