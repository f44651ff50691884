// Launch options and default folders.
#include "app/LaunchOptions.h"

#include <cstdlib>

namespace {
bool takeValue(std::vector<std::string>& args, size_t i, std::string& value, std::string& error) {
    if (i + 1 >= args.size()) {
        error = "missing value after " + args[i];
        return false;
    }
    value = args[i + 1];
    args.erase(args.begin() + i, args.begin() + i + 2);
    return true;
}
}  // namespace

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/orchardpop/";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/orchardpop/";
}

bool parseLaunchOptions(std::vector<std::string>& args, LaunchOptions& out, std::string& error) {
    out.assets = ORCHARD_SOURCE_ASSETS;
    out.dataDir = defaultDataDir();
    for (size_t i = 0; i < args.size();) {
        std::string value;
        if (args[i] == "--headless") {
            out.headless = true;
            args.erase(args.begin() + i);
        } else if (args[i] == "--assets") {
            if (!takeValue(args, i, out.assets, error)) return false;
        } else if (args[i] == "--data-dir") {
            if (!takeValue(args, i, out.dataDir, error)) return false;
        } else if (args[i] == "--frames") {
            if (!takeValue(args, i, value, error)) return false;
            char* end = nullptr;
            out.frames = std::strtol(value.c_str(), &end, 10);
            if (*end || out.frames < 0) {
                error = "bad frame count: " + value;
                return false;
            }
        } else {
            ++i;
        }
    }
    return true;
}
