// Where a downloaded body goes: the request's file, whole or not at all.
#pragma once

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace eng {

// Writes the answer's body to "<saveTo>.part", lets `accept` judge it and renames it to
// saveTo; on any refusal the part goes and the answer fails. The body is cleared either way.
void saveBodyFile(const HttpRequest& request, HttpResponse& response);

}  // namespace eng
