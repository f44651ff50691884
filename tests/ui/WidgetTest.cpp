// Widget behaviour without touches: scrolling by code, list layout, bars and labels as drawn.
#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"
#include "tests/ui/UiTestSupport.h"

using namespace eng;
using namespace eng::ui;

// Builds widgets in code, hangs those to be drawn on a TouchGroup in the running scene, and
// compares what they report or draw with numbers worked out by hand. Layout tests read positions
// and sizes straight from the widgets. Drawing tests call draw(), which empties the recorder
// before visiting the scene, so counts and quads belong to the latest picture alone. Time passes
// through HeadlessRunner::frames, 60 frames to a second, so timed scrolling gives the same
// positions on each run.
class WidgetTest : public UiFixture {
protected:
    void SetUp() override {
        // The base comes first: it creates the scene that the group is added to.
        UiFixture::SetUp();
        group = TouchGroup::create();
        scene->addChild(group);
    }
    static Panel* panelOf(float w, float h) {
        Panel* p = Panel::create();
        p->setSize({w, h});
        return p;
    }
    TouchGroup* group = nullptr;
};

TEST_F(WidgetTest, ScrollViewJumpsAndScrollsOnTheClock) {
    ScrollView* view = ScrollView::create();
    view->setSize({200, 200});
    view->setInnerContainerSize({200, 600});
    group->addWidget(view);
    auto y = [&] { return view->getInnerContainer()->getPositionY(); };
    // Positions count from the bottom left, so the top of a 600-point container meets the top of a
    // 200-point view at 200 - 600 = -400.
    EXPECT_FLOAT_EQ(y(), -400);  // a new inner container shows its top
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(y(), 0);
    view->jumpToPercentVertical(25);
    // Percent runs from the top: a quarter of the 400-point range is 100, and -400 + 100 = -300.
    EXPECT_FLOAT_EQ(y(), -300);
    // A taller container keeps the distance scrolled from its top.
    view->setInnerContainerSize({200, 800});
    // The top now lies at 200 - 800 = -600, and the 100 points already scrolled make -500.
    EXPECT_FLOAT_EQ(y(), -500);
    view->jumpToTop();

    view->scrollToPercentVertical(100, 1.0f, false);
    HeadlessRunner::frames(30);
    // Half of the one-second scroll from -600 to 0, at constant speed.
    EXPECT_NEAR(y(), -300, 1e-3);
    HeadlessRunner::frames(30);
    EXPECT_FLOAT_EQ(y(), 0);
    HeadlessRunner::frames(5);
    // Frames past the end must not carry the container beyond its target.
    EXPECT_FLOAT_EQ(y(), 0);
    // Attenuated: seven eighths of the way at half time.
    view->scrollToTop(1.0f, true);
    HeadlessRunner::frames(30);
    // The way from 0 to -600 is 600 points, and 7/8 of it is 525. That fits an ease-out of 1 - (1
    // - t)^3 at t = 0.5.
    EXPECT_NEAR(y(), -525, 1e-2);

    ScrollView* row = ScrollView::create();
    row->setDirection(ScrollDirection::HORIZONTAL);
    row->setSize({200, 100});
    row->setInnerContainerSize({600, 50});
    // The height asked for, 50, is raised to the view's 100: an inner container is not smaller
    // than its view.
    EXPECT_EQ(row->getInnerContainerSize(), Size(600, 100));
    row->jumpToRight();
    // Sideways the start is x = 0, so the right end is 200 - 600 = -400 and 25 percent is -100.
    EXPECT_FLOAT_EQ(row->getInnerContainer()->getPositionX(), -400);
    row->jumpToPercentHorizontal(25);
    EXPECT_FLOAT_EQ(row->getInnerContainer()->getPositionX(), -100);
}

TEST_F(WidgetTest, AScrollViewClipsItsContent) {
    ScrollView* view = ScrollView::create();
    view->setSize({200, 200});
    group->addWidget(view);
    draw();
    EXPECT_EQ(renderer.stencils, 1);
    view->setClippingEnabled(false);
    draw();
    EXPECT_EQ(renderer.stencils, 0);
}

TEST_F(WidgetTest, ListViewStacksItemsInOrderWithTheMargin) {
    ListView* list = ListView::create();
    list->setSize({200, 300});
    list->setItemsMargin(10);
    Panel *a = panelOf(200, 100), *b = panelOf(200, 50), *d = panelOf(200, 100);
    ImageView* c = ImageView::create("row.png");  // 70 x 70, anchored at its centre
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    list->pushBackCustomItem(c);
    // 240 points of items fit the 300-point view: they stack from its top.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300));
    // Stacking goes down from 300: a starts at 300 - 100 = 200, b at 200 - 10 - 50 = 140. The
    // picture's bottom is 140 - 10 - 70 = 60, and its centre anchor adds 35 both ways, hence (35,
    // 95).
    EXPECT_EQ(a->getPosition(), Vec2(0, 200));
    EXPECT_EQ(b->getPosition(), Vec2(0, 140));
    EXPECT_EQ(c->getPosition(), Vec2(35, 95));

    list->insertCustomItem(d, 1);
    EXPECT_EQ(list->getItems(), (std::vector<Widget*>{a, d, b, c}));
    EXPECT_EQ(list->getIndex(b), 2);
    // The new item adds 100 and one margin to the 240, and 350 exceeds the view, so the container
    // grows and the whole stack is laid out again from 350.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 350));
    EXPECT_EQ(a->getPosition(), Vec2(0, 250));
    EXPECT_EQ(d->getPosition(), Vec2(0, 140));
    EXPECT_EQ(b->getPosition(), Vec2(0, 80));
    EXPECT_EQ(c->getPosition(), Vec2(35, 35));

    // Takes a from the front, then c from the end. The remaining 160 points fit the view again, so
    // d sits at 300 - 100 = 200.
    list->removeItem(0);
    list->removeLastItem();
    EXPECT_EQ(list->getItems(), (std::vector<Widget*>{d, b}));
    // Removed items must leave the inner container too, not just the item list.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(d->getPosition(), Vec2(0, 200));

    ListView* row = ListView::create();
    row->setDirection(ScrollDirection::HORIZONTAL);
    row->setSize({300, 100});
    row->setItemsMargin(5);
    Panel *e = panelOf(100, 100), *f = panelOf(250, 100);
    row->pushBackCustomItem(e);
    row->pushBackCustomItem(f);
    // 100 + 5 + 250 = 355: the margin goes between items, not after the last, and f starts at 100
    // + 5.
    EXPECT_EQ(row->getInnerContainerSize(), Size(355, 100));
    EXPECT_EQ(f->getPosition(), Vec2(105, 0));
}

TEST_F(WidgetTest, ALoadingBarDrawsThePartItsPercentCovers) {
    std::string picture = writePicture("bar.png", 200, 20);
    struct Case {
        float percent;
        LoadingBarDirection direction;
        // A quarter of 200 is 50 pixels. LEFT keeps the first 50, RIGHT the last 50, which start
        // at 200 - 50 = 150.
        float shownPercent, rectX, width;  // width in texture pixels and in points alike
    } cases[] = {
        {25, LoadingBarDirection::LEFT, 25, 0, 50},
        {25, LoadingBarDirection::RIGHT, 25, 150, 50},
        {100, LoadingBarDirection::LEFT, 100, 0, 200},
        {150, LoadingBarDirection::LEFT, 100, 0, 200},
    };
    // One bar serves all cases, so each also checks that a new percent or direction replaces the
    // previous one.
    LoadingBar* bar = LoadingBar::create(picture);
    group->addWidget(bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        EXPECT_EQ(bar->getPercent(), c.shownPercent);
        draw();
        auto quads = renderer.quadsOf("bar.png");
        // An assertion that ends the test, since quads[0] is read next.
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_FLOAT_EQ(quads[0].rect.origin.x, c.rectX);
        EXPECT_FLOAT_EQ(quads[0].rect.size.width, c.width);
        EXPECT_FLOAT_EQ(quads[0].rect.size.height, 20);
        // The quad is shifted by as much as its rectangle, so the visible part stays where it lies
        // in the full picture.
        EXPECT_FLOAT_EQ(quads[0].offset.x, c.rectX);
        EXPECT_FLOAT_EQ(quads[0].size.width, c.width);
    }
    bar->setPercent(-5);
    draw();
    // A negative percent leaves nothing to draw, not even a quad of zero width.
    EXPECT_TRUE(renderer.quadsOf("bar.png").empty());
}

TEST_F(WidgetTest, AnAtlasLabelDrawsOneCellPerCharacter) {
    // Cells of 10 x 20, five per row: '/' to '3' on the first row, '4' to '8' on the second.
    std::string digits = writePicture("digits.png", 50, 40);
    ui::LabelAtlas* label = ui::LabelAtlas::create("12/7", digits, 10, 20, '/');
    group->addWidget(label);
    EXPECT_EQ(label->getContentSize(), Size(40, 20));
    draw();
    auto quads = renderer.quadsOf("digits.png");
    ASSERT_EQ(quads.size(), 4u);
    // A cell is the character's distance from '/': '1' is 2, '2' is 3 and '/' is 0. '7' is 8,
    // which with five to a row falls in row 1, column 3, at (30, 20).
    Vec2 cells[] = {{20, 0}, {30, 0}, {0, 0}, {30, 20}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(quads[i].rect.origin, cells[i]);
        EXPECT_EQ(quads[i].offset, Vec2(10.0f * i, 0));
        EXPECT_EQ(quads[i].size, Size(10, 20));
    }
    // A character the picture lacks keeps its cell, blank.
    label->setStringValue("1x");
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_TRUE(logged("has no cell for 'x'"));
    draw();
    EXPECT_EQ(renderer.quadsOf("digits.png").size(), 1u);
}

TEST_F(WidgetTest, ATextLabelFitsItsTextOrLaysItOutInItsArea) {
    eng::Label* fit = eng::Label::create("Fern", "", 20);
    EXPECT_NEAR(fit->getContentSize().width, 48, 1e-3);  // 0.6 em a letter, 1.2 em a line
    EXPECT_NEAR(fit->getContentSize().height, 24, 1e-3);
    // The replacement measure makes each letter as wide as the font size, so seven letters at 20
    // give 140 x 20, a size the built-in estimate would not give.
    eng::Label::setTextMeasure([](const std::string& text, const std::string&, float size) {
        return Size(size * text.size(), size);
    });
    fit->setString("Orchard");
    EXPECT_EQ(fit->getContentSize(), Size(140, 20));
    // The measure is static and shared by all labels, so it must be put back or later tests in the
    // process would use it.
    eng::Label::setTextMeasure(nullptr);

    ui::Label* boxed = ui::Label::create("Level 3", "", 24);
    boxed->setTextAreaSize({300, 60});
    boxed->setTextHorizontalAlignment(TextHAlignment::RIGHT);
    boxed->setTextVerticalAlignment(TextVAlignment::BOTTOM);
    boxed->setColor(Color3B(255, 0, 0));
    group->addWidget(boxed);
    draw();
    ASSERT_EQ(renderer.texts.size(), 1u);
    const TextCommand& t = renderer.texts[0];
    EXPECT_EQ(t.text, "Level 3");
    EXPECT_EQ(t.box, Size(300, 60));
    EXPECT_EQ(t.hAlign, 2);
    EXPECT_EQ(t.vAlign, 2);
    // Green tells the red that was set from white, whose green is 255.
    EXPECT_EQ(t.color.g, 0);
}
