// Animations, sheet cutting and the animation cache.
#include "engine/textures/Animation.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/textures/Texture2D.h"

namespace eng {

// Builds frame animations and keeps them by name. createFromSheet() cuts a picture into a grid of
// frames and passes them to create(), which adds them one by one through addSpriteFrame(), where
// null frames are dropped. A new animation is autoreleased, so whoever needs it for longer must
// hold a reference, as the cache does with its RefPtr entries.
Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned loops) {
    auto* a = new Animation();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delayPerUnit_ = delayPerUnit;
    a->setLoops(loops);
    a->autorelease();
    return a;
}

Animation* Animation::createFromSheet(const std::string& file, const Size& frameSize,
                                      int frameCount, int columns, float delayPerUnit) {
    if (frameCount < 1 || columns < 1 || frameSize.width <= 0 || frameSize.height <= 0) {
        log("animation sheet %s: bad layout of %d frames in %d columns", file.c_str(), frameCount,
            columns);
        return nullptr;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // Rounds up, so that a partly filled last row counts: 10 frames in 4 columns need (10 + 3) / 4
    // = 3 rows.
    int rows = (frameCount + columns - 1) / columns;
    // A single short row needs only the width of its own frames: 3 frames in 8 columns are 3 wide.
    Size need(frameSize.width * std::min(frameCount, columns), frameSize.height * rows);
    Size have = texture->getContentSize();
    if (!texture->isPlaceholder() && (need.width > have.width || need.height > have.height)) {
        log("animation sheet %s is %gx%g, smaller than its frames need (%gx%g)", file.c_str(),
            have.width, have.height, need.width, need.height);
    }
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < frameCount; ++i) {
        // With 4 columns of 32 x 48, frame 5 lies in column 1 of row 1, at (32, 48).
        Rect rect((i % columns) * frameSize.width, (i / columns) * frameSize.height,
                  frameSize.width, frameSize.height);
        frames.push_back(SpriteFrame::create(texture, rect));
    }
    return create(frames, delayPerUnit);
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache instance;
    return &instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A name already in use gets the new animation; null leaves the old one in place.
    if (animation) animations_[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    animations_.erase(name);
}

}  // namespace eng
