// The answer to one request, as the handler on the game thread receives it.
#pragma once

#include <string>

namespace eng {

class HttpResponse {
public:
    // True when the exchange completed with a status from 200 to 299.
    bool succeeded = false;
    // The HTTP status, 0 when no answer came.
    long status = 0;
    std::string body;
    // What went wrong, for the log; empty when the exchange succeeded.
    std::string error;
    std::string url;
    std::string tag;
};

}  // namespace eng
