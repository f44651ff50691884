// Plays a frame animation on a Sprite target: frame k shows from k x delay (in each loop) on.
#pragma once

#include "engine/actions/Action.h"
#include "engine/textures/Animation.h"

namespace eng {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null for a null animation. Its duration is frames x delay x loops.
    static Animate* create(Animation* animation);

    bool init(Animation* animation);
    Animation* getAnimation() const { return animation_.get(); }
    void startWithTarget(Node* target) override;
    // Gives the sprite its original frame back when the animation asks for it.
    void stop() override;
    void advanceTo(double time) override;
    void update(float t) override { advanceTo(double(t) * duration_); }
    // The frames in the opposite order.
    Animate* reverse() const override;

private:
    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;  // the target, when it is a sprite
    RefPtr<SpriteFrame> original_;
    long shown_ = -1;  // index of the frame last shown, over all loops
};

}  // namespace eng
