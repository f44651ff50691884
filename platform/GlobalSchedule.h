// The process-wide one-second tick, on a node that belongs to no scene.
#pragma once

#include "engine/nodes/Node.h"

class GlobalSchedule : public eng::Node {
public:
    // Creates the instance, which calls globalUpdate every `interval` seconds after `delay`.
    static void start(float interval, float delay);
    static GlobalSchedule* getInstance() { return instance_; }
    // One tick of the game clock; the power logic comes with the global services.
    void globalUpdate(float dt) {}

private:
    static GlobalSchedule* instance_;
};
