// Layout files: building the widget tree, finding widgets by name, rejecting faulty files.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "tests/ui/UiTestSupport.h"

using namespace eng;
using namespace eng::ui;

namespace {
// One tree with each kind of widget the tests look up, including two containers with children of
// their own. The name test compares the full set of names, so a widget added here must be added
// there too.
const char* const kDialog = R"({
  "type": "Panel", "name": "Panel_root", "width": 640, "height": 1136,
  "backgroundColor": [0, 0, 0, 100],
  "children": [
    {"type": "Button", "name": "Button_close", "x": 560, "y": 1040, "tag": 7, "zOrder": 3,
     "normal": "btn.png", "text": "OK", "fontSize": 24},
    {"type": "ImageView", "name": "Image_star1", "x": 100, "y": 900, "image": "star.png",
     "visible": false},
    {"type": "LabelAtlas", "name": "AtlasLabel_score", "text": "120", "charMap": "digits.png",
     "itemWidth": 10, "itemHeight": 20, "startChar": "0"},
    {"type": "Label", "name": "Label_name", "text": "Fern", "fontSize": 18, "hAlign": "left",
     "width": 200, "height": 30},
    {"type": "LoadingBar", "name": "ProgressBar", "image": "bar.png", "percent": 40,
     "direction": "right", "enabled": false},
    {"type": "CheckBox", "name": "CheckBox_youxian", "box": "box.png", "cross": "tick.png",
     "selected": true},
    {"type": "ScrollView", "name": "ScrollView_6", "width": 600, "height": 400,
     "innerWidth": 600, "innerHeight": 1694,
     "children": [{"type": "Button", "name": "Button_play", "normal": "play.png"}]},
    {"type": "ListView", "name": "ScrollView_45", "width": 500, "height": 300, "itemMargin": 4,
     "children": [{"type": "Panel", "name": "Panel_row", "width": 500, "height": 90}]}
  ]
})";
}  // namespace

// Adds nothing to the fixture; it groups these tests under their own suite name while they use its
// file and log helpers.
class LayoutReaderTest : public UiFixture {};

TEST_F(LayoutReaderTest, BuildsTheTreeAndFindsWidgetsByName) {
    // The reader takes a file and not a string, so the text is written out first and the returned
    // path is handed on.
    Widget* root = LayoutReader::widgetFromJsonFile(writeFile("dialog.json", kDialog));
    ASSERT_NE(root, nullptr);
    auto* close = seekWidgetByName<Button>(root, "Button_close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getPosition(), Vec2(560, 1040));
    EXPECT_EQ(close->getTag(), 7);
    EXPECT_EQ(close->getZOrder(), 3);
    EXPECT_EQ(close->getTitleText(), "OK");
    // The JSON does not mention touch: a button is touchable by default.
    EXPECT_TRUE(close->isTouchEnabled());
    EXPECT_FALSE(seekWidgetByName<ImageView>(root, "Image_star1")->isVisible());
    // An atlas label is as large as its text: three characters of 10 by 20 make 30 by 20.
    EXPECT_EQ(seekWidgetByName<ui::LabelAtlas>(root, "AtlasLabel_score")->getContentSize(),
              Size(30, 20));
    auto* name = seekWidgetByName<ui::Label>(root, "Label_name");
    // With width and height given, the label takes this box as its size and not that of the drawn
    // text.
    EXPECT_EQ(name->getContentSize(), Size(200, 30));
    EXPECT_EQ(name->getTextHorizontalAlignment(), TextHAlignment::LEFT);
    auto* bar = seekWidgetByName<LoadingBar>(root, "ProgressBar");
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), LoadingBarDirection::RIGHT);
    // A disabled widget is still part of the tree, so the search by name has found it.
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_TRUE(seekWidgetByName<CheckBox>(root, "CheckBox_youxian")->getSelectedState());

    // Children of a scroll view live in its inner container and are found through it.
    auto* scroll = seekWidgetByName<ScrollView>(root, "ScrollView_6");
    // The inner size is independent of the view, which is only 600 by 400.
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(600, 1694));
    Widget* play = seekWidgetByName(root, "Button_play");
    EXPECT_EQ(play->getParent(), scroll->getInnerContainer());
    // Asking the scroll view itself for a child also looks in the inner container, so callers need
    // not know about the extra level.
    EXPECT_EQ(scroll->getChildByName("Button_play"), play);
    auto* list = seekWidgetByName<ListView>(root, "ScrollView_45");
    // Children of a list view in the file become its items, in addition to being found by name.
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItems()[0]->getName(), "Panel_row");

    // A widget of another kind than asked for is not handed out.
    EXPECT_EQ(seekWidgetByName<Button>(root, "Image_star1"), nullptr);
    EXPECT_EQ(seekWidgetByName(root, "Button_missing"), nullptr);
    // The inner container of the scroll view is not in the set, so the names are those of the file
    // and not of helper nodes. A set ignores order and would hide a name given twice.
    std::set<std::string> expected = {"Panel_root",       "Button_close", "Image_star1",
                                      "AtlasLabel_score", "Label_name",   "ProgressBar",
                                      "CheckBox_youxian", "ScrollView_6", "Button_play",
                                      "ScrollView_45",    "Panel_row"};
    EXPECT_EQ(LayoutReader::widgetNames(root), expected);
}

TEST_F(LayoutReaderTest, FaultyLayoutsAreRejectedWithALogNamingFileAndWidget) {
    // Wraps the panel 70 times, which makes 71 levels. Each level is a valid panel in valid JSON,
    // so the depth is the sole reason to reject it.
    std::string deep = R"({"type": "Panel", "name": "p"})";
    for (int i = 0; i < 70; ++i)
        deep = R"({"type": "Panel", "name": "p", "children": [)" + deep + "]}";
    // Each entry has one fault, so the expected text can come from that check alone. The values
    // lie just outside the allowed range where there is one, such as opacity 256 or an item height
    // of 0. A misspelt member is an error too, so "visble" cannot pass unnoticed. In
    // root.children[1] the index counts from 0: the sound panel "q" is child 0 and the button
    // child 1. The nested text is passed as a pointer into deep, which must therefore stay
    // unchanged until the loop ends.
    struct Case {
        const char* json;
        std::string log;
    } cases[] = {
        {R"({"type": "Panel", "name": "a",)", "not valid JSON at offset"},
        {R"([{"type": "Panel", "name": "a"}])", "widget at root: not an object"},
        {R"({"name": "a"})", "widget \"a\" at root: no \"type\" string"},
        {R"({"type": "Slider", "name": "Slider_1"})",
         "widget \"Slider_1\" at root: unknown type \"Slider\""},
        {R"({"type": "Panel"})", "the member \"name\" is missing"},
        {R"({"type": "Panel", "name": "r", "children": [{"type": "Panel", "name": "q"},
            {"type": "Button", "name": "Button_ok", "normal": "b.png", "fontSize": "big"}]})",
         "widget \"Button_ok\" at root.children[1]: member \"fontSize\" must be a number"},
        {R"({"type": "ImageView", "name": "Image_1"})", "the member \"image\" is missing"},
        {R"({"type": "Panel", "name": "r", "visble": false})",
         "unknown member \"visble\" for a Panel"},
        {R"({"type": "Panel", "name": "r", "color": [300, 0, 0]})",
         "member \"color\" must be [r, g, b] with values from 0 to 255"},
        {R"({"type": "Panel", "name": "r", "opacity": 256})",
         "member \"opacity\" must be from 0 to 255"},
        {R"({"type": "Panel", "name": "r", "width": 10})",
         "\"width\" and \"height\" must come together"},
        {R"({"type": "LabelAtlas", "name": "n", "charMap": "d.png", "itemWidth": 10,
             "itemHeight": 0, "startChar": "0"})",
         "member \"itemHeight\" must be at least 1"},
        {R"({"type": "LabelAtlas", "name": "n", "charMap": "d.png", "itemWidth": 10,
             "itemHeight": 10, "startChar": "01"})",
         "member \"startChar\" must be a string of one character"},
        {R"({"type": "Label", "name": "l", "hAlign": "middle"})",
         "member \"hAlign\" must be one of left|center|right"},
        {R"({"type": "Panel", "name": "r", "children": {"type": "Panel"}})",
         "member \"children\" must be an array of widgets"},
        {deep.c_str(), "nested too deeply"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A number in the name ties each log line to its own case.
        std::string file = writeFile("bad" + std::to_string(n++) + ".json", c.json);
        SCOPED_TRACE(c.json);
        // One faulty child rejects the whole tree: the sound panel "q" beside the button is not
        // handed out either.
        EXPECT_EQ(LayoutReader::widgetFromJsonFile(file), nullptr);
        // Stops the test here if nothing was logged, because back() on an empty list is undefined.
        ASSERT_FALSE(logLines().empty());
        const std::string& line = logLines().back();
        // rfind with start 0 can match at the front alone, so this checks that the line begins
        // with the file name.
        EXPECT_EQ(line.rfind("layout " + file + ": ", 0), 0u) << line;
        // The expected text may stand anywhere after the prefix, which leaves room for the
        // widget's name and path.
        EXPECT_NE(line.find(c.log), std::string::npos) << line;
    }
    // No test writes this file, so the reader fails before any parsing and has its own message for
    // it.
    EXPECT_EQ(LayoutReader::widgetFromJsonFile(dataDir() + "none.json"), nullptr);
    EXPECT_TRUE(logged("layout " + dataDir() + "none.json: file not found"));
}
