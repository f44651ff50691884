// A scene: the root of what the director shows, as large as the design space.
#pragma once

#include "engine/nodes/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create() { return createNode<Scene>(); }
    bool init() override;
};

}  // namespace eng
