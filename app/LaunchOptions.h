// Command-line options of the game binary that do not concern the window.
#pragma once

#include <string>
#include <vector>

struct LaunchOptions {
    bool headless = false;
    int level = 0;        // a level to open at once, without the map
    std::string assets;   // asset root
    std::string dataDir;  // writable directory
};

// Reads --headless, --level N, --assets DIR and --data-dir DIR and fills in the defaults; false
// with `error` set for a malformed or unknown option. The window's options are taken out of `args`
// first.
bool parseLaunchOptions(std::vector<std::string>& args, LaunchOptions& out, std::string& error);
// $XDG_DATA_HOME/orchardpop, else ~/.local/share/orchardpop.
std::string defaultDataDir();
