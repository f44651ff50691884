// One POST to send: address, body bytes (they may hold 0x00), extra headers, a tag and the handler.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class HttpResponse;

struct HttpRequest {
    std::string url;
    std::string body;
    // Whole header lines such as "Cookie:JSESSIONID=abc;".
    std::vector<std::string> headers;
    std::string tag;
    // Runs on the game thread with the answer.
    std::function<void(const HttpResponse&)> callback;
};

}  // namespace eng
