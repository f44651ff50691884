// Loading scene.
#include "app/LoadingScene.h"

#include "app/GameGlobals.h"
#include "app/StartScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/nodes/Transition.h"

namespace {
// The first change of scene fades longer than the others.
constexpr float kFirstFade = 1.0f;
}  // namespace

void LoadingScene::onEnter() {
    eng::Scene::onEnter();
    eng::log("enter LoadingScene");
    g_string = eng::PropertyList::loadTextDictionary("GameString.xml");
    auto* audio = eng::AudioEngine::getInstance();
    audio->preloadEffect("music/move.mp3");
    audio->setEffectsVolume(1.0f);
    audio->setBackgroundMusicVolume(0.5f);
    eng::Director::getInstance()->replaceScene(
        eng::TransitionFade::create(kFirstFade, StartScene::create()));
}
