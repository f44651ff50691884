// Scene transitions: the incoming scene enters at once; the outgoing one leaves at the end.
#pragma once

#include "engine/nodes/Scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    void setOutScene(Scene* s) { out_ = s; }
    // Progress from 0 to 1 over the duration.
    float getProgress() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity) override;

protected:
    bool initWithDuration(float duration, Scene* in);
    virtual void drawOver(Renderer& r, float progress) {}

private:
    void tick(float dt);

    RefPtr<Scene> in_, out_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
};

// Fades the outgoing scene to a colour over the first half and the incoming one in from it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = {0, 0, 0});

protected:
    void drawOver(Renderer& r, float progress) override;

private:
    Color3B color_;
};

}  // namespace eng
