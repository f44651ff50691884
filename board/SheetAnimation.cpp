// Board animations from sheets.
#include "board/SheetAnimation.h"

#include <cstdio>

#include "engine/actions/Actions.h"

// Turns a sheet description into animations, actions and sprites. All of them go through `get`,
// which cuts the sheet once per cache name and afterwards returns the cached animation.
eng::Animation* SheetAnimation::get(int value) const {
    auto* cache = eng::AnimationCache::getInstance();
    // A name without %d gives one key for all values, so a sheet that varies by value needs a name
    // that does too.
    std::string key = formatPath(name, value);
    if (eng::Animation* found = cache->animationByName(key)) return found;
    float size = float(frameSize);
    eng::Animation* made = eng::Animation::createFromSheet(
        formatPath(sheet, value), eng::Size(size, size), frameCount, columns, delay);
    cache->addAnimation(made, key);
    return made;
}

eng::ActionInterval* SheetAnimation::once(int value) const {
    return eng::Animate::create(get(value));
}

eng::Action* SheetAnimation::forever(int value, float pause) const {
    eng::ActionInterval* round = once(value);
    // The pause becomes part of the repeated round, so it also follows the last frame of each one.
    if (pause > 0) round = eng::Sequence::create({round, eng::DelayTime::create(pause)});
    return eng::RepeatForever::create(round);
}

eng::Sprite* SheetAnimation::sprite(int value) const {
    // Needs an animation with at least one frame.
    return eng::Sprite::createWithSpriteFrame(get(value)->getFrames().front().get());
}

std::string formatPath(const char* format, int value) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}
