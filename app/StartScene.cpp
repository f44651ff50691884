// Start scene.
#include "app/StartScene.h"

#include "app/LevelScene1.h"
#include "app/SceneKeys.h"
#include "engine/base/Log.h"
#include "platform/DeiceInfo.h"
#include "screens/meta/StartLayer.h"

bool StartScene::init() {
    eng::Scene::init();
    DeiceInfo::GetInstance();
    auto* start = StartLayer::create();
    start->setNextScene([] { return LevelScene1::create(); });
    addChild(start);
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
