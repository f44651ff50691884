// The log line of a missing asset, written once: a screen that asks for the same missing
// picture every frame must not flood the log.
#pragma once

#include <string>

namespace eng {

// Logs `line` the first time it is asked for; the line names the asset and its form.
void logMissingOnce(const std::string& line);

}  // namespace eng
