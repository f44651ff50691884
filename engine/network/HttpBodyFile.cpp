// Downloaded bodies put in place whole, so that a reader never sees half a file.
#include "engine/network/HttpBodyFile.h"

#include <cstdio>

#include "engine/base/FileUtils.h"

namespace eng {

void saveBodyFile(const HttpRequest& request, HttpResponse& response) {
    const std::string part = request.saveTo + ".part";
    bool kept = FileUtils::writeFileAtomically(part, response.body);
    kept = kept && (!request.accept || request.accept(part));
    kept = kept && std::rename(part.c_str(), request.saveTo.c_str()) == 0;
    if (!kept) {
        std::remove(part.c_str());
        response.succeeded = false;
        response.error = "not kept as " + request.saveTo;
    }
    response.body.clear();
}

}  // namespace eng
