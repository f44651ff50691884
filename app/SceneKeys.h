// Scenes take key events but leave the back and menu keys to the layers that handle them.
#pragma once

#include "engine/base/Director.h"
#include "engine/input/KeyDispatcher.h"

inline void registerSceneKeys(eng::Node* scene) {
    eng::Director::getInstance()->getKeyDispatcher()->addDelegate(scene);
}

inline void unregisterSceneKeys(eng::Node* scene) {
    eng::Director::getInstance()->getKeyDispatcher()->removeDelegate(scene);
}
