// Input scripts: the timeline a script becomes, its errors, and playback into the dispatchers.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/InputScript.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using Kind = ScriptEvent::Kind;

namespace {
// Checks input scripts in two stages. Parsing turns the text into events bound to frame numbers,
// which are compared as short strings, or into an error that names the line. Playback then runs a
// parsed script frame by frame against a layer that logs what the dispatchers deliver. Times in
// seconds become frames through the interval given here, so 0.5 s is 30 frames.
constexpr double kInterval = 1.0 / 60;

// Every event as "at kind x,y" or "at shot file".
std::vector<std::string> timeline(const InputScript& s) {
    // Indexed by the event's kind, so the names must stay in the order of the enum.
    static const char* names[] = {"began", "moved", "ended", "back", "menu", "shot"};
    std::vector<std::string> out;
    for (const ScriptEvent& e : s.events()) {
        std::string line = std::to_string(e.at) + " " + names[int(e.kind)];
        if (e.kind == Kind::Shot) line += " " + e.file;
        // Relies on the three touch kinds coming first in the enum; only they carry a point worth
        // printing.
        if (e.kind <= Kind::TouchEnded) {
            line += " " + std::to_string(int(e.point.x)) + "," + std::to_string(int(e.point.y));
        }
        out.push_back(line);
    }
    return out;
}

struct Recorder : Layer {
    bool onTouchBegan(Touch* t, Event*) override {
        log.push_back("began " + std::to_string(int(t->getLocation().x)));
        // Claims the touch, so that its moves and its end are delivered here as well.
        return true;
    }
    void onTouchMoved(Touch* t, Event*) override {
        log.push_back("moved " + std::to_string(int(t->getLocation().x)));
    }
    void onTouchEnded(Touch* t, Event*) override {
        log.push_back("ended " + std::to_string(int(t->getLocation().x)));
    }
    void keyBackClicked() override { log.push_back("back"); }
    std::vector<std::string> log;
};
}  // namespace

class InputScriptTest : public EngineFixture {};

TEST_F(InputScriptTest, ScriptBecomesATimelineOfFrames) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(
        InputScript::parse("# a replay\n"
                           "wait 0.5\n"
                           "touch 320 568   # the start button\n"
                           "\n"
                           "swipe 300 600 360 600\n"
                           "frames 2\n"
                           "back\n"
                           "menu\n"
                           "shot after.png\n"
                           "wait 1\n",
                           kInterval, s, error))
        << error;
    // The touch ends on frame 31 and the swipe begins on that same frame. It takes six moves of 10
    // points, frames 32 to 37, and ends with the last. Two idle frames lead to 39, and the two
    // keys take a frame each.
    EXPECT_EQ(timeline(s), (std::vector<std::string>{
                               "30 began 320,568", "31 ended 320,568", "31 began 300,600",
                               "32 moved 310,600", "33 moved 320,600", "34 moved 330,600",
                               "35 moved 340,600", "36 moved 350,600", "37 moved 360,600",
                               "37 ended 360,600", "39 back", "40 menu", "41 shot after.png"}));
    // The shot on frame 41 takes a frame too, so the closing wait runs from 42 for 60 frames, and
    // the length is 102 although the last event is at 41.
    EXPECT_EQ(s.length(), 102);
}

TEST_F(InputScriptTest, BadLinesAreReportedWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait", "line 1: wait needs one number of at least 0"},
        {"touch 1 2\nwait -1", "line 2: wait needs one number of at least 0"},
        {"touch 1", "line 1: touch needs X Y"},
        {"touch 1 2 3", "line 1: touch needs X Y"},
        {"swipe 1 2 3 x", "line 1: swipe needs X1 Y1 X2 Y2"},
        {"back now", "line 1: back takes nothing"},
        {"shot", "line 1: shot needs one file name"},
        {"\n\njump 3", "line 3: unknown command 'jump'"},
        {"wait nan", "line 1: wait needs one number of at least 0"},
    };
    for (auto& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.first, kInterval, s, error)) << c.first;
        EXPECT_EQ(error, c.second);
    }
}

TEST_F(InputScriptTest, PlayerHandsInputToTheDispatchersAtItsFrames) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    auto* rec = createNode<Recorder>();
    rec->setTouchEnabled(true);
    rec->setKeypadEnabled(true);
    scene->addChild(rec);

    InputScript s;
    std::string error;
    ASSERT_TRUE(InputScript::parse("touch 5 5\nshot a.png\nback\nshot b.png\nwait 0.1\n", kInterval,
                                   s, error));
    ScriptPlayer player(s);
    std::vector<std::string> seen;
    long frames = 0;
    // Keeps the order of a real run: the input before a frame, the frame itself, then the shots
    // that show it.
    for (; !player.done(frames); ++frames) {
        player.inputBefore(frames);
        for (auto& e : rec->log) seen.push_back(std::to_string(frames) + " " + e);
        // Emptied on each frame so that an entry is tagged with the frame it arrived on and listed
        // once.
        rec->log.clear();
        // Takes the number of frames finished, which is one more than the index of the current
        // frame.
        for (auto& shot : player.shotsAfter(frames + 1)) {
            seen.push_back("after " + std::to_string(frames) + " " + shot);
        }
    }
    // A shot shows the frame after the input before it; the input after it waits a frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 began 5", "1 ended 5", "after 1 a.png", "2 back",
                                              "after 3 b.png"}));
    // The touch ends on frame 1, shot, key and shot take a frame each up to 4, and 0.1 s adds 6.
    // The player is done only after the closing wait, not at the last event.
    EXPECT_EQ(frames, 10);
}
