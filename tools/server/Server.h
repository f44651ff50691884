// One request in, one answer out: paths, control, sessions, the login check, faults, the log.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>
#include <set>
#include <string>

#include "tools/server/Faults.h"
#include "tools/server/Frame.h"
#include "tools/server/Ledger.h"
#include "tools/server/Methods.h"
#include "tools/server/Wire.h"

namespace server {

struct ServerOptions {
    int port = -1;
    std::string db;
    int64_t fixedTime = -1;  // --time; -1: the machine's clock
    int stallSeconds = 12;
    bool rotateSession = false;
    RedeemTable redeem;
    ShareCoins share;
    std::string logPath;
    bool noHeads = false;  // --no-heads: picture addresses are passed on as they are
};

struct Reply {
    int status = 200;
    std::string body;
    int stallSeconds = 0;  // > 0: keep the connection silent that long, then close it
};

class Server {
public:
    Server(const ServerOptions& options, Ledger& ledger, Faults& faults);
    ~Server();
    Reply handle(const WireRequest& request);

private:
    Reply control(const std::string& query);
    // GET /head/<id>.jpg: the account's face, 404 for anything else.
    Reply head(const std::string& path);
    Reply method(const std::string& path, const WireRequest& request);
    // The login check: "appId" and both hashes; the account of the requester, 0 when refused.
    int64_t requester(const Fields& fields);
    std::string session(const std::string& cookie);
    Reply spoil(FaultKind fault, const std::string& text) const;
    void logRequest(const std::string& path, const Fields& fields);
    int64_t now() const;

    const ServerOptions& options_;
    Ledger& ledger_;
    Faults& faults_;
    Frame frame_;
    std::mutex mutex_;  // the ledger, the sessions and the log
    std::set<std::string> sessions_;
    std::mt19937_64 sessionRng_;
    FILE* log_ = nullptr;
};

}  // namespace server
