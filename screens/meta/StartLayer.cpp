// Start screen.
#include "screens/meta/StartLayer.h"

#include "app/base/GameGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Transition.h"

using namespace eng;

int StartLayer::loginRes = 0;

bool StartLayer::init() {
    BaseLayer::init();
    loadSoundSwitches();
    addChild(LayerColor::create(Color4B(46, 125, 50, 255)));
    const float midX = g_size_design.width / 2;
    auto* title = Label::create("Orchard Pop", "", 84);
    title->setPosition(midX, 760);
    title->setColor(Color3B(255, 236, 179));
    addChild(title);
    auto* hint = Label::create("Tap to play", "", 40);
    hint->setPosition(midX, 420);
    hint->runAction(RepeatForever::create(
        Sequence::create({FadeTo::create(0.8f, 90), FadeTo::create(0.8f, 255)})));
    addChild(hint);
    setTouchEnabled(true);
    return true;
}

void StartLayer::StartFunc() {
    if (started_ || !nextScene_) return;
    started_ = true;
    playButtonSound();
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, nextScene_()));
}
