// Command-line options of the game binary that do not concern the window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/DesktopOptions.h"

struct LaunchOptions {
    bool headless = false;
    bool dumpUi = false;  // print the widgets of the shown scene when a headless run ends
    int level = 0;        // a level to open at once, without the map
    long seed = -1;       // the boards' random seed; -1 seeds from the clock
    std::string assets;   // asset root
    std::string dataDir;  // writable directory
    // With a class path the game starts a JVM for the Java side; without, the desktop stand-in
    // answers with these options.
    std::string javaClasspath;
    DesktopOptions desktop;
    // Where the log goes: a file, "-" for standard error, or "" for the default (standard error
    // headless, the data folder's log file in a window).
    std::string log;
    // Base address (http(s)://host[:port]) of the game and account server; "" = the build's.
    std::string server;
    // Headless: the device time the virtual clock starts at; 0 = now.
    long now = 0;
    // Text on the clipboard at start (headless: the clipboard the game pastes from).
    std::optional<std::string> clipboard;
    // The server time as if the first good answer had carried it; -1: none.
    long serverTime = -1;
};

// Reads --headless, --dump-ui, --level N, --seed S, --assets DIR, --data-dir DIR, --log FILE|-,
// --server BASE, --now T, --java-classpath CP and the desktop stand-in's --app-state TEXT,
// --pay ok|fail, --login ok|fail, --input TEXT, --clipboard TEXT and --server-time T; fills in
// the defaults (a headless game pays without asking); false with `error` set for a malformed or
// unknown option. The window's options are taken out of `args` first.
bool parseLaunchOptions(std::vector<std::string>& args, LaunchOptions& out, std::string& error);
// $XDG_DATA_HOME/orchardpop, else ~/.local/share/orchardpop.
std::string defaultDataDir();
