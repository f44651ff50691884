// Touch and key dispatch: priority, claiming, swallowing, changes made during a dispatch.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Director.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Node.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
using Log = std::vector<std::string>;

// Records touch and back-key callbacks as lines of text, so that a test can compare the whole
// order of a dispatch with one list. Delegates write to the fixture's shared log through a plain
// pointer, which must stay valid as long as they can be called. Their answer to a touch's
// beginning is fixed at creation, and optional hooks let a test change the registrations from
// inside a callback. Input comes in through HeadlessRunner and reaches them by way of the
// Director's dispatchers.
struct Delegate : Node {
    static Delegate* create(Log* log, const std::string& n, bool claims) {
        auto* d = createNode<Delegate>();
        d->log = log;
        d->setName(n);
        d->claims = claims;
        return d;
    }
    bool onTouchBegan(Touch*, Event*) override {
        log->push_back(getName() + " began");
        // The hook runs after the line is logged, so whatever it sets off appears later in the
        // log.
        if (onBegan) onBegan();
        // Only a delegate that returns true here gets the moved and ended calls of this touch.
        return claims;
    }
    void onTouchMoved(Touch*, Event*) override { log->push_back(getName() + " moved"); }
    void onTouchEnded(Touch*, Event*) override { log->push_back(getName() + " ended"); }
    void keyBackClicked() override {
        log->push_back(getName() + " back");
        if (onBack) onBack();
    }
    Log* log = nullptr;
    bool claims = false;
    std::function<void()> onBegan, onBack;
};
}  // namespace

class InputDispatchTest : public EngineFixture {
protected:
    TouchDispatcher& touches() { return *Director::getInstance()->getTouchDispatcher(); }
    KeyDispatcher& keys() { return *Director::getInstance()->getKeyDispatcher(); }
    Delegate* add(const std::string& name, int priority, bool swallows, bool claims) {
        Delegate* d = Delegate::create(&log, name, claims);
        touches().addTargetedDelegate(d, priority, swallows);
        return d;
    }
    void gesture() {
        HeadlessRunner::touchBegan({10, 10});
        HeadlessRunner::touchMoved({12, 10});
        HeadlessRunner::touchEnded({12, 10});
    }
    Log log;
};

TEST_F(InputDispatchTest, PriorityThenLatestRegistrationFirst) {
    add("a0", 0, false, false);
    add("b-5", -5, false, false);
    add("c0", 0, false, false);
    HeadlessRunner::touchBegan({1, 1});
    // Lower numbers come first, and among equals the latest added. Nobody claims or swallows, so
    // the touch reaches all three.
    EXPECT_EQ(log, (Log{"b-5 began", "c0 began", "a0 began"}));
}

TEST_F(InputDispatchTest, ClaimingAndSwallowing) {
    struct Case {
        bool swallows, claims;
        // Swallowing counts only together with a claim: in the last row top swallows but does not
        // claim, so low still gets the touch.
        Log expected;
    } cases[] = {
        {true, true, {"top began", "top moved", "top ended"}},
        {false,
         true,
         {"top began", "low began", "top moved", "low moved", "top ended", "low ended"}},
        {true, false, {"top began", "low began", "low moved", "low ended"}},
    };
    for (auto& c : cases) {
        log.clear();
        // The rows share one dispatcher, so the delegates of the row before have to go.
        touches().removeAllDelegates();
        add("low", 10, true, true);
        add("top", 0, c.swallows, c.claims);
        gesture();
        EXPECT_EQ(log, c.expected) << "swallows " << c.swallows << " claims " << c.claims;
    }
}

TEST_F(InputDispatchTest, ChangesDuringATouchDispatchTakeEffectAfterIt) {
    Delegate* top = add("top", 0, false, true);
    // Held by a RefPtr because no dispatcher knows it until the hook runs.
    RefPtr<Delegate> late = Delegate::create(&log, "late", true);
    Delegate* low = add("low", 5, false, true);
    top->onBegan = [&] {
        // Priority -10 would put late ahead of top, yet it must wait for the next touch.
        touches().addTargetedDelegate(late.get(), -10, false);
        touches().removeDelegate(low);
    };
    HeadlessRunner::touchBegan({1, 1});
    EXPECT_EQ(log, (Log{"top began"}));  // low was removed, late not yet there
    log.clear();
    // Without this the second touch would add late again.
    top->onBegan = nullptr;
    HeadlessRunner::touchEnded({1, 1});
    HeadlessRunner::touchBegan({1, 1});
    // Late is registered by the time the first touch ends but never claimed it, so only top hears
    // the end.
    EXPECT_EQ(log, (Log{"top ended", "late began", "top began"}));
}

TEST_F(InputDispatchTest, KeyDelegateAddedByABackPressMissesThatPress) {
    RefPtr<Delegate> first = Delegate::create(&log, "first", false);
    RefPtr<Delegate> opened = Delegate::create(&log, "opened", false);
    first->onBack = [&] { keys().addDelegate(opened.get()); };
    keys().addDelegate(first.get());
    HeadlessRunner::back();
    EXPECT_EQ(log, (Log{"first back"}));
    first->onBack = nullptr;
    HeadlessRunner::back();
    // The log is not cleared between the presses, so the first entry is from the earlier one. Both
    // delegates hear the second press, in the order they were added.
    EXPECT_EQ(log, (Log{"first back", "first back", "opened back"}));
}
