// The start screen: for now a touch anywhere goes on to the level map.
#pragma once

#include "app/BaseLayer.h"

class StartLayer : public BaseLayer {
public:
    static StartLayer* create() { return eng::createNode<StartLayer>(); }
    bool init() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override { StartFunc(); }
    void StartFunc();

private:
    bool started_ = false;
};
