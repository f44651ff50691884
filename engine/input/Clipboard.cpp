// Clipboard.
#include "engine/input/Clipboard.h"

#include <utility>

namespace eng {

Clipboard* Clipboard::getInstance() {
    static Clipboard clipboard;
    return &clipboard;
}

void Clipboard::setBackend(Backend backend) {
    backend_ = std::move(backend);
    // The exchange empties memory_ as it hands the text over, so text held here reaches one
    // backend and a later setBackend does not push it again.
    if (backend_.set && !memory_.empty()) backend_.set(std::exchange(memory_, std::string()));
}

void Clipboard::setText(const std::string& text) {
    if (backend_.set) {
        backend_.set(text);
    } else {
        memory_ = text;
    }
}

}  // namespace eng
