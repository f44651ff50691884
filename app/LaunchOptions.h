// Command-line options of the game binary that do not concern the window.
#pragma once

#include <string>
#include <vector>

struct LaunchOptions {
    bool headless = false;
    long frames = -1;     // -1: until the game ends
    std::string assets;   // asset root
    std::string dataDir;  // writable directory
};

// Takes the options it knows out of `args` (--headless, --frames N, --assets DIR, --data-dir DIR)
// and fills in the defaults; false with `error` set for a malformed option.
bool parseLaunchOptions(std::vector<std::string>& args, LaunchOptions& out, std::string& error);
// $XDG_DATA_HOME/orchardpop, else ~/.local/share/orchardpop.
std::string defaultDataDir();
