// The first scene: loads the game's texts and sound settings, then hands over to the start scene.
#pragma once

#include "engine/nodes/Scene.h"

class LoadingScene : public eng::Scene {
public:
    static LoadingScene* create() { return eng::createNode<LoadingScene>(); }
    void onEnter() override;

    // A level to open at once instead of the start screen (0: none); set before launching.
    static int directLevel_;
};
