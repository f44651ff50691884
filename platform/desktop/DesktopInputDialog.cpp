// The desktop text input.
#include "platform/desktop/DesktopInputDialog.h"

#include "engine/input/TextInput.h"
#include "engine/nodes/Label.h"

namespace {
// A typed code or name is short; a longer text is not taken.
constexpr size_t kMaxBytes = 64;

// Drops the last UTF-8 character (its lead byte and continuation bytes).
void dropLastCharacter(std::string& text) {
    while (!text.empty()) {
        unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) return;
    }
}
}  // namespace

void DesktopInputDialog::showInput(Typed typed) {
    auto* dialog = eng::createNode<DesktopInputDialog>();
    dialog->setTexts("Desktop input", "OK", "Cancel");
    dialog->openField();
    // The text is read only on OK, which a live dialog's button or Return sends.
    show(dialog, [dialog, typed](bool ok) { typed(ok, ok ? dialog->text_ : std::string()); });
}

DesktopInputDialog::~DesktopInputDialog() {
    eng::TextInput::getInstance()->close(this);
}

void DesktopInputDialog::openField() {
    field_ = eng::Label::create("", "", 36);
    field_->setPosition(320, 620);
    addChild(field_);
    showText();
    eng::TextInput::Field field;
    field.insert = [this](const std::string& typed) {
        if (text_.size() + typed.size() <= kMaxBytes) text_ += typed;
        showText();
    };
    field.deleteBackward = [this] {
        dropLastCharacter(text_);
        showText();
    };
    field.commit = [this] { answer(true); };
    field.cancel = [this] { answer(false); };
    eng::TextInput::getInstance()->open(this, std::move(field));
}

void DesktopInputDialog::answer(bool ok) {
    eng::TextInput::getInstance()->close(this);
    DesktopDialog::answer(ok);
}

void DesktopInputDialog::showText() {
    field_->setString(text_ + "_");
}
