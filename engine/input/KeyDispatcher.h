// Back and menu keys, delivered to every registered delegate in registration order.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class Node;

class KeyDispatcher {
public:
    enum class Key { Back, Menu };

    // Changes made during a dispatch take effect after it: a container opened by a back-key
    // press does not receive that same press.
    void addDelegate(Node* delegate);
    void removeDelegate(Node* delegate);
    void removeAllDelegates();
    bool hasDelegate(const Node* delegate) const;
    void dispatchKey(Key key);

private:
    struct Handler {
        RefPtr<Node> delegate;
        bool removed = false;
    };
    void applyPending();

    std::vector<std::shared_ptr<Handler>> handlers_, toAdd_;
    int dispatching_ = 0;
};

}  // namespace eng
