// Director: frame order and scene replacement.
#include "engine/base/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Scheduler.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Transition.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Without a backend nothing is drawn, so the visit only runs the nodes' draw hooks.
class NullRenderer : public Renderer {
public:
    bool drawsCommands() const override { return false; }
};
}  // namespace

Director* Director::getInstance() {
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keyDispatcher_(std::make_unique<KeyDispatcher>()),
      nullRenderer_(std::make_unique<NullRenderer>()),
      renderer_(nullRenderer_.get()) {}

void Director::setRenderer(Renderer* r) {
    // Falls back to the null renderer, so renderer_ is never null and mainLoop can use it
    // unchecked. A renderer passed in is not owned and must stay alive while it is set.
    renderer_ = r ? r : nullRenderer_.get();
}

void Director::setDesignResolutionSize(float w, float h, ResolutionPolicy) {
    designSize_ = {w, h};
}

Vec2 Director::convertToDesign(const Vec2& p) const {
    float sx = frameSize_.width / designSize_.width, sy = frameSize_.height / designSize_.height;
    // With a 320x568 frame and a 640x1136 design both scales are 0.5, so (160, 142) becomes (320,
    // 1136 - 284) = (320, 852). Each axis has its own scale, and y is flipped.
    return {p.x / sx, designSize_.height - p.y / sy};
}

void Director::runWithScene(Scene* scene) {
    if (!scene || running_) return;
    running_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!running_) {
        runWithScene(scene);
        return;
    }
    // Only noted here and carried out by mainLoop after the visit, so the running scene is not
    // torn down while its own update or draw code is on the stack. A second call in one frame
    // replaces the first.
    next_ = scene;
}

void Director::setNextScene() {
    // Keeps the old scene alive through its exit calls and past the assignment to running_, which
    // drops the director's own reference.
    RefPtr<Scene> old = running_;
    bool oldIsTransition = dynamic_cast<TransitionScene*>(old.get()) != nullptr;
    auto* transition = dynamic_cast<TransitionScene*>(next_.get());
    if (transition) {
        // The transition takes over the running scene and ends it when it finishes.
        transition->setOutScene(old.get());
    } else if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    running_ = next_;
    next_ = nullptr;
    // The scene a transition brings in entered the stage when the transition began.
    if (!oldIsTransition) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(float dt) {
    if (!animating_) return;
    actionManager_->update(dt);
    scheduler_->update(dt);
    if (running_) {
        renderer_->beginFrame();
        running_->visit(*renderer_, AffineTransform::identity(), 255);
        renderer_->endFrame();
    }
    if (next_) setNextScene();
    // Drained after the scene change, so objects autoreleased during the frame last until its end.
    AutoreleasePool::instance().clear();
    ++frames_;
    totalTime_ += dt;
}

// The scene exits before the dispatchers and managers are emptied, so its exit code runs while
// they still hold their entries. A pending scene is dropped without being entered. Renderer, sizes
// and frame interval are kept.
void Director::reset() {
    next_ = nullptr;
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
        running_ = nullptr;
    }
    touchDispatcher_->removeAllDelegates();
    touchDispatcher_->setDispatchEvents(true);
    keyDispatcher_->removeAllDelegates();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    AutoreleasePool::instance().clear();
    animating_ = true;
    ended_ = false;
    frames_ = 0;
    totalTime_ = 0;
}

}  // namespace eng
