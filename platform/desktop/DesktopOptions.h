// How the desktop stand-in of the Java side answers, from the game's command line.
#pragma once

#include <optional>
#include <string>

struct DesktopOptions {
    // Guest login only, network on.
    std::string appState = "1000000100101001000";
    // Answer of a payment without asking: nothing = ask the player (headless: paid).
    std::optional<bool> payOk;
    bool loginOk = true;
    // Text a text input answers with: nothing = ask the player (headless: cancelled).
    std::optional<std::string> input;
    // No player to ask: no dialogs.
    bool headless = false;
};

// An application state is flag characters '0' and '1' only.
bool isAppStateText(const std::string& text);
