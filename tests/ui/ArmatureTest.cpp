// Skeletal animations: movement events on the virtual clock, pictures shown, faulty files.
#include <gtest/gtest.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/ui/UiTestSupport.h"

using namespace eng;

namespace {
const char* eventName(MovementEventType t) {
    switch (t) {
        case MovementEventType::START:
            return "START";
        case MovementEventType::COMPLETE:
            return "COMPLETE";
        case MovementEventType::LOOP_COMPLETE:
            return "LOOP_COMPLETE";
    }
    // Follows the switch instead of a default label, so a compiler can still warn when an
    // enumerator is added and not handled here.
    return "?";
}
}  // namespace

class ArmatureTest : public UiFixture {
protected:
    // Registers an armature "hero": "jump" once in 0.5 s, "idle" looping with two pictures in
    // 0.25 s, and returns one on stage whose events are written to `events` with their frame.
    Armature* hero() {
        // The raw string below is cut at the quotes around each picture, and the names returned
        // here are spliced in between. They go in unescaped, so they must not hold characters that
        // JSON would need escaped.
        std::string a = writePicture("hero_0.png", 40, 60), b = writePicture("hero_1.png", 40, 60);
        std::string file = writeFile("hero.ExportJson", R"({"armature": "hero", "movements": [
            {"name": "jump", "duration": 0.5},
            {"name": "idle", "duration": 0.25, "loop": true, "frames": [")" +
                                                            a + R"(", ")" + b + R"("]}]})");
        EXPECT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(file));
        Armature* armature = Armature::create("hero");
        scene->addChild(armature);
        // The handler writes into the fixture's events, so a test that starts a second run clears
        // that string first. A test may also replace the handler, after which nothing more is
        // recorded here.
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType t, const std::string& id) {
                // The stamp is the director's total frame count, not the time since play, so it
                // equals the frame within the movement only if play was called at frame 0.
                events += id + " " + eventName(t) + " @" +
                          std::to_string(Director::getInstance()->getTotalFrames()) + "; ";
            });
        return armature;
    }
    std::string events;
};

// At 60 frames a second, 0.5 s is 30 steps and 0.25 s is 15. The first step runs as frame 0, so
// the thirtieth carries the stamp 29 and the fifteenth 14. That is why "jump" has not completed
// after 29 steps. A loop argument of -1 keeps the setting of the file, 0 plays once even if the
// file loops, and 1 loops even if it does not: "jump" then reports a loop at 29 and 59.
TEST_F(ArmatureTest, MovementEventsComeExactlyWhenTheDurationHasPassed) {
    struct Case {
        const char* movement;
        int loop, frames;
        const char* events;
    } cases[] = {
        // Frame numbers count from the one in which play was called (frame 0).
        {"jump", -1, 29, "jump START @0; "},
        {"jump", -1, 40, "jump START @0; jump COMPLETE @29; "},
        {"idle", -1, 31, "idle START @0; idle LOOP_COMPLETE @14; idle LOOP_COMPLETE @29; "},
        {"idle", 0, 31, "idle START @0; idle COMPLETE @14; "},
        {"jump", 1, 61, "jump START @0; jump LOOP_COMPLETE @29; jump LOOP_COMPLETE @59; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.movement) + " " + std::to_string(c.frames));
        // Sets the frame count back to 0 so that the expected stamps hold for each case. The reset
        // director needs a new running scene before hero() adds the armature to it.
        Director::getInstance()->reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        events.clear();
        Armature* armature = hero();
        armature->getAnimation()->play(c.movement, c.loop);
        HeadlessRunner::frames(c.frames);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ArmatureTest, PausedTimeDoesNotCountAndAReplayStartsOver) {
    Armature* armature = hero();
    ArmatureAnimation* animation = armature->getAnimation();
    animation->play("jump");
    HeadlessRunner::frames(10);
    animation->pause();
    HeadlessRunner::frames(100);
    animation->resume();
    // 10 steps before the pause and 19 after it make 29, one short of the 30 that "jump" lasts.
    HeadlessRunner::frames(19);
    EXPECT_FALSE(animation->isComplete());
    HeadlessRunner::frames(1);
    EXPECT_TRUE(animation->isComplete());
    // The paused steps still count as frames: 10 + 100 + 20 make 130 steps, so the last one has
    // the stamp 129.
    EXPECT_EQ(events, "jump START @0; jump COMPLETE @129; ");

    // A handler may chain the next movement; it starts over from its beginning.
    events.clear();
    // play is called here while the animation is still reporting COMPLETE, so the code that sends
    // the event must not overwrite the new movement's state afterwards.
    animation->setMovementEventCallFunc([&](Armature* a, MovementEventType t, const std::string&) {
        if (t == MovementEventType::COMPLETE) a->getAnimation()->play("idle");
    });
    animation->play("jump");
    // Exactly the 30 steps of "jump": the last one completes it and starts "idle" from the
    // handler.
    HeadlessRunner::frames(30);
    EXPECT_EQ(animation->getCurrentMovementID(), "idle");
    EXPECT_TRUE(animation->isPlaying());
    // "idle" loops by its file setting and would go on without this stop.
    animation->stop();
    HeadlessRunner::frames(30);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(ArmatureTest, ShowsThePictureOfTheMomentAndRemovingItInAHandlerIsSafe) {
    Armature* armature = hero();
    // The size comes from the pictures and is there before any movement has been played.
    EXPECT_EQ(armature->getContentSize(), Size(40, 60));
    // Movements are numbered from 0 in file order, so 1 is "idle".
    armature->getAnimation()->playByIndex(1);
    HeadlessRunner::frames(8);  // 0.133 s of 0.25: the second picture
    draw();
    // One quad in all: the second picture replaces the first instead of being drawn over it.
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quadsOf("hero_1.png").size(), 1u);

    // Set after START has gone out, so the next event is the loop end on the fifteenth step, 7
    // steps from here. The scene then lets go of the armature while its animation is still calling
    // the handler, and the update must survive that.
    armature->getAnimation()->setMovementEventCallFunc(
        [](Armature* a, MovementEventType, const std::string&) { a->removeFromParent(); });
    HeadlessRunner::frames(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ArmatureTest, UnknownOrFaultyFilesAndMovementsAreLoggedAndLeaveAnEmptyArmature) {
    struct Case {
        const char* json;
        const char* log;
    } cases[] = {
        {R"({"armature": "x", "movements": [{"name": "a", "duration": 0}]})",
         "movement 0 \"a\" needs a \"duration\" above 0"},
        {R"({"armature": "x", "movements": [{"duration": 1}]})", "movement 0 needs a \"name\""},
        {R"({"armature": "x", "movements": [{"name": "a", "duration": 1, "frames": [3]}]})",
         "\"frames\" must be an array of pictures"},
        {R"({"armature": "x", "movements": [{"name": "a", "duration": 1, "loops": true}]})",
         "has unknown member \"loops\""},
        {R"({"armature": "", "movements": []})", "needs an \"armature\" name"},
        {R"({"armature": "x", "movements": [{"name": "a", "duration": 1},
            {"name": "a", "duration": 2}]})",
         "movement \"a\" is given twice"},
        {R"({"armature": "x")", "not valid JSON"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case gets its own file name, so the log line checked below can come from no earlier
        // case.
        std::string file = writeFile("bad" + std::to_string(n++) + ".ExportJson", c.json);
        EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(file));
        EXPECT_TRUE(logged("armature file " + file + ": ")) << logLines().back();
        EXPECT_NE(logLines().back().find(c.log), std::string::npos) << logLines().back();
    }
    EXPECT_FALSE(
        ArmatureDataManager::getInstance()->addArmatureFileInfo("img/armature/none.ExportJson"));
    EXPECT_TRUE(logged("armature file img/armature/none.ExportJson: not found"));

    // An unknown name still yields an armature, an empty one, so callers get a node they can add
    // and play without a null check; the log tells of the mistake.
    Armature* ghost = Armature::create("never_loaded");
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(logged("armature never_loaded is not loaded"));
    scene->addChild(ghost);
    ghost->getAnimation()->play("idle");
    EXPECT_TRUE(logged("armature never_loaded has no movement idle"));
    EXPECT_FALSE(ghost->getAnimation()->isPlaying());

    Armature* known = hero();
    known->getAnimation()->play("fly");
    // "hero" has the movements 0 and 1, so 5 is past the end.
    known->getAnimation()->playByIndex(5);
    EXPECT_TRUE(logged("armature hero has no movement fly"));
    EXPECT_TRUE(logged("armature hero has no movement 5"));
    HeadlessRunner::frames(60);
    draw();
    // A play that finds no movement sends no START either, or the 60 steps would have recorded
    // one.
    EXPECT_EQ(events, "");
}

// A creature hands its own armature a handler holding the creature: removing the creature
// with cleanup lets the handler go, and with it the creature, which no event reaches after.
TEST_F(ArmatureTest, RemovedWithCleanupItLetsGoOfItsHandler) {
    // The reference held here keeps the armature alive between leaving the scene and joining its
    // owner.
    RefPtr<Armature> armature(hero());
    RefPtr<Node> owner(Node::create());
    scene->addChild(owner.get());
    // Without cleanup, since the armature is only moving to another parent and must still work
    // there.
    armature->removeFromParentAndCleanup(false);
    owner->addChild(armature.get());
    // The owner is captured by value, which closes a ring: the owner holds the armature as its
    // child, the armature holds the handler, and the handler holds the owner. Reference counts
    // alone would not free them.
    armature->getAnimation()->setMovementEventCallFunc(
        [owner, this](Armature*, MovementEventType, const std::string& id) { events += id; });
    armature->getAnimation()->play("idle", 1);
    // Taken with the handler in place, so its reference is part of the count; comparing with this
    // value leaves any other holders out of the sum.
    const int held = owner->getReferenceCount();
    owner->removeFromParentAndCleanup(true);
    EXPECT_EQ(owner->getReferenceCount(), held - 2);  // the scene's and the handler's
    HeadlessRunner::frames(20);
    // play sends no event by itself: START goes out with a later step, and by then the handler is
    // gone. The 20 steps would also have covered a loop end at the fifteenth.
    EXPECT_EQ(events, "");
}
