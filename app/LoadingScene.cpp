// Loading scene.
#include "app/LoadingScene.h"

#include "app/LevelScene1.h"
#include "app/StartScene.h"
#include "app/base/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/nodes/Transition.h"

// Prepares texts and sound as soon as the scene is entered, then fades to the start scene, or to
// the map with a level already open when directLevel_ is above zero.
int LoadingScene::directLevel_ = 0;

namespace {
// The first change of scene fades longer than the others.
constexpr float kFirstFade = 1.0f;
}  // namespace

void LoadingScene::onEnter() {
    eng::Scene::onEnter();
    eng::log("enter LoadingScene");
    // Loaded before the next scene is created, so that its setup can already read the texts.
    g_string = eng::PropertyList::loadTextDictionary("GameString.xml");
    auto* audio = eng::AudioEngine::getInstance();
    audio->preloadEffect("music/move.mp3");
    audio->setEffectsVolume(1.0f);
    audio->setBackgroundMusicVolume(0.5f);
    eng::Scene* next = StartScene::create();
    if (directLevel_ > 0) {
        auto* map = LevelScene1::create();
        map->playLevel(directLevel_);
        next = map;
    }
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kFirstFade, next));
}
