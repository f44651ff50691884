// Just enough HTTP/1.1 for the game's requests: one request per connection, then close.
#include "tools/server/Wire.h"

#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace server {

namespace {

// Collects bytes from a socket until the blank line that ends the head, parses the head into the
// request, then reads on until the declared body length has arrived. Body bytes that come in
// together with the head are kept, since both are cut from the same string. An answer goes out as
// one head with its length, followed by the body. The descriptor stays the caller's: nothing here
// closes it, on success or on failure.
constexpr size_t kMaxHead = 64 * 1024;
constexpr size_t kMaxBody = 8 * 1024 * 1024;

// Appends what one recv gives, at most 16384 bytes. An orderly close (0) and an error both return
// false, so a caller still waiting for bytes takes either as a broken request.
bool readSome(int fd, std::string& into) {
    char buf[16384];
    for (;;) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            into.append(buf, static_cast<size_t>(n));
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

// send may take only part of the data, so the loop goes on from the count already sent.
// MSG_NOSIGNAL makes a vanished client an error return here; a SIGPIPE would by default end the
// whole process.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// "a=1; JSESSIONID=X7; b=2" gives "X7"; without a following semicolon the value runs to the end.
std::string sessionFromCookie(const std::string& value) {
    const std::string name = "JSESSIONID=";
    size_t at = value.find(name);
    if (at == std::string::npos) return "";
    size_t start = at + name.size();
    size_t end = value.find(';', start);
    return value.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Reads the header lines; sets the body length, the cookie and whether a 100 answer is awaited.
bool parseHead(const std::string& head, WireRequest& request, size_t& length, bool& expect) {
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    // The target lies between the first and the last space: in "GET /a HTTP/1.1" these are at 3
    // and 6, which leaves the two characters "/a". A line with one space has both at the same
    // place and is refused.
    size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
    if (sp1 == std::string::npos || sp2 == sp1) return false;
    request.verb = first.substr(0, sp1);
    request.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    length = 0;
    expect = false;
    size_t pos = lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string::npos) end = head.size();
        std::string line = head.substr(pos, end - pos);
        pos = end + 2;
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon), value = trim(line.substr(colon + 1));
        if (strcasecmp(name.c_str(), "Content-Length") == 0) {
            char* stop = nullptr;
            unsigned long long v = std::strtoull(value.c_str(), &stop, 10);
            // The whole value must be digits, so "12x" fails at the x. A number too big for the
            // type comes back as its maximum and fails the size limit too, which is tested before
            // the value is narrowed.
            if (value.empty() || *stop != '\0' || v > kMaxBody) return false;
            length = static_cast<size_t>(v);
        } else if (strcasecmp(name.c_str(), "Cookie") == 0) {
            request.cookie = sessionFromCookie(value);
        } else if (strcasecmp(name.c_str(), "Expect") == 0) {
            expect = strcasecmp(value.c_str(), "100-continue") == 0;
        }
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        default:
            return "Internal Server Error";
    }
}

}  // namespace

bool readRequest(int fd, WireRequest& request) {
    std::string data;
    size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHead || !readSome(fd, data)) return false;
    }
    size_t length = 0;
    bool expect = false;
    if (!parseHead(data.substr(0, headEnd), request, length, expect)) return false;
    request.body = data.substr(headEnd + 4);
    // A client that sent Expect may hold its body back until it sees this line, and both sides
    // would then wait for each other. It is left out when the body is already here.
    if (expect && request.body.size() < length && !writeAll(fd, "HTTP/1.1 100 Continue\r\n\r\n")) {
        return false;
    }
    while (request.body.size() < length) {
        if (!readSome(fd, request.body)) return false;
    }
    // Drops bytes beyond the declared length; no second request is read from this connection, so
    // they have no use.
    request.body.resize(length);
    return true;
}

void writeResponse(int fd, int status, const std::string& body) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
                       "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    writeAll(fd, head + body);
}

}  // namespace server
