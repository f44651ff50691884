// A real orchard-server child on 127.0.0.1 and a free port, for tests of the server layer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ChildProcess.h"

class LocalServer {
public:
    // Starts `build/orchard-server --port 0 --db <dir>/server.db --log <dir>/requests.log` with
    // the extra arguments and waits for its {"port":P} line.
    explicit LocalServer(const std::string& dir, const std::vector<std::string>& args = {});
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:P"
    std::string base() const;
    // GET /control?<query>; true for a 200 answer.
    bool control(const std::string& query) const;
    // The decoded requests the server logged so far, one JSON text each.
    std::vector<std::string> requests() const;

private:
    std::string log_;
    std::unique_ptr<eng::ChildProcess> child_;
    int port_ = 0;
};

// Makes every exchange the client has waiting, then runs what they posted to the game thread.
void pumpNetwork();
