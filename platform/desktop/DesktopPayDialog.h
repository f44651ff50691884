// The desktop's stand-in for a payment screen: Pay or Cancel, above every layer of the scene.
#pragma once

#include <functional>

#include "engine/nodes/Layer.h"

class DesktopPayDialog : public eng::LayerColor {
public:
    using Answer = std::function<void(bool paid)>;

    // Shows the dialog on the running scene; without a scene the payment fails at once.
    static void show(Answer answer);
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    void answer(bool paid);
    Answer answer_;
};
