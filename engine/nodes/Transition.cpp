// Transition scenes.
#include "engine/nodes/Transition.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace eng {

// Runs two scenes through a timed change, itself acting as the running scene. `onEnter` blocks
// touches, enters the incoming scene and schedules `tick`, which hands that scene to the director
// once the duration is over. `onExit` then restores touches and lets the outgoing scene go, and
// `cleanup` drops it.
bool TransitionScene::initWithDuration(float duration, Scene* in) {
    Scene::init();
    duration_ = duration;
    in_ = in;
    return in != nullptr;
}

float TransitionScene::getProgress() const {
    return duration_ <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // No touch reaches either scene while they change places.
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
    schedule([this](float dt) { tick(dt); }, 0, "transition");
}

void TransitionScene::tick(float dt) {
    elapsed_ += dt;
    // The epsilon absorbs rounding in the summed steps, which could otherwise cost an extra frame;
    // `finished_` keeps the scene from being replaced twice.
    if (finished_ || elapsed_ + kTimeEpsilon < duration_) return;
    finished_ = true;
    unschedule("transition");
    Director::getInstance()->replaceScene(in_.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
    if (out_) out_->onExit();
    in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (out_) out_->cleanup();
    out_ = nullptr;
    // Cut short (the director was reset): the incoming scene leaves the stage too.
    if (!finished_ && in_->isRunning()) {
        in_->onExit();
        in_->cleanup();
    }
}

void TransitionScene::visit(Renderer& r, const AffineTransform& parentWorld, uint8_t opacity) {
    float p = getProgress();
    // The scenes swap at exactly half way, where TransitionFade's colour is fully opaque and hides
    // the jump.
    Scene* shown = p < 0.5f || !in_ ? out_.get() : in_.get();
    if (shown) shown->visit(r, parentWorld, opacity);
    drawOver(r, p);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new TransitionFade();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->color_ = color;
    t->autorelease();
    return t;
}

void TransitionFade::drawOver(Renderer& r, float progress) {
    // Rises to 1 at half way and falls again: progress 0.25 and 0.75 both give alpha 0.5, stored
    // as 127.
    float alpha = progress < 0.5f ? progress * 2 : (1 - progress) * 2;
    const Size& s = getContentSize();
    SolidCommand cmd;
    cmd.points = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
    cmd.color = Color4B(color_, static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255));
    r.drawSolid(cmd);
}

}  // namespace eng
