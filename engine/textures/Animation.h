// Frame animations: a list of sprite frames shown one after another, and the cache of named
// animations that the game builds once per process.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/textures/SpriteFrame.h"

namespace eng {

class Animation : public Ref {
public:
    // Each frame is shown for `delayPerUnit` seconds; the frames play `loops` times (at least 1).
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned loops = 1);
    // `frameCount` frames of `frameSize` cut from the picture `file`, `columns` to a row, left to
    // right then top to bottom, from the picture's top-left corner. Null for a count, size or
    // column count below 1; a picture too small for the frames is logged and still used.
    static Animation* createFromSheet(const std::string& file, const Size& frameSize,
                                      int frameCount, int columns, float delayPerUnit);

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float d) { delayPerUnit_ = d; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops > 0 ? loops : 1; }
    // Whether the sprite gets back the frame it showed before the animation, once it ends.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool on) { restoreOriginalFrame_ = on; }
    // One loop: frames x delay.
    float getDuration() const { return float(frames_.size()) * delayPerUnit_; }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class AnimationCache {
public:
    static AnimationCache* getInstance();
    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has that name.
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations() { animations_.clear(); }

private:
    std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace eng
