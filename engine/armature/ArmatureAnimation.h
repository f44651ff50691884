// Plays the movements of an armature on the virtual clock and reports their ends.
#pragma once

#include <functional>
#include <string>

#include "engine/armature/ArmatureData.h"

namespace eng {

class Armature;

// START comes on the first frame after play; COMPLETE (a movement played once) and
// LOOP_COMPLETE (each pass of a looping one) on the frame in which the movement's duration
// has passed.
enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };
using MovementEventFunc =
    std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;

class ArmatureAnimation {
public:
    explicit ArmatureAnimation(Armature* owner) : owner_(owner) {}
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // Starts the movement from its beginning. `loop`: -1 as the movement says, 0 once, 1 for
    // ever. An unknown movement is logged and leaves the animation stopped.
    void play(const std::string& movementName, int loop = -1);
    void playByIndex(int index, int loop = -1);
    // Stops where it is, showing the current picture, without an event.
    void stop();
    void pause();
    void resume();

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    const std::string& getCurrentMovementID() const;
    int getMovementCount() const;
    const MovementData* getCurrentMovement() const { return movement_; }
    // The picture of the current movement shown now.
    size_t getCurrentFrameIndex() const;
    double getElapsed() const { return elapsed_; }

    void setMovementEventCallFunc(MovementEventFunc fn) { callback_ = std::move(fn); }

    // The owner's per-frame step while a movement plays.
    void update(float dt);

private:
    // False when the handler started, stopped or dropped something, which ends this step.
    bool fire(MovementEventType type);

    Armature* owner_;
    const MovementData* movement_ = nullptr;  // inside the owner's description
    double elapsed_ = 0;
    bool loop_ = false, playing_ = false, paused_ = false, complete_ = false;
    bool startPending_ = false;
    unsigned generation_ = 0;  // counts plays and stops
    MovementEventFunc callback_;
};

}  // namespace eng
