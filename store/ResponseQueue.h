// The server's answers to outbox uploads, on their way from the HTTP layer to the database
// thread (`HttpUtil::pushData` / `getData` use the shared one).
#pragma once

#include <string>

#include "store/WorkQueue.h"

class ResponseQueue : public WorkQueue<std::string> {
public:
    // The queue of the process.
    static ResponseQueue& shared();
};
