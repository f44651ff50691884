// The desktop's stand-ins for the phone's own screens (payment, text input): a title and two
// buttons above every layer of the scene, answering once with the button pressed.
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Layer.h"

class DesktopDialog : public eng::LayerColor {
public:
    using Answer = std::function<void(bool ok)>;

    // Pay or Cancel. Without a running scene the payment fails at once.
    static void showPayment(Answer answer);

    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

protected:
    // Shows `dialog` on the running scene, or answers "no" a frame later without one.
    static void show(DesktopDialog* dialog, Answer answer);
    void setTexts(const std::string& title, const std::string& ok, const std::string& cancel);
    // Removes the dialog after the current dispatch, then answers.
    virtual void answer(bool ok);

private:
    Answer answer_;
};
