// The director: running scene and scene changes, the frame loop step, design resolution.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class ActionManager;
class KeyDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class ResolutionPolicy { ExactFit };

class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeyDispatcher* getKeyDispatcher() const { return keyDispatcher_.get(); }

    // The first scene enters at once; later ones (and transitions) replace the running scene at
    // the end of the frame in which they were asked for.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    // While the animation loop is stopped, frames advance nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Screen (frame) size in pixels and the design space every layout is written in.
    void setFrameSize(const Size& s) { frameSize_ = s; }
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy policy);
    const Size& getWinSize() const { return designSize_; }
    // A frame point (top-left origin, pixels) in design points (bottom-left origin).
    Vec2 convertToDesign(const Vec2& framePoint) const;

    // One frame: actions, per-frame updates, interval timers, once-timers, a visit of the
    // running scene, the pending scene change, then the autorelease pool is drained.
    void mainLoop(float dt);
    uint64_t getTotalFrames() const { return frames_; }
    double getTotalTime() const { return totalTime_; }

    void setRenderer(Renderer* r);
    Renderer* getRenderer() const { return renderer_; }

    // Asks the loop to stop after this frame.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    // Ends the running scene and clears every manager, for a fresh start in the same process.
    void reset();

private:
    Director();
    void setNextScene();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeyDispatcher> keyDispatcher_;
    std::unique_ptr<Renderer> nullRenderer_;
    Renderer* renderer_ = nullptr;
    RefPtr<Scene> running_, next_;
    double interval_ = 1.0 / 60;
    bool animating_ = true, ended_ = false;
    Size frameSize_{640, 1136}, designSize_{640, 1136};
    uint64_t frames_ = 0;
    double totalTime_ = 0;
};

}  // namespace eng
