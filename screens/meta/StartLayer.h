// The start screen: for now a touch anywhere goes on to the level map.
#pragma once

#include <functional>
#include <utility>

#include "app/base/BaseLayer.h"
#include "engine/nodes/Scene.h"

class StartLayer : public BaseLayer {
public:
    // The outcome of an outside login, polled by the start screen: 0 none yet, 1 success,
    // -1 failure (the scheduler sets it through its login slot).
    static int loginRes;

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
