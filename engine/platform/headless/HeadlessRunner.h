// Drives the director without a window: fixed steps of the animation interval, injected
// touches at design points and keys. Tests, the simulator and --headless runs use it.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace eng {

class Node;

class HeadlessRunner {
public:
    // One frame of the director's animation interval.
    static void step();
    static void frames(int n);
    // Whole frames covering `seconds` (rounded to the nearest frame).
    static void seconds(double s);
    // Steps until `done` holds (checked before each frame); false if `maxSeconds` pass first.
    static bool runUntil(const std::function<bool()>& done, double maxSeconds);

    static void touchBegan(const Vec2& p, int id = 0);
    static void touchMoved(const Vec2& p, int id = 0);
    static void touchEnded(const Vec2& p, int id = 0);
    // Began and ended at one point, without a frame in between.
    static void tap(const Vec2& p);
    static void back();
    static void menu();

    // A node of the running scene (searched depth first) by name, or null.
    static Node* find(const std::string& name);
};

}  // namespace eng
