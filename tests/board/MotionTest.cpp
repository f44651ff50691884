// Falling pieces, destroy bursts, fruit destroys and score stars on the virtual clock.
#include <gtest/gtest.h>

#include "board/BoardSignals.h"
#include "board/FruitSprite.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/textures/Animation.h"
#include "tests/board/BoardFixture.h"

using eng::HeadlessRunner;

namespace {
// Starts motions on single cells, advances the headless runner's clock and checks what each motion
// leaves behind. The timed tests stop just before the expected end to see that the cell is still
// busy, then allow a small margin for the finish. Results are read from the cell, from the child
// counts of the layers and from the landings and refills counted by the board.
class MotionTest : public BoardFixture {};
}  // namespace

TEST_F(MotionTest, NewPieceFallsLandsOnceAndBounces) {
    GameObject* c = cell(4, 4);
    // 750 points above the centre at 750 points per second: one second of fall.
    c->addNewObjectElement(750, 1, c->getPos().y + 750, 3);
    EXPECT_TRUE(c->isMoving());
    EXPECT_FALSE(board->isIdle());
    // Stops 0.05 s short of the one-second fall; the next 0.1 s covers the landing with some
    // margin.
    HeadlessRunner::seconds(0.95);
    EXPECT_EQ(board->landings, 0);
    EXPECT_TRUE(HeadlessRunner::runUntil([&] { return board->isIdle(); }, 0.1));
    EXPECT_EQ(board->landings, 1);
    EXPECT_FALSE(c->isMoving());
    HeadlessRunner::step();
    EXPECT_LT(c->getElement()->getPositionY(), c->getPos().y);  // the bounce dips first
    HeadlessRunner::seconds(0.2);
    EXPECT_EQ(c->getElement()->getPosition(), c->getPos());
    // The bounce must not count as a second landing.
    EXPECT_EQ(board->landings, 1);
}

TEST_F(MotionTest, PieceMovesBetweenCellsModelFirst) {
    GameObject* from = cell(0, 0);
    GameObject* to = cell(1, 0);
    from->AddFruit(2, 1);
    ElementLayer2* piece = from->getElement();
    // The piece changes its owner within this call, before it has moved on screen. The 70 points
    // between the cells take 0.1 s at 700 points per second, so 0.2 s is enough for the landing.
    ASSERT_TRUE(to->addOtherObjectElement(700, from));
    EXPECT_EQ(from->getElement(), nullptr);
    EXPECT_EQ(to->getElement(), piece);
    EXPECT_EQ(piece->getOwner(), to);
    EXPECT_TRUE(HeadlessRunner::runUntil([&] { return board->landings == 1; }, 0.2));

    GameObject* stone = cell(2, 0);
    stone->AddFruit(0, 10);
    // This piece cannot be handed on, and the caller learns it only from the return value.
    EXPECT_FALSE(cell(3, 0)->addOtherObjectElement(700, stone));
}

TEST_F(MotionTest, PieceTakenOnMidFallLeavesNoCounterBehind) {
    GameObject* top = cell(0, 1);
    GameObject* middle = cell(1, 1);
    GameObject* bottom = cell(2, 1);
    top->AddFruit(4, 1);
    ASSERT_TRUE(middle->addOtherObjectElement(700, top));
    HeadlessRunner::step();
    // The piece leaves the middle cell before landing there. That cell must give up its moving
    // state at the hand-over, since no landing of its own will follow to end it, and the whole
    // trip counts as one landing.
    ASSERT_TRUE(bottom->addOtherObjectElement(700, middle));
    EXPECT_FALSE(middle->isMoving());
    EXPECT_TRUE(middle->actionFinish());
    EXPECT_TRUE(HeadlessRunner::runUntil([&] { return board->isIdle(); }, 1.0));
    EXPECT_EQ(board->landings, 1);
}

TEST_F(MotionTest, DestroyBurstHoldsTheCellThenAsksForARefill) {
    // Kinds 1 and 0 each ask for one refill; kind 3 holds the cell just as long but asks for none.
    const struct {
        int kind;
        bool byBomb;
        int refills;
    } cases[] = {{1, false, 1}, {0, true, 1}, {3, false, 0}};
    const eng::Node* effects = board->getLayers().effect;
    for (auto& c : cases) {
        board->refills = 0;
        GameObject* cellHit = cell(5, 5);
        cellHit->setByBomb(c.byBomb);
        cellHit->PlayDestroyEffect(true, c.kind);
        // The bomb mark is used up when the burst starts, so it cannot carry over to a later burst
        // in the same cell.
        EXPECT_FALSE(cellHit->isByBomb());
        EXPECT_EQ(effects->getChildrenCount(), 1u);
        // The burst lasts 7 * 0.05 = 0.35 s: at 0.3 s the cell is still held, and by 0.4 s it must
        // be free.
        HeadlessRunner::seconds(0.3);
        EXPECT_FALSE(cellHit->actionFinish()) << c.kind;
        // 7 frames of 0.05 s.
        EXPECT_TRUE(HeadlessRunner::runUntil([&] { return cellHit->actionFinish(); }, 0.1));
        // The refill and the removal of the effect node may come a step after the cell reports
        // that it has finished.
        HeadlessRunner::step();
        EXPECT_EQ(board->refills, c.refills) << c.kind;
        EXPECT_EQ(effects->getChildrenCount(), 0u);
    }
    auto* cache = eng::AnimationCache::getInstance();
    EXPECT_NE(cache->animationByName("fruit_destroy_effec_by_bomb"), nullptr);
    EXPECT_EQ(cache->animationByName("fruit_destroy_effect")->getFrames().size(), 7u);
}

TEST_F(MotionTest, InvisibleBurstKeepsTheTiming) {
    GameObject* c = cell(3, 3);
    c->PlayDestroyEffect(false, 0);
    // The burst node is still created and only has opacity 0, so the cell waits as long as for a
    // visible one.
    EXPECT_EQ(board->getLayers().effect->getChildren().front()->getOpacity(), 0);
    HeadlessRunner::seconds(0.3);
    EXPECT_FALSE(c->actionFinish());
    EXPECT_TRUE(HeadlessRunner::runUntil([&] { return c->actionFinish(); }, 0.1));
    EXPECT_EQ(board->refills, 1);
}

TEST_F(MotionTest, FruitDestroyAndScoreStarRemoveThemselves) {
    GameObject* c = cell(0, 0);
    auto* fruit = FruitSprite::create(2, 1);
    board->getLayers().piece->addChild(fruit);
    c->PlayFruitDestroyEffect(fruit);
    HeadlessRunner::seconds(0.2);
    // Still on its layer at 0.2 s. Afterwards the test asks the layer and not the fruit, which may
    // be freed once it is removed.
    EXPECT_EQ(fruit->getParent(), board->getLayers().piece);
    HeadlessRunner::seconds(0.2);
    EXPECT_EQ(board->getLayers().piece->getChildrenCount(), 0u);

    // 600 points at 600 points per second.
    c->PlayStarFlyEffect(eng::Vec2(10.7f, 100), eng::Vec2(610.2f, 100));
    eng::Node* star = board->getLayers().effect->getChildren().front();
    EXPECT_EQ(star->getOpacity(), 230);
    // The flight covers about 600 points in one second: the star is there at 0.9 s and gone by
    // 1.05 s.
    HeadlessRunner::seconds(0.9);
    EXPECT_EQ(board->getLayers().effect->getChildrenCount(), 1u);
    HeadlessRunner::seconds(0.15);
    EXPECT_EQ(board->getLayers().effect->getChildrenCount(), 0u);
}

TEST_F(MotionTest, DiscolourFruitChangesColourWhileCounted) {
    GameObject* c = cellWith(7, 2);
    // Colour and global flag change within the call, while the cell stays busy for another 0.45 to
    // 0.55 s.
    c->changeDiscolourFruitColor(4);
    EXPECT_TRUE(g_discolour_fruit_change_);
    EXPECT_EQ(c->getColorValue(), 4);
    EXPECT_FALSE(c->actionFinish());
    HeadlessRunner::seconds(0.45);
    EXPECT_FALSE(c->actionFinish());
    EXPECT_TRUE(HeadlessRunner::runUntil([&] { return c->actionFinish(); }, 0.1));

    // The flag is global, so it has to be cleared before the ordinary piece can show that it
    // leaves it alone.
    clearBoardSignals();
    GameObject* ordinary = cellWith(1, 2);
    ordinary->changeDiscolourFruitColor(4);
    EXPECT_EQ(ordinary->getColorValue(), 2);
    EXPECT_FALSE(g_discolour_fruit_change_);
}

TEST_F(MotionTest, SelectionShowsTheCursorAndAnimationUntilCleared) {
    GameObject* c = cellWith(1, 3);
    ElementLayer2* piece = c->getElement();
    // A piece may have children of its own, so the test compares against this count and not
    // against zero.
    size_t plain = piece->getChildrenCount();
    c->setSelect();
    EXPECT_EQ(piece->getChildrenCount(), plain + 2);  // cursor and selection animation
    c->clearSelect();
    EXPECT_EQ(piece->getChildrenCount(), plain);
    GameObject* bomb = cellWith(1, 3, 3);
    size_t bombPlain = bomb->getElement()->getChildrenCount();
    bomb->setSelect();
    EXPECT_EQ(bomb->getElement()->getChildrenCount(), bombPlain + 1);  // the cursor only
}
