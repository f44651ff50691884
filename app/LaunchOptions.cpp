// Launch options and default folders.
#include "app/LaunchOptions.h"

#include <cstdlib>

namespace {
// The value after the option at the front of `args`; both are taken out.
bool takeValue(std::vector<std::string>& args, std::string& value, std::string& error) {
    if (args.size() < 2) {
        error = "missing value after " + args[0];
        return false;
    }
    value = args[1];
    args.erase(args.begin(), args.begin() + 2);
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
    while (!args.empty()) {
        if (args[0] == "--headless") {
            out.headless = true;
            args.erase(args.begin());
        } else if (args[0] == "--level") {
            std::string value;
            if (!takeValue(args, value, error)) return false;
            char* end = nullptr;
            long level = std::strtol(value.c_str(), &end, 10);
            if (*end || level < 1 || level > 300) {
                error = "bad level number " + value;
                return false;
            }
            out.level = int(level);
        } else if (args[0] == "--assets") {
            if (!takeValue(args, out.assets, error)) return false;
        } else if (args[0] == "--data-dir") {
            if (!takeValue(args, out.dataDir, error)) return false;
        } else {
            error = "unknown option " + args[0];
            return false;
        }
    }
    return true;
}
