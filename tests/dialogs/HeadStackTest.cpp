// A head stack of the map: few heads five points apart, the player last, a column 70 points
// apart with the names out once opened, and back.
#include <gtest/gtest.h>

#include "social/HeadList.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

class HeadStack : public DialogTest {
protected:
    static std::vector<FriendData> friends(int count) {
        std::vector<FriendData> list;
        for (int id = 1; id <= count; ++id) {
            FriendData f;
            f.userId = id;
            list.push_back(f);
        }
        return list;
    }
    static bool panelOut(HeadList* s, size_t i) {
        eng::ui::Widget* panel = eng::ui::seekWidgetByName(s->headWidget(i), "Image_6");
        return panel && panel->isVisible();
    }
};

TEST_F(HeadStack, AFullLevelShowsTheLowestHeadsAndOpensToAColumn) {
    HeadList::level = -12;  // opens to the left
    HeadList* s = HeadList::create();
    scene()->addChild(s);
    s->fill(friends(5), 3);
    ASSERT_EQ(s->headCount(), 5u);
    EXPECT_EQ(s->stackLevel(), 12);
    EXPECT_EQ(s->userIds(), (std::vector<int32_t>{1, 2, 4, 5, 3}));  // the player last
    EXPECT_TRUE(s->hasSelf());
    // 55, 50, 45 are held at 40 and hidden; 40 and 35 show.
    const float stacked[] = {40, 40, 40, 40, 35};
    const bool shownStacked[] = {false, false, false, true, true};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(s->headWidget(i)->getPositionY(), stacked[i]) << i;
        EXPECT_EQ(s->headWidget(i)->isVisible(), shownStacked[i]) << i;
    }
    s->showList();
    eng::HeadlessRunner::seconds(3);
    EXPECT_TRUE(s->isOpen());
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(s->headWidget(i)->getPositionY(), float(4 - i) * 70) << i;
        EXPECT_TRUE(s->headWidget(i)->isVisible()) << i;
        EXPECT_TRUE(panelOut(s, i)) << i;
    }
    s->hideList();
    eng::HeadlessRunner::seconds(3);
    EXPECT_FALSE(s->isOpen());
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(s->headWidget(i)->getPositionY(), stacked[i]) << i;
        EXPECT_EQ(s->headWidget(i)->isVisible(), shownStacked[i]) << i;
        EXPECT_FALSE(panelOut(s, i)) << i;
    }
    s->hideSelf(true);
    EXPECT_FALSE(s->headWidget(4)->isVisible());
}

}  // namespace
