// Start scene.
#include "app/StartScene.h"

#include "app/LevelScene1.h"
#include "app/SceneKeys.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Transition.h"
#include "platform/DeiceInfo.h"
#include "screens/meta/StartLayer.h"

// Hosts the start layer and gives it a callback that fades to the map scene in half a second. The
// callback is static and set before the layer is created. Scene keys are registered on entering
// and unregistered on leaving, before the children are removed.
bool StartScene::init() {
    eng::Scene::init();
    DeiceInfo::GetInstance();
    StartLayer::openMap_ = [] {
        eng::Director::getInstance()->replaceScene(
            eng::TransitionFade::create(0.5f, LevelScene1::create()));
    };
    if (StartLayer* layer = StartLayer::create()) addChild(layer);
    return true;
}

void StartScene::onEnter() {
    eng::Scene::onEnter();
    eng::log("enter StartScene");
    registerSceneKeys(this);
}

void StartScene::onExit() {
    unregisterSceneKeys(this);
    eng::Scene::onExit();
    removeAllChildren();
}
