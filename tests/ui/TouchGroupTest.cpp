// Touches through a touch group: which touches it claims, button and check box events, and
// the hand-over between a scroll view and the buttons inside it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/nodes/Layer.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"
#include "tests/ui/UiTestSupport.h"

using namespace eng;
using namespace eng::ui;

namespace {
// A layer under the touch group (a higher priority value is served later) that counts the
// touches reaching it.
struct LayerBelow : Layer {
    bool init() override {
        Layer::init();
        setTouchPriority(1);
        setTouchEnabled(true);
        return true;
    }
    // Counts the touches the group has let through; a touch claimed above does not arrive here.
    // This makes the counter the test for whether the group claimed a touch.
    bool onTouchBegan(Touch*, Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

const char* eventName(TouchEventType t) {
    switch (t) {
        case TouchEventType::BEGAN:
            return "BEGAN";
        case TouchEventType::MOVED:
            return "MOVED";
        case TouchEventType::ENDED:
            return "ENDED";
        case TouchEventType::CANCELED:
            return "CANCELED";
    }
    // Keeps the function defined for a value outside the enumerators, and leaves the switch
    // without a default so that a compiler can report an unhandled one.
    return "?";
}

// Records a widget's events as one line, such as "BEGAN MOVED ENDED".
struct EventLog {
    // The listener keeps a pointer to this log, so the log must stay in place and outlive any
    // touch that can still reach the widget.
    void listen(Widget* w) {
        w->addTouchEventListener([this](Widget*, TouchEventType t) {
            // The space goes in front of each event but the first, so the line compares equal
            // without a trailing blank.
            line += line.empty() ? "" : " ";
            line += eventName(t);
        });
    }
    std::string line;
};

// The position is the centre of the picture, so a button at (100, 100) covers 65 to 135 both ways.
// The touch points in the tests are chosen by these edges.
Button* buttonAt(float x, float y) {
    Button* b = Button::create("btn.png", "btn_down.png");  // 70 x 70 placeholders
    b->setPosition(x, y);
    return b;
}

// Lifting the finger at a new place sends no MOVED, so callers repeat the end point as the last
// move when they want the widget to see it.
void drag(const Vec2& from, const std::vector<Vec2>& moves, const Vec2& to) {
    HeadlessRunner::touchBegan(from);
    for (const Vec2& p : moves) HeadlessRunner::touchMoved(p);
    HeadlessRunner::touchEnded(to);
}
}  // namespace

class TouchGroupTest : public UiFixture {
protected:
    // The base class goes first because it provides the scene used here. The scene owns both
    // nodes; the members are plain pointers for the tests.
    void SetUp() override {
        UiFixture::SetUp();
        below = createNode<LayerBelow>();
        scene->addChild(below);
        group = TouchGroup::create();
        scene->addChild(group);
    }
    LayerBelow* below = nullptr;
    TouchGroup* group = nullptr;
};

TEST_F(TouchGroupTest, ClaimsOnlyTouchesThatHitAnEnabledVisibleTouchableWidget) {
    group->addWidget(buttonAt(100, 100));
    // An image is not touchable unless told so, so a touch on it goes through to the layer below.
    ImageView* image = ImageView::create("picture.png");
    image->setPosition(300, 100);
    group->addWidget(image);
    Button* disabled = buttonAt(100, 300);
    disabled->setEnabled(false);
    group->addWidget(disabled);
    Button* hidden = buttonAt(300, 300);
    hidden->setVisible(false);
    group->addWidget(hidden);
    Button* untouchable = buttonAt(500, 300);
    untouchable->setTouchEnabled(false);
    group->addWidget(untouchable);
    Button* squashed = buttonAt(500, 100);  // shrunk to nothing, as at the start of a grow-in
    // Even a touch at its exact centre must miss, since a scale of 0 leaves no area to hit.
    squashed->setScale(0);
    group->addWidget(squashed);
    Panel* clip = Panel::create();
    clip->setSize({50, 50});
    // The clip covers 500 to 550 both ways, so the button at x = 600 is cut off completely and
    // must not take a touch where nothing is drawn.
    clip->setPosition(500, 500);
    clip->setClippingEnabled(true);
    clip->addChild(buttonAt(100, 25));  // drawn at world (600, 525), outside the clip
    group->addWidget(clip);

    // (134, 134) is one point inside the corner of the first button, whose edge is at 135, while
    // (30, 30) lies outside its edge at 65. The other misses are the centres of the widgets that
    // must not claim, and one empty spot.
    struct Case {
        Vec2 at;
        bool claimed;
    } cases[] = {
        {{100, 100}, true},  {{134, 134}, true},  {{400, 400}, false}, {{300, 100}, false},
        {{100, 300}, false}, {{300, 300}, false}, {{500, 300}, false}, {{600, 525}, false},
        {{500, 100}, false}, {{30, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        // The layer is shared by the cases, so its count starts again for each tap.
        below->began = 0;
        HeadlessRunner::tap(c.at);
        EXPECT_EQ(below->began, c.claimed ? 0 : 1);
    }
}

TEST_F(TouchGroupTest, TheTopMostOfOverlappingWidgetsTakesTheTouch) {
    Button* under = buttonAt(100, 100);
    Button* over = buttonAt(120, 100);
    Button* behind = buttonAt(140, 100);
    group->addWidget(under);
    group->addWidget(over);
    // Added last but with z order -1, so it shows that the z order counts before the order of
    // adding; the other two share a z order, and there the later one wins.
    group->getRootWidget()->addChild(behind, -1);
    EventLog u, o, b;
    u.listen(under);
    o.listen(over);
    b.listen(behind);
    // x = 125 lies in all three buttons, which span 65 to 135, 85 to 155 and 105 to 175.
    HeadlessRunner::tap({125, 100});
    EXPECT_EQ(u.line, "");
    EXPECT_EQ(o.line, "BEGAN ENDED");
    EXPECT_EQ(b.line, "");
}

TEST_F(TouchGroupTest, ADisabledWidgetIsNeitherDrawnNorTouchable) {
    Button* button = buttonAt(100, 100);
    // The badge is a child, to show that disabling a widget takes its whole subtree off the
    // screen.
    button->addChild(ImageView::create("badge.png"));
    group->addWidget(button);
    EventLog log;
    log.listen(button);
    draw();
    EXPECT_EQ(renderer.quadsOf("btn.png").size(), 1u);
    EXPECT_EQ(renderer.quadsOf("badge.png").size(), 1u);

    button->setEnabled(false);
    draw();
    EXPECT_TRUE(renderer.quadsOf("btn.png").empty());
    EXPECT_TRUE(renderer.quadsOf("badge.png").empty());
    HeadlessRunner::tap({100, 100});
    EXPECT_EQ(log.line, "");
    // The tap falls through to the layer below instead of being swallowed by the disabled button.
    EXPECT_EQ(below->began, 1);

    button->setEnabled(true);
    HeadlessRunner::tap({100, 100});
    EXPECT_EQ(log.line, "BEGAN ENDED");
}

TEST_F(TouchGroupTest, AButtonEndsOnlyWhenTheTouchLiftsInsideIt) {
    // A touch stays with the button it began on, so MOVED arrives outside it too and the place of
    // lifting decides. (110, 90) is inside 65 to 135, so coming back ends normally. A button
    // disabled while pressed gets CANCELED although the finger lifts on it.
    struct Case {
        const char* what;
        std::vector<Vec2> moves;
        Vec2 end;
        bool disableMidway;
        const char* events;
    } cases[] = {
        {"tap", {}, {100, 100}, false, "BEGAN ENDED"},
        {"slide off", {{200, 100}}, {200, 100}, false, "BEGAN MOVED CANCELED"},
        {"off and back", {{200, 100}, {110, 90}}, {110, 90}, false, "BEGAN MOVED MOVED ENDED"},
        {"disabled while down", {}, {100, 100}, true, "BEGAN CANCELED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's button, whose listener points to a log that no longer
        // exists.
        group->clear();
        Button* button = buttonAt(100, 100);
        group->addWidget(button);
        EventLog log;
        log.listen(button);
        HeadlessRunner::touchBegan({100, 100});
        EXPECT_EQ(button->currentPicture().file(), "btn_down.png");
        for (const Vec2& p : c.moves) HeadlessRunner::touchMoved(p);
        if (c.disableMidway) button->setEnabled(false);
        HeadlessRunner::touchEnded(c.end);
        EXPECT_EQ(log.line, c.events);
        // The pressed picture must go on each way out, cancelled touches included.
        EXPECT_EQ(button->currentPicture().file(), "btn.png");
    }
    // The group keeps a touch it has claimed even if the finger leaves the button or the button is
    // disabled.
    EXPECT_EQ(below->began, 0);
    // A button that is not bright shows its disabled picture, pressed or not, and still works.
    Button* dim = Button::create("btn.png", "btn_down.png", "btn_off.png");
    dim->setPosition(300, 300);
    dim->setBright(false);
    group->addWidget(dim);
    EventLog log;
    log.listen(dim);
    HeadlessRunner::touchBegan({300, 300});
    EXPECT_EQ(dim->currentPicture().file(), "btn_off.png");
    HeadlessRunner::touchEnded({300, 300});
    EXPECT_EQ(log.line, "BEGAN ENDED");
}

TEST_F(TouchGroupTest, ACheckBoxTogglesOnATapInsideOnly) {
    CheckBox* box = CheckBox::create("box.png", "", "tick.png");
    box->setPosition(100, 100);
    group->addWidget(box);
    std::string events;
    box->addEventListenerCheckBox([&](CheckBox*, CheckBoxEventType t) {
        events += t == CheckBoxEventType::SELECTED ? "on " : "off ";
    });
    HeadlessRunner::tap({100, 100});
    // Begins inside and lifts outside, so the state must not change: the tap after it reports
    // "off".
    drag({100, 100}, {{300, 100}}, {300, 100});
    HeadlessRunner::tap({100, 100});
    // Setting the state from code sends no event, which is why the expected text ends with "off";
    // the tick drawn below proves that the state did change.
    box->setSelectedState(true);
    EXPECT_EQ(events, "on off ");
    draw();
    EXPECT_EQ(renderer.quadsOf("tick.png").size(), 1u);
}

TEST_F(TouchGroupTest, ATapReachesAButtonInAScrollViewWhileADragScrollsAndCancelsIt) {
    // The inner container starts at its top (y = 200 - 600), so the row button sits at (200, 200).
    std::string file = writeFile("list.json", R"({
      "type": "Panel", "name": "Panel_root", "width": 640, "height": 1136,
      "children": [{"type": "ScrollView", "name": "ScrollView_1", "x": 100, "y": 100,
                    "width": 200, "height": 200, "innerWidth": 200, "innerHeight": 600,
                    "children": [{"type": "Button", "name": "Button_row", "x": 100, "y": 500,
                                  "normal": "btn.png"}]}]})");
    // The inner container moves by the finger's full way from the start: a rise of 50 takes it
    // from -400 to -350. It stays between -400 and 0, so a rise of 1000 stops at 0 and a drag down
    // stays at -400. A wobble of 10 does not scroll. The move that starts the scrolling still
    // reaches the button as MOVED, followed by CANCELED, and later moves go to the view alone. The
    // view covers 100 to 300 in height, so lifting at 1200 cancels its own touch, while 250 and
    // 110 end it.
    struct Case {
        const char* what;
        std::vector<float> rises;  // finger heights above the start, one per move
        const char* buttonEvents;
        const char* scrollEvents;
        float innerY;
    } cases[] = {
        {"tap", {}, "BEGAN ENDED", "BEGAN ENDED", -400},
        {"wobble of 10 points",
         {5, 10},
         "BEGAN MOVED MOVED ENDED",
         "BEGAN MOVED MOVED ENDED",
         -400},
        {"drag up", {5, 50}, "BEGAN MOVED MOVED CANCELED", "BEGAN MOVED MOVED ENDED", -350},
        {"drag past the end", {50, 1000}, "BEGAN MOVED CANCELED", "BEGAN MOVED MOVED CANCELED", 0},
        {"drag down at the top", {-90}, "BEGAN MOVED CANCELED", "BEGAN MOVED ENDED", -400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        group->clear();
        // Read anew for each case, since a tree used before would keep the place it was scrolled
        // to.
        Widget* root = LayoutReader::widgetFromJsonFile(file);
        ASSERT_NE(root, nullptr);
        group->addWidget(root);
        auto* scroll = seekWidgetByName<ScrollView>(root, "ScrollView_1");
        EventLog button, view;
        button.listen(seekWidgetByName(root, "Button_row"));
        view.listen(scroll);
        std::vector<Vec2> moves;
        for (float rise : c.rises) moves.emplace_back(200, 200 + rise);
        // Without moves the finger lifts where it began, which makes the drag a tap.
        drag({200, 200}, moves, moves.empty() ? Vec2(200, 200) : moves.back());
        EXPECT_EQ(button.line, c.buttonEvents);
        EXPECT_EQ(view.line, c.scrollEvents);
        EXPECT_FLOAT_EQ(scroll->getInnerContainer()->getPositionY(), c.innerY);
        // The drag state must be cleared after a cancelled touch as well as after an ended one.
        EXPECT_FALSE(scroll->isDragging());
    }
    EXPECT_EQ(below->began, 0);
}
