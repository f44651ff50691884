// Back and menu keys, delivered to every registered delegate in registration order.
#pragma once

#include <cstdint>

#include "engine/input/DelegateList.h"

namespace eng {

class KeyDispatcher {
public:
    enum class Key { Back, Menu };

    KeyDispatcher();
    // Changes made during a dispatch take effect after it: a container opened by a back-key
    // press does not receive that same press.
    void addDelegate(Node* delegate);
    void removeDelegate(Node* delegate) { delegates_.remove(delegate); }
    void removeAllDelegates() { delegates_.removeAll(); }
    bool hasDelegate(const Node* delegate) const { return delegates_.has(delegate); }
    void dispatchKey(Key key);
    // Counts the dispatches of the process, so that a listener can tell whether another one
    // already took the key it is hearing.
    static uint64_t dispatchSerial() { return serial_; }

private:
    struct Handler {
        RefPtr<Node> delegate;
        bool removed = false;
    };
    DelegateList<Handler> delegates_;
    static inline uint64_t serial_ = 0;
};

}  // namespace eng
