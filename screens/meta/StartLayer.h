// The start screen: for now a touch anywhere goes on to the level map.
#pragma once

#include <functional>
#include <utility>

#include "app/base/BaseLayer.h"
#include "engine/nodes/Scene.h"

class StartLayer : public BaseLayer {
public:
    static StartLayer* create() { return eng::createNode<StartLayer>(); }
    bool init() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override { StartFunc(); }
    void StartFunc();
    // The scene a touch goes on to (the level map); the application frame, which sits above the
    // screens, hands it in.
    void setNextScene(std::function<eng::Scene*()> next) { nextScene_ = std::move(next); }

private:
    bool started_ = false;
    std::function<eng::Scene*()> nextScene_;
};
