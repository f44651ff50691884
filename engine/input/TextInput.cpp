// The open text field.
#include "engine/input/TextInput.h"

namespace eng {

namespace {
void run(const std::function<void()>& f) {
    if (f) f();
}
}  // namespace

TextInput* TextInput::getInstance() {
    static TextInput* input = new TextInput();
    return input;
}

void TextInput::open(const void* owner, Field field) {
    owner_ = owner;
    field_ = std::move(field);
}

void TextInput::close(const void* owner) {
    if (owner_ != owner) return;
    owner_ = nullptr;
    field_ = Field();
}

void TextInput::insertText(const std::string& utf8) {
    if (field_.insert) field_.insert(utf8);
}

void TextInput::deleteBackward() {
    run(field_.deleteBackward);
}

// Copies first: committing or cancelling usually closes the field and drops these functions.
void TextInput::commit() {
    std::function<void()> f = field_.commit;
    run(f);
}

void TextInput::cancel() {
    std::function<void()> f = field_.cancel;
    run(f);
}

}  // namespace eng
