// orchard-server: the game's local game and account server on 127.0.0.1, state in a SQLite file.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Usage.h"
#include "tools/server/Server.h"

namespace {

// Turns the command line into options and faults, opens the ledger, listens on the loopback
// address and gives each accepted connection a detached thread. The threads share one Server,
// which keeps references to the options, ledger and faults, so these live in main for as long as
// the accept loop runs. The port line is printed only once the socket listens, so a program that
// waits for it can connect at once. The options are settled first, the real port is filled in
// next, and the Server is built last.
const char kUsage[] =
    "usage: orchard-server --port P --db FILE [--time T] [--fault KIND[:METHOD]]... [--stall S]\n"
    "                      [--rotate-session] [--redeem CODE=member:n,...]... [--log FILE] "
    "[--no-heads]\n                      [--share TOTAL:TODAY:NOW]\n"
    "  --port P          port on 127.0.0.1 (0: a free one); prints {\"port\":P} once listening\n"
    "  --db FILE         SQLite file holding accounts, records, results, friends and mail\n"
    "  --time T          answer this server time (seconds) instead of the clock's\n"
    "  --fault KIND      spoil every answer (of METHOD): status500 garbage badsum lastbyte\n"
    "                    notjson nosuccess short stall\n"
    "  --fault-rate P    spoil a fraction P (0 to 1) of the other answers, each by a kind\n"
    "                    drawn at random (seeded by --fault-seed S, default 1)\n"
    "  --stall S         seconds a stalled answer keeps silent (default 12)\n"
    "  --rotate-session  a new jsessionid on every answer\n"
    "  --redeem CODE=... a redeem code and what it gives, once per account (gold:100,hammer:1)\n"
    "  --share T:D:N     what every getshare answers: share coins in all, today, new (0:0:0)\n"
    "  --log FILE        append each decoded request as {\"path\":...,\"fields\":{...}}\n"
    "  --no-heads        pass picture addresses on as they are (no /head/<id>.jpg for the rest)\n"
    "GET /control?fault=KIND&method=M&count=N spoils the next N answers; fault=none clears.\n";

const eng::Usage kServerUsage("orchard-server", kUsage);

int bad(const std::string& why) {
    return kServerUsage.fail(why);
}

// Accepts a decimal number that fills the whole text and lies in lo..hi; "12a" and "" fail. errno
// is cleared first because strtol does not reset it, and an old error would look like an overflow.
// On failure out keeps its value, so defaults survive.
bool wholeNumber(const std::string& text, long lo, long hi, long& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool fraction(const std::string& text, double& out) {
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    // Written as a negated range because strtod also reads "nan": every comparison with it is
    // false, so testing v < 0 || v > 1 would let it pass.
    if (text.empty() || *end != '\0' || errno != 0 || !(v >= 0 && v <= 1)) return false;
    out = v;
    return true;
}

// "CODE=gold:100,hammer:2"
bool parseRedeem(const std::string& text, server::RedeemTable& table) {
    size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    // The entry is taken before the items are checked, so a bad item leaves the earlier ones in
    // the table. That does no harm as parseOptions then returns an exit status and the table is
    // not used.
    auto& gifts = table[text.substr(0, eq)];
    size_t pos = eq + 1;
    // The test is <= so that an empty item at the very end is still looked at: "A=" and
    // "A=gold:1," both reach an empty item without a colon and are refused. After a good last item
    // pos is size + 1, which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find(',', pos);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(pos, end - pos);
        size_t colon = item.find(':');
        long n = 0;
        if (colon == std::string::npos || colon == 0 ||
            !wholeNumber(item.substr(colon + 1), 0, 1000000, n)) {
            return false;
        }
        gifts[item.substr(0, colon)] = n;
        pos = end + 1;
    }
    return true;
}

// "TOTAL:TODAY:NOW"
bool parseShare(const std::string& text, server::ShareCoins& share) {
    // A missing first colon carries npos over to b, so one test covers both. In "5:2:1" the colons
    // are at 1 and 3, giving "5", "2" and "1". A third colon would stay in the last part, where
    // wholeNumber refuses it.
    size_t a = text.find(':'), b = a == std::string::npos ? a : text.find(':', a + 1);
    if (b == std::string::npos) return false;
    long total = 0, today = 0, now = 0;
    if (!wholeNumber(text.substr(0, a), 0, 1000000, total) ||
        !wholeNumber(text.substr(a + 1, b - a - 1), 0, 1000000, today) ||
        !wholeNumber(text.substr(b + 1), 0, 1000000, now)) {
        return false;
    }
    // Assigned only after all three parts were read, so a refused text leaves the old coins in
    // place.
    share = {total, today, now};
    return true;
}

// Returns -1 when the options are good, else the exit status (0 for --help).
int parseOptions(int argc, char** argv, server::ServerOptions& o, server::Faults& faults) {
    if (eng::Usage::asksForHelp(argc, argv)) return kServerUsage.help();
    // The options that take the next argument. A new one must be added here and in the chain
    // below: missing here it is reported as unknown, missing there its value is reported as bad.
    static const char* const kValued[] = {"--port",       "--db",     "--time", "--fault",
                                          "--stall",      "--redeem", "--log",  "--fault-rate",
                                          "--fault-seed", "--share"};
    // Held back until the loop is over, so that the rate and its seed may come in either order.
    double rate = 0;
    long seed = 1;
    std::vector<std::string> a(argv + 1, argv + argc);
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string& opt = a[i];
        if (opt == "--no-heads") {
            o.noHeads = true;
            continue;
        }
        if (opt == "--rotate-session") {
            o.rotateSession = true;
            continue;
        }
        bool valued = false;
        for (const char* name : kValued) valued = valued || opt == name;
        if (!valued) return kServerUsage.unknownOption(opt);
        if (i + 1 >= a.size()) return bad(opt + " needs a value");
        // The next argument is taken as the value whatever it looks like: "--db --log" names a
        // file "--log".
        const std::string& v = a[++i];
        long n = 0;
        // Each condition joins the name with the check of its value, so a bad value falls through
        // the whole chain to the last branch. Where a branch is empty, the check itself has
        // already stored the result.
        if (opt == "--port" && wholeNumber(v, 0, 65535, n)) {
            o.port = static_cast<int>(n);
        } else if (opt == "--db") {
            o.db = v;
        } else if (opt == "--time" && wholeNumber(v, 0, 0x7fffffffL, n)) {
            o.fixedTime = n;
        } else if (opt == "--stall" && wholeNumber(v, 0, 3600, n)) {
            o.stallSeconds = static_cast<int>(n);
        } else if (opt == "--fault-rate" && fraction(v, rate)) {
        } else if (opt == "--fault-seed" && wholeNumber(v, 0, 0x7fffffffL, seed)) {
        } else if (opt == "--log") {
            o.logPath = v;
        } else if (opt == "--redeem" && parseRedeem(v, o.redeem)) {
        } else if (opt == "--share" && parseShare(v, o.share)) {
        } else if (opt == "--fault" &&
                   server::faultByName(v.substr(0, v.find(':'))) != server::FaultKind::None) {
            // "badsum:M" splits into the kind "badsum" and the method "M". Without a colon the
            // whole value is the kind, as substr with npos takes everything. The kind was already
            // looked up in the condition, so an unknown name ends in the error branch.
            size_t colon = v.find(':');
            faults.add(server::faultByName(v.substr(0, colon)),
                       colon == std::string::npos ? "" : v.substr(colon + 1), -1);
        } else {
            return bad("bad " + opt + " " + v);
        }
    }
    // The defaults -1 and "" mark what was not given. Port 0 is a valid wish for a free port,
    // hence the test for a negative one.
    if (o.port < 0 || o.db.empty()) return bad("--port and --db are needed");
    faults.setRate(rate, static_cast<unsigned>(seed));
    return -1;
}

// Returns the listening descriptor, or -1 when the socket, the bind or the listen fails; the
// caller then reports errno.
int listenOn(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Lets a restarted server bind its port again while connections of the previous run are still
    // in TIME_WAIT.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    // Loopback only, so other machines cannot reach the server. Port and address must both be in
    // network byte order.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd, 64) != 0) {
        return -1;
    }
    return fd;
}

// For port 0 the system picks the number at bind, and asking the socket is the way to learn it.
int boundPort(int fd) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

// Runs on a thread of its own and owns fd, which it closes on every path. A request that could not
// be read gets no answer, only the close, and a stalled one is closed after its silence with
// nothing written.
void serve(server::Server& srv, int fd) {
    server::WireRequest request;
    if (server::readRequest(fd, request)) {
        server::Reply reply = srv.handle(request);
        if (reply.stallSeconds > 0) {
            // The fault under test: the client must give up on its own.
            std::this_thread::sleep_for(std::chrono::seconds(reply.stallSeconds));
        } else {
            server::writeResponse(fd, reply.status, reply.body);
        }
    }
    ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    server::Faults faults;
    int status = parseOptions(argc, argv, options, faults);
    // Only -1 means go on: --help returns 0 and must end the program too.
    if (status >= 0) return status;
    server::Ledger ledger;
    std::string error;
    // Opened before the socket, so an unusable file is reported without a port ever being
    // announced.
    if (!ledger.open(options.db, error)) {
        std::fprintf(stderr, "orchard-server: cannot use %s: %s\n", options.db.c_str(),
                     error.c_str());
        return 1;
    }
    int listener = listenOn(options.port);
    if (listener < 0) {
        std::fprintf(stderr, "orchard-server: cannot listen on port %d: %s\n", options.port,
                     std::strerror(errno));
        return 1;
    }
    // Replaces the wished port by the real one before the Server sees the options; with --port 0
    // they would otherwise still say 0.
    options.port = boundPort(listener);
    server::Server srv(options, ledger, faults);
    std::printf("{\"port\":%d}\n", options.port);
    // stdout to a pipe is buffered in blocks, and the loop below does not return to flush it, so a
    // waiting reader would never get the line.
    std::fflush(stdout);
    for (;;) {
        int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0) {
            // A signal may interrupt accept without harm to the listener; any other error ends the
            // server with status 1.
            if (errno == EINTR) continue;
            return 1;
        }
        // std::thread copies its arguments, and a Server holds a mutex and cannot be copied, hence
        // std::ref. Detaching lets the loop accept the next client at once, even while another
        // reply is stalling.
        std::thread(serve, std::ref(srv), fd).detach();
    }
}
