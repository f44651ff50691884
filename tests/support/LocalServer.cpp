// A real orchard-server child on 127.0.0.1 and a free port, for tests of the server layer.
#include "tests/support/LocalServer.h"

#include <curl/curl.h>

#include <cstdio>
#include <fstream>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"

// Port 0 lets the system pick a free port, so servers of several tests don't collide. The extra
// arguments follow the fixed ones.
LocalServer::LocalServer(const std::string& dir, const std::vector<std::string>& args)
    : log_(dir + "requests.log") {
    std::vector<std::string> argv = {std::string(ORCHARD_BUILD_DIR) + "/orchard-server",
                                     "--port",
                                     "0",
                                     "--db",
                                     dir + "server.db",
                                     "--log",
                                     log_};
    argv.insert(argv.end(), args.begin(), args.end());
    // The child prints its port once it listens: reading that line is the wait.
    child_ = std::make_unique<eng::ChildProcess>(std::move(argv));
    // If the line doesn't have this form, port_ keeps its 0 and running() is false.
    std::sscanf(child_->firstLine().c_str(), "{\"port\":%d}", &port_);
}

LocalServer::~LocalServer() = default;

std::string LocalServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

// False for a failed transfer as well as for a status other than 200. The query goes into the
// address as it stands, so the caller must escape it.
bool LocalServer::control(const std::string& query) const {
    CURL* h = curl_easy_init();
    std::string url = base() + "/control?" + query;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Claims every byte as handled and drops it; without a callback curl would print the answer to
    // standard output. The plus turns the lambda into the plain function pointer that a variadic
    // call needs.
    curl_easy_setopt(
        h, CURLOPT_WRITEFUNCTION, +[](char*, size_t s, size_t n, void*) { return s * n; });
    long status = 0;
    bool ok = curl_easy_perform(h) == CURLE_OK &&
              curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
    curl_easy_cleanup(h);
    return ok;
}

// Reads the log from its start at each call, so the list holds earlier requests too. A log that
// can't be opened gives an empty list.
std::vector<std::string> LocalServer::requests() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void pumpNetwork() {
    while (eng::HttpClient::getInstance()->runOnce()) {
    }
    // A step of 0 runs the posted work without moving game time on.
    eng::Director::getInstance()->getScheduler()->update(0);
}
