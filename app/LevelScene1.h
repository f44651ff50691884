// The level-map scene; levels are played inside it, in a modal container over the map.
#pragma once

#include "engine/nodes/Scene.h"

class LevelScene1 : public eng::Scene {
public:
    static LevelScene1* create() { return eng::createNode<LevelScene1>(); }
    bool init() override;
    // Opens the board of `level` in a modal container over the map, which it hides.
    void playLevel(int level);
    void onEnter() override;
    void onExit() override;
};
