// Mice on the real board: the route, the walk along dug cells, the undoing of the digging, a
// stripe under a mouse, and the way home with a new mouse that waits for a free start.
#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessRunner.h"
#include "level/ShoujiType.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkMouse.h"
#include "tests/elimination/BoardCase.h"

namespace {
// Start '@4', route '@5', home '@6' along row 0.
const Picture kMouseBoard = {"_#29@4 1@5 2@5 3@6", "4 5 1 2", "3 4 5 1"};

class MouseTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
    }
    void buildMice(const Picture& rows) {
        build(rows);
        board->placeCreatureRoutes();
    }
    MarkMouse* mouse() const {
        for (int c = 0; c < board->cols; ++c) {
            if (auto* m = dynamic_cast<MarkMouse*>(at(0, c)->getMark3())) return m;
        }
        return nullptr;
    }
    void dig(const std::vector<int>& cols) {
        for (int c : cols) at(0, c)->eliminate(kEffectNone, kEliminateChain);
        EXPECT_TRUE(settle(3));
    }
    void miceStep() {
        board->objectMarkMouseOperate();
        EXPECT_TRUE(settle(5));
    }
    std::vector<int> tiles() const {
        std::vector<int> out;
        for (int c = 0; c < board->cols; ++c) out.push_back(at(0, c)->getMapType());
        return out;
    }
};

// The cells of row 0 dug before the mice step, where the mouse then stands (-1 home) and the
// tiles left: the digging of the route is undone wherever the mouse does not stand.
struct WalkCase {
    std::vector<int> dug;
    int pos;
    std::vector<int> tiles;
};
const WalkCase kWalks[] = {
    {{}, 0, {4, 5, 5, 6}},     {{2}, 0, {4, 5, 5, 6}},        {{1}, 1, {4, 7, 5, 6}},
    {{1, 2}, 2, {4, 5, 7, 6}}, {{1, 2, 3}, -1, {4, 5, 5, 6}},
};

class MouseWalks : public MouseTest, public ::testing::WithParamInterface<WalkCase> {};
}  // namespace

TEST_P(MouseWalks, AlongTheDugCells) {
    const WalkCase& c = GetParam();
    buildMice(kMouseBoard);
    ASSERT_NE(mouse(), nullptr);
    EXPECT_EQ(mouse()->getLast(), 3);
    dig(c.dug);
    miceStep();
    if (c.pos < 0) {
        EXPECT_EQ(mouse(), nullptr);
        EXPECT_EQ(board->collected.back(), ShoujiType::kMouse);
    } else {
        ASSERT_NE(mouse(), nullptr);
        EXPECT_EQ(mouse()->getPos(), c.pos);
        EXPECT_EQ(mouse()->stateJson(), "{\"pos\":" + std::to_string(c.pos) + ",\"last\":3}");
    }
    EXPECT_EQ(tiles(), c.tiles);
}

INSTANTIATE_TEST_SUITE_P(Digs, MouseWalks, ::testing::ValuesIn(kWalks));

TEST_F(MouseTest, AMouseIsNeverHarmed) {
    buildMice({"_#29@4 1@5 2@6", "1 1 3"});
    at(0, 0)->eliminate(kEffectNone, kEliminateChain);
    at(0, 0)->doZhenSui();
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(picture()[0], "_#29 1 2");
}

// A striped fruit on a dug cell fires when the mouse steps on it; the mouse waits until the
// board has settled, then walks on.
TEST_F(MouseTest, AStripeUnderAMouseFiresAndTheMouseWaits) {
    buildMice(kMouseBoard);
    dig({1, 2});
    at(0, 1)->AddFruit(2, kPieceFruit);
    at(0, 1)->setEffectState(kEffectShu, false);
    board->objectMarkMouseOperate();
    ASSERT_TRUE(eng::HeadlessRunner::runUntil([this] { return mouse()->isKeepGoing(); }, 3));
    EXPECT_EQ(mouse()->getPos(), 1);
    EXPECT_TRUE(settle(5));
    EXPECT_FALSE(mouse()->isKeepGoing());
    EXPECT_EQ(mouse()->getPos(), 2);
    EXPECT_EQ(picture()[1], "4 _ 1 2");  // the stripe's column
}

// With more mice to bring home, a new one enters at the start; a box on the start keeps it
// waiting until the box is gone.
TEST_F(MouseTest, ANewMouseWaitsForACoveredStart) {
    buildMice(kMouseBoard);
    board->record.mouseNum = 2;
    dig({1});
    miceStep();
    at(0, 0)->AddMark3(kMarkBoxMin);
    dig({2, 3});
    miceStep();
    EXPECT_EQ(mouse(), nullptr);
    EXPECT_EQ(board->getNeedMouseNum(), 1);  // the one waiting
    EXPECT_EQ(picture()[0], "_#1 _ _ _");
    miceStep();
    EXPECT_EQ(mouse(), nullptr);
    at(0, 0)->eliminate(kEffectNone, kEliminateChain);
    EXPECT_TRUE(settle(3));
    miceStep();
    ASSERT_NE(mouse(), nullptr);
    EXPECT_EQ(picture()[0], "_#29 _ _ _");
    EXPECT_EQ(mouse()->getPos(), 0);
    EXPECT_EQ(board->getNeedMouseNum(), 1);
}

// The route hint lights the borders of the route's inner cells one after the other; the ends
// of the route have none.
TEST_F(MouseTest, TheRouteHintLightsTheBorders) {
    buildMice(kMouseBoard);
    eng::Node* top = at(0, 1)->getMap()->getChildByTag(101);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(at(0, 1)->getMap()->getChildByTag(103), nullptr);  // its left side is the start
    EXPECT_EQ(at(0, 3)->getMap()->getChildByTag(101), nullptr);
    EXPECT_FALSE(top->isVisible());
    board->CreateMouseRouteTishi(0);
    eng::HeadlessRunner::frames(3);
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(settle(3));
    eng::HeadlessRunner::runUntil([top] { return !top->isVisible(); }, 2);
    EXPECT_FALSE(top->isVisible());
}
