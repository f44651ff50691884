// The desktop's text input: a field that takes the keyboard, OK and Cancel.
#pragma once

#include <string>

#include "platform/desktop/DesktopDialog.h"

namespace eng {
class Label;
}

class DesktopInputDialog : public DesktopDialog {
public:
    using Typed = std::function<void(bool ok, const std::string& text)>;

    // Without a running scene the input is cancelled at once.
    static void showInput(Typed typed);
    ~DesktopInputDialog() override;

    const std::string& text() const { return text_; }

private:
    void openField();
    void answer(bool ok) override;
    void showText();

    std::string text_;
    eng::Label* field_ = nullptr;
};
