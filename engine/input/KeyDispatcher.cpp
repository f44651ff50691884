// Key dispatch in registration order.
#include "engine/input/KeyDispatcher.h"

#include "engine/nodes/Node.h"

namespace eng {

KeyDispatcher::KeyDispatcher()
    : delegates_([](auto& list, auto h) { list.push_back(std::move(h)); }) {}

void KeyDispatcher::addDelegate(Node* delegate) {
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    delegates_.add(std::move(h));
}

void KeyDispatcher::dispatchKey(Key key) {
    // Raised before the list runs, so a delegate that reads dispatchSerial while handling this key
    // already sees the new number.
    ++serial_;
    delegates_.dispatch([key](Handler& h) {
        if (key == Key::Back) h.delegate->keyBackClicked();
        if (key == Key::Menu) h.delegate->keyMenuClicked();
        // False keeps the list going: no delegate can take the key away from the rest.
        return false;
    });
}

}  // namespace eng
