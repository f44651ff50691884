// The process-wide one-second tick, on a node that belongs to no scene.
#pragma once

#include "engine/nodes/Node.h"

class GlobalSchedule : public eng::Node {
public:
    // Creates the instance, which calls globalUpdate every `interval` seconds after `delay`.
    static void start(float interval, float delay);
    static GlobalSchedule* getInstance() { return instance_; }
    void globalUpdate(float dt);
    long getTicks() const { return ticks_; }

private:
    static GlobalSchedule* instance_;
    long ticks_ = 0;
};
