// Level-map scene.
#include "app/LevelScene1.h"

#include "app/SceneKeys.h"
#include "engine/base/Log.h"
#include "screens/meta/LevelLayer1.h"

bool LevelScene1::init() {
    eng::Scene::init();
    addChild(LevelLayer1::create());
    return true;
}

void LevelScene1::onEnter() {
    eng::Scene::onEnter();
    eng::log("enter LevelScene1");
    registerSceneKeys(this);
}

void LevelScene1::onExit() {
    unregisterSceneKeys(this);
    eng::Scene::onExit();
    removeAllChildren();
}
