// The icons that fly a reward from a dialog to the map's counters, and the count of those still
// in the air, by which a dialog closes itself when its last icon has landed.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Types.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// One icon: points are in the design space of the screen (640 x 1136).
struct IconFlight {
    std::string picture;
    eng::Vec2 start, target;
    std::optional<eng::Vec2> base;   // the curve's base point; the start when not given
    float a = 40, b1 = 40, b2 = 40;  // the bulge of the curve
    float speed = 1000, delay = 0;
    float scale = 1;
    std::optional<float> grow;  // the scale reached in the flight's first 0.3 s
    bool fadeIn = false;        // invisible while it waits, then fades in over 0.2 s
    float fadeOut = 0.2f;       // 0: no fade at the end
};

namespace reward_flight {
// Where the icons land: the map's coin and silver counters, and its menu for props and bottles.
extern const eng::Vec2 kCoins, kSilver, kProps;

// Pictures of the props and bottles as the reward dialogs show them.
std::string propPicture(const char* name);

// Icon i (0 to 8) of a pile of nine at `base` with row step d, and how long it waits.
eng::Vec2 pileStart(int i, const eng::Vec2& base, float d);
float pileDelay(int i);

// The world position of a widget-like node's position (its parent's space).
eng::Vec2 worldOf(const eng::Node* node);

// Adds the icon to `owner` and flies it; `landed` runs (if set) when it is gone. Null when the
// picture cannot be had: nothing flies then.
eng::Sprite* fly(eng::Node* owner, const IconFlight& flight, std::function<void()> landed = {});
// How long the flight itself takes: distance over speed.
float flightSeconds(const IconFlight& flight);
}  // namespace reward_flight

// The icons a dialog still has in the air; each landing counts down, and `whenLanded` runs
// each time the count comes back to 0 (the dialog closes itself then).
class PendingIcons {
public:
    std::function<void()> whenLanded;
    // Flies the icon, counted when it could start.
    void fly(eng::Node* owner, const IconFlight& flight);
    int count() const { return count_; }

private:
    void landed();
    int count_ = 0;
};
