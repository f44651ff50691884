// Start screen.
#include "screens/meta/StartLayer.h"

#include "app/GameGlobals.h"
#include "app/LevelScene1.h"
#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"

bool StartLayer::init() {
    BaseLayer::init();
    loadSoundSwitches();
    auto* bg = eng::Sprite::create("img/start/start_bg.jpg");
    bg->setPosition(g_size_design.width / 2, g_size_design.height / 2);
    addChild(bg);
    setTouchEnabled(true);
    return true;
}

void StartLayer::StartFunc() {
    if (started_) return;
    started_ = true;
    playButtonSound();
    eng::Director::getInstance()->replaceScene(
        eng::TransitionFade::create(0.5f, LevelScene1::create()));
}
