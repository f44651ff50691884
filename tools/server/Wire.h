// Just enough HTTP/1.1 for the game's requests: one request per connection, then close.
#pragma once

#include <string>

namespace server {

struct WireRequest {
    std::string verb;
    std::string target;  // path and query as sent
    std::string cookie;  // the JSESSIONID value of the Cookie header, "" when none
    std::string body;
};

// Reads one request from the socket; false for a broken or oversized one.
bool readRequest(int fd, WireRequest& request);
void writeResponse(int fd, int status, const std::string& body);

}  // namespace server
