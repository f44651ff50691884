// Plays parts one after another on their owner's target, for sequences and repeats.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

// Time that overshoots a part carries into the next one, and parts of no duration complete the
// moment their start is reached, so several may complete within one step, in order.
class Timeline {
public:
    static constexpr size_t kForever = SIZE_MAX;

    // The parts are played in order `rounds` times over (kForever: without end).
    void setParts(std::vector<RefPtr<FiniteTimeAction>> parts, size_t rounds);
    const std::vector<RefPtr<FiniteTimeAction>>& getParts() const { return parts_; }
    // Sum of the part durations for one round.
    double roundDuration() const;

    void start(Node* target);
    // Brings the parts to `time` seconds after the start; with `finish` every remaining part is
    // played to its end. Returns early when a part's callback stopped `owner`.
    void advance(const Action& owner, double time, bool finish);
    // Stops the running part, if any.
    void stop();

private:
    // Parts played in all rounds together.
    size_t total() const {
        if (parts_.empty()) return 0;
        return rounds_ == kForever ? kForever : parts_.size() * rounds_;
    }
    FiniteTimeAction* current() const { return parts_[part_].get(); }

    std::vector<RefPtr<FiniteTimeAction>> parts_;
    // The parts played so far over all rounds, and the place of the current one in its round.
    size_t rounds_ = 1, index_ = 0, part_ = 0;
    double partStart_ = 0;
};

}  // namespace eng
