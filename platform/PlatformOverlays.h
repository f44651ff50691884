// The overlays the bridge shows over the running scene. They are layers of the application frame,
// which sits above this library, so the frame registers them at start-up; an empty hook shows
// nothing.
#pragma once

#include <functional>

struct PlatformOverlays {
    // The busy layer (`LoadingLayer`) on a container the back key cannot close.
    std::function<void()> showLoading;
    // Removes the busy layer when it is showing.
    std::function<void()> leaveLoading;
    // The payment-method choice (`PaySelectLayer`), filled in by the store screens.
    std::function<void()> showPaySelect;
};
