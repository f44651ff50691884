// Launch options and default folders.
#include "app/LaunchOptions.h"

#include <cstdlib>
#include <cstring>

namespace {
// The value after the option at the front of `args`; both are taken out.
bool takeValue(std::vector<std::string>& args, std::string& value, std::string& error) {
    // The option itself is args[0], so a value needs a second entry. On failure args is left as it
    // was.
    if (args.size() < 2) {
        error = "missing value after " + args[0];
        return false;
    }
    // Copied before the erase, which moves the later arguments down over these two.
    value = args[1];
    args.erase(args.begin(), args.begin() + 2);
    return true;
}

// The whole-number value after the option at the front of `args`, within [low, high]; false
// with `error` naming what is wanted otherwise.
bool takeNumber(std::vector<std::string>& args, long low, long high, const std::string& what,
                long& out, std::string& error) {
    std::string value;
    if (!takeValue(args, value, error)) return false;
    char* end = nullptr;
    out = std::strtol(value.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" leaves *end at 'x'. An empty
    // value would read as 0 and pass a range that starts there, hence its own test.
    if (value.empty() || *end || out < low || out > high) {
        // The option has already left args, so the message is built from what: level 301 gives
        // "bad level number 301 (1 to 300)".
        error = "bad " + what + " " + value + " (" + std::to_string(low) + " to " +
                std::to_string(high) + ")";
        return false;
    }
    return true;
}
}  // namespace

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset; otherwise the folder would land in the file system's
    // root.
    if (xdg && *xdg) return std::string(xdg) + "/orchardpop/";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/orchardpop/";
}

namespace {
// "ok" or "fail" into `out`.
bool takeOutcome(std::vector<std::string>& args, bool& out, std::string& error) {
    // Copied because takeValue erases args[0], and the message below still needs the option's
    // name.
    std::string option = args[0], value;
    if (!takeValue(args, value, error)) return false;
    if (value != "ok" && value != "fail") {
        error = option + " takes ok or fail, not " + value;
        return false;
    }
    out = value == "ok";
    return true;
}

// Expects args[0] to have passed isDesktopOption, because the last branch takes whatever is left
// as --input.
bool parseDesktopOption(std::vector<std::string>& args, DesktopOptions& out, std::string& error) {
    if (args[0] == "--app-state") {
        if (!takeValue(args, out.appState, error)) return false;
        if (!isAppStateText(out.appState)) {
            error = "bad application state " + out.appState + " (characters 0 and 1 only)";
            return false;
        }
    } else if (args[0] == "--pay") {
        bool ok = true;
        if (!takeOutcome(args, ok, error)) return false;
        out.payOk = ok;
    } else if (args[0] == "--login") {
        if (!takeOutcome(args, out.loginOk, error)) return false;
    } else {
        std::string text;
        if (!takeValue(args, text, error)) return false;
        out.input = text;
    }
    return true;
}

// A scheme, a host and maybe a port, without a path: the requests add their own.
bool isServerBase(const std::string& base) {
    for (const char* scheme : {"http://", "https://"}) {
        size_t n = std::strlen(scheme);
        // A base as long as the scheme alone has no host.
        if (base.compare(0, n, scheme) != 0 || base.size() == n) continue;
        return base.find_first_of("/?# \"", n) == std::string::npos;
    }
    return false;
}

bool isDesktopOption(const std::string& arg) {
    return arg == "--app-state" || arg == "--pay" || arg == "--login" || arg == "--input";
}
}  // namespace

// Works from the front of args: each branch erases what it has read or returns false, so the loop
// ends. Options may come in any order and the last of a repeated one stands. After a failure out
// may be partly filled.
bool parseLaunchOptions(std::vector<std::string>& args, LaunchOptions& out, std::string& error) {
    // Set before the loop, so that --assets and --data-dir can replace them.
    out.assets = ORCHARD_SOURCE_ASSETS;
    out.dataDir = defaultDataDir();
    while (!args.empty()) {
        if (args[0] == "--headless" || args[0] == "--dump-ui") {
            (args[0] == "--headless" ? out.headless : out.dumpUi) = true;
            args.erase(args.begin());
        } else if (args[0] == "--level") {
            long level = 0;
            // takeNumber writes a long while the field is an int; the limit of 300 keeps the
            // conversion exact.
            if (!takeNumber(args, 1, 300, "level number", level, error)) return false;
            out.level = int(level);
        } else if (args[0] == "--seed") {
            if (!takeNumber(args, 0, 0x7fffffffL, "seed", out.seed, error)) return false;
        } else if (args[0] == "--now") {
            if (!takeNumber(args, 1, 0x7fffffffL, "device time", out.now, error)) return false;
        } else if (args[0] == "--assets") {
            if (!takeValue(args, out.assets, error)) return false;
        } else if (args[0] == "--data-dir") {
            if (!takeValue(args, out.dataDir, error)) return false;
        } else if (args[0] == "--java-classpath") {
            if (!takeValue(args, out.javaClasspath, error)) return false;
        } else if (isDesktopOption(args[0])) {
            if (!parseDesktopOption(args, out.desktop, error)) return false;
        } else if (args[0] == "--clipboard") {
            // The field is optional, so an empty text given here still differs from no option at
            // all.
            std::string text;
            if (!takeValue(args, text, error)) return false;
            out.clipboard = text;
        } else if (args[0] == "--server-time") {
            // The range starts at 0, so the field's -1 for "none" cannot be typed in.
            if (!takeNumber(args, 0, 0x7fffffffL, "server time", out.serverTime, error))
                return false;
        } else if (args[0] == "--log") {
            if (!takeValue(args, out.log, error)) return false;
        } else if (args[0] == "--server") {
            if (!takeValue(args, out.server, error)) return false;
            if (!isServerBase(out.server)) {
                error = "--server takes http://host[:port] or https://host[:port]";
                return false;
            }
        } else {
            error = "unknown option " + args[0];
            return false;
        }
    }
    // A headless game has no player to ask: payments go through, text input is cancelled.
    out.desktop.headless = out.headless;
    return true;
}
