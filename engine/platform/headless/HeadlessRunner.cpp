// Headless frame stepping and input injection.
#include "engine/platform/headless/HeadlessRunner.h"

#include <cmath>

#include "engine/base/Director.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"

namespace eng {

// Advances the director by its own animation interval instead of real time, and passes touches and
// keys straight to its dispatchers. Longer runs are built from `step`, so game time moves only by
// whole frames. Injected input is dispatched during the call itself, without waiting for a frame.
void HeadlessRunner::step() {
    Director* d = Director::getInstance();
    d->mainLoop(static_cast<float>(d->getAnimationInterval()));
}

void HeadlessRunner::frames(int n) {
    for (int i = 0; i < n; ++i) step();
}

void HeadlessRunner::seconds(double s) {
    // With an interval of 1/60, 0.25 seconds become 15 frames; less than half an interval runs
    // none.
    frames(static_cast<int>(std::lround(s / Director::getInstance()->getAnimationInterval())));
}

bool HeadlessRunner::runUntil(const std::function<bool()>& done, double maxSeconds) {
    double interval = Director::getInstance()->getAnimationInterval();
    long limit = std::lround(maxSeconds / interval);
    for (long i = 0; i < limit; ++i) {
        if (done()) return true;
        step();
    }
    // The last step may have fulfilled the condition, so it is checked once more; with a limit of
    // 0 frames this is the sole check.
    return done();
}

void HeadlessRunner::touchBegan(const Vec2& p, int id) {
    Director::getInstance()->getTouchDispatcher()->touchBegan(id, p);
}
void HeadlessRunner::touchMoved(const Vec2& p, int id) {
    Director::getInstance()->getTouchDispatcher()->touchMoved(id, p);
}
void HeadlessRunner::touchEnded(const Vec2& p, int id) {
    Director::getInstance()->getTouchDispatcher()->touchEnded(id, p);
}
void HeadlessRunner::tap(const Vec2& p) {
    touchBegan(p);
    touchEnded(p);
}
void HeadlessRunner::back() {
    Director::getInstance()->getKeyDispatcher()->dispatchKey(KeyDispatcher::Key::Back);
}
void HeadlessRunner::menu() {
    Director::getInstance()->getKeyDispatcher()->dispatchKey(KeyDispatcher::Key::Menu);
}

Node* HeadlessRunner::find(const std::string& name) {
    Scene* s = Director::getInstance()->getRunningScene();
    return s ? s->findDescendant(name) : nullptr;
}

}  // namespace eng
