// Busy layer.
#include "app/LoadingLayer.h"

#include "app/base/ZhuyanLayer.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Animation.h"

using namespace eng;

// Puts an animated wait sign over the running scene and takes it down again. showLoading wraps the
// layer in a container and adds that to the scene; init starts the looping sprites and a
// one-second timer, whose checkRes calls leaveLoading when the wait has lasted too long.
// m_pInstance points to the layer created last until that layer leaves or is destroyed.
LoadingLayer* LoadingLayer::m_pInstance = nullptr;

namespace {
// The busy layer stays above every dialog of the scene.
constexpr int kLoadingZ = 10000;
// checkRes runs once a second; on the fifth call the layer gives up waiting.
constexpr int kLastCheck = 4;

struct LoopSheet {
    const char* name;
    const char* sheet;
    Size frame;
    int count, columns;
    float delay;
    Vec2 position;
};
const LoopSheet kLoops[] = {
    {"loading_eff", "img/loading.png", {100, 100}, 8, 4, 0.12f, {250, 568}},
    {"loading_text_eff", "img/loading_text.png", {160, 24}, 3, 1, 0.2f, {390, 558}},
};

// Built once per process and kept in the animation cache under its name.
Animation* cachedLoop(const LoopSheet& loop) {
    auto* cache = AnimationCache::getInstance();
    if (Animation* a = cache->animationByName(loop.name)) return a;
    Animation* a =
        Animation::createFromSheet(loop.sheet, loop.frame, loop.count, loop.columns, loop.delay);
    cache->addAnimation(a, loop.name);
    return a;
}
}  // namespace

LoadingLayer* LoadingLayer::showLoading() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // With no scene running nothing is created, so callers have to expect null.
    if (!scene) return nullptr;
    ZhuyanLayer* container = ZhuyanLayer::create();
    container->setCanNBack();
    LoadingLayer* layer = create();
    container->addChild(layer);
    scene->addChild(container, kLoadingZ);
    return layer;
}

bool LoadingLayer::init() {
    BaseLayer::init();
    m_pInstance = this;
    for (const LoopSheet& loop : kLoops) {
        auto* sprite = Sprite::create();
        sprite->setPosition(loop.position);
        sprite->runAction(RepeatForever::create(Animate::create(cachedLoop(loop))));
        addChild(sprite);
    }
    schedule([this](float dt) { checkRes(dt); }, 1.0f, "checkRes");
    return true;
}

LoadingLayer::~LoadingLayer() {
    // A newer layer may have taken the pointer meanwhile, and the end of an older one must not
    // clear it.
    if (m_pInstance == this) m_pInstance = nullptr;
}

void LoadingLayer::checkRes(float) {
    if (checkCount_++ == kLastCheck) leaveLoading();
}

// Expects the direct parent to be the container from showLoading, because the parent is removed
// with everything in it. The removal comes last, as it may destroy this layer.
void LoadingLayer::leaveLoading() {
    if (m_pInstance == this) m_pInstance = nullptr;
    unschedule("checkRes");
    Node* container = getParent();
    if (container) {
        container->removeFromParent();
    } else {
        removeFromParent();
    }
}
