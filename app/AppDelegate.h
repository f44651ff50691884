// The application object: brings the global services up in order, launches the first scene,
// and handles going to the background and coming back.
#pragma once

#include "engine/base/Types.h"

class AppDelegate {
public:
    // Runs when the platform view first reports its size.
    explicit AppDelegate(const eng::Size& frameSize);
    // Shuts the audio engine down; every other service lives until the process ends.
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // The rendering context was lost and the view re-created while the process lives on.
    void applicationGraphicsContextRecreated();
    // Ends the game: the exit dialog and closing the window both come here. Every value is
    // already saved when it changes, so nothing is written on the way out.
    static void exitGame();

private:
    eng::Size frameSize_;
};
