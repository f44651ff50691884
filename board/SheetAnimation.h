// Frame animations of the board, cut from their sheets on first use and kept in the cache.
#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Animation.h"

struct SheetAnimation {
    const char* name;   // name in the animation cache; may hold one %d, like `sheet`
    const char* sheet;  // the picture the frames are cut from
    int frameSize;      // square frames, in points
    int frameCount;
    int columns;  // frames to a row of the sheet
    float delay;  // seconds per frame

    // The cached animation for `value` (a fruit colour where the names hold %d), built from
    // its sheet the first time it is asked for.
    eng::Animation* get(int value = 0) const;
    // The animation played once.
    eng::ActionInterval* once(int value = 0) const;
    // The animation played again and again, with `pause` seconds between the rounds.
    eng::Action* forever(int value = 0, float pause = 0) const;
    // A sprite showing the first frame.
    eng::Sprite* sprite(int value = 0) const;
};

// Fills a printf format that holds at most one %d.
std::string formatPath(const char* format, int value);
