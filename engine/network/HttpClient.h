// The engine's HTTP client: POSTs made by one worker thread, answers handed to the game thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace eng {

struct HttpClientSettings {
    long connectTimeoutMs = 10000;
    // Longest wait for the answer once connected.
    long readTimeoutMs = 10000;
    // Answers above this size fail instead of filling memory.
    size_t maxBodyBytes = 4 * 1024 * 1024;
    // A bundle of trusted certificates for HTTPS; empty: the system's store.
    std::string caFile;
};

// `send` may be called from any thread. The worker takes one request per `runOnce`, makes the
// exchange and posts the handler to the game thread's scheduler; tests call `runOnce` themselves
// instead of starting the thread.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient* getInstance();

    void setSettings(const HttpClientSettings& settings);
    HttpClientSettings settings() const;

    void send(HttpRequest request);
    // Requests waiting for the worker.
    size_t pending() const;
    // No request waits and none is being made (its answer may still wait for the game thread).
    bool idle() const { return pending() == 0 && performing_ == 0; }
    // Makes the oldest waiting exchange; false when none was waiting.
    bool runOnce();
    // Waits until no request is waiting or being made (its handler is posted by then), at most
    // `limit`; false when time ran out. For a headless script that must see an answer.
    bool waitIdle(std::chrono::milliseconds limit);
    // Makes the exchange at once on the calling thread and returns the answer (no handler runs).
    HttpResponse perform(const HttpRequest& request);

    // The worker thread: runs `runOnce` whenever a request waits, until `stopWorker`.
    void startWorker();
    void stopWorker();

private:
    void workerLoop();

    struct Curl;
    std::unique_ptr<Curl> curl_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<HttpRequest> queue_;
    HttpClientSettings settings_;
    // Held while an exchange runs: the one curl handle is used by one caller at a time.
    std::mutex performMutex_;
    std::thread worker_;
    bool stopping_ = false;
    // Set while stopWorker waits: the running exchange ends at once.
    std::atomic<bool> abort_{false};
    std::atomic<int> performing_{0};
};

}  // namespace eng
