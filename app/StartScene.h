// The start scene: hosts the start and login layer.
#pragma once

#include "engine/nodes/Scene.h"

class StartScene : public eng::Scene {
public:
    static StartScene* create() { return eng::createNode<StartScene>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
