// Level-map scene.
#include "app/LevelScene1.h"

#include "app/SceneKeys.h"
#include "app/base/ZhuyanLayer.h"
#include "board/GameLayer.h"
#include "engine/base/Log.h"
#include "level/LevelManager.h"
#include "screens/meta/LevelLayer1.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

bool LevelScene1::init() {
    eng::Scene::init();
    addChild(LevelLayer1::create());
    return true;
}

void LevelScene1::playLevel(int level) {
    TUserDefault* prefs = TUserDefault::GetInstance();
    prefs->setIntegerForKey(prefs::kSelectLevel, level);
    if (prefs->getIntegerForKey(prefs::kLevel) < level)
        prefs->setIntegerForKey(prefs::kLevel, level);
    if (!g_levelmanager_) g_levelmanager_ = new LevelManager(GameLayer::kMaxLevel);
    ZhuyanLayer* container = ZhuyanLayer::create();
    container->addChild(GameLayer::create());
    addChild(container);
    container->hideAll();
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
