// One POST to send: address, body bytes (they may hold 0x00), extra headers, a tag and the
// handler; or, with `saveTo`, one GET into a file.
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
    // A GET whose body goes to "<saveTo>.part", renamed to saveTo once whole and passed by
    // `accept` (given the ".part" path), removed otherwise: a reader never sees half a file.
    std::string saveTo;
    std::function<bool(const std::string& partPath)> accept;
    // Longest body of this request; 0: the client's setting.
    size_t maxBytes = 0;
};

}  // namespace eng
