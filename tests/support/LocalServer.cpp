// A real orchard-server child on 127.0.0.1 and a free port, for tests of the server layer.
#include "tests/support/LocalServer.h"

#include <curl/curl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"

LocalServer::LocalServer(const std::string& dir, const std::vector<std::string>& args)
    : log_(dir + "requests.log") {
    int out[2];
    if (pipe(out) != 0) return;
    std::vector<std::string> argv = {std::string(ORCHARD_BUILD_DIR) + "/orchard-server",
                                     "--port",
                                     "0",
                                     "--db",
                                     dir + "server.db",
                                     "--log",
                                     log_};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(127);
    }
    close(out[1]);
    // The child prints its port once it listens: reading that line is the wait.
    FILE* f = fdopen(out[0], "r");
    char line[64] = {0};
    if (f && fgets(line, sizeof line, f)) std::sscanf(line, "{\"port\":%d}", &port_);
    if (f) fclose(f);
}

LocalServer::~LocalServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

std::string LocalServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

bool LocalServer::control(const std::string& query) const {
    CURL* h = curl_easy_init();
    std::string url = base() + "/control?" + query;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(
        h, CURLOPT_WRITEFUNCTION, +[](char*, size_t s, size_t n, void*) { return s * n; });
    long status = 0;
    bool ok = curl_easy_perform(h) == CURLE_OK &&
              curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
    curl_easy_cleanup(h);
    return ok;
}

std::vector<std::string> LocalServer::requests() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void pumpNetwork() {
    while (eng::HttpClient::getInstance()->runOnce()) {
    }
    eng::Director::getInstance()->getScheduler()->update(0);
}
