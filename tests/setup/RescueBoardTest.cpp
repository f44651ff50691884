// Rescue animals on the real board built from level files: their parts, how much ice shows
// over them, the wake-up when the last block breaks and the goal three seconds later.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/ShoujiType.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/RescueSprite.h"
#include "tests/setup/LevelBoardFixture.h"

namespace {
// Records when each goal unit is collected, in seconds of the board's clock.
class RescueBoard : public GameLayer {
public:
    // Notes the goal type and then hands the call to the game's own version, so the play goes on
    // as it would on a plain board.
    bool collectObject(const eng::Vec2& from, const eng::Vec2& to, int type) override {
        collected.push_back(type);
        return GameLayer::collectObject(from, to, type);
    }
    int count(int type) const { return int(std::count(collected.begin(), collected.end(), type)); }
    std::vector<int> collected;
};

class RescueBoardTest : public LevelBoardTest {
protected:
    // Detonates each block of the top three rows once, which takes one layer off, so the double
    // blocks of kElephant need two calls. The null test skips cells that have no tile.
    static void hitAll(GameLayer* board) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                if (MapSprite* tile = board->getObject(r, c)->getMap()) tile->Detonate();
            }
        }
    }
};

// An elephant under nine double blocks, with a free row below.
const TinyLevel kElephant = {{"- - -", "- - -", "- - -", "- - -"},
                             {{"one", "333 333 333 111"}, {"rescue", "DDD DDD DDD 000"}}};
}  // namespace

TEST_F(RescueBoardTest, AnElephantShowsTheIceOverItAndCountsThreeSecondsAfterWaking) {
    auto* board = build<RescueBoard>(kElephant);
    RescueSprite* anchor = board->getObject(0, 0)->getRescue();
    ASSERT_NE(anchor, nullptr);
    EXPECT_FALSE(anchor->isPart());
    // The animal covers three by three cells: the anchor at (0, 0) and eight parts that point to
    // it.
    EXPECT_EQ(anchor->partCount(), 8);
    EXPECT_EQ(board->getObject(2, 2)->getRescue()->getAnchor(), anchor);
    EXPECT_EQ(board->getObject(1, 0)->getRescue()->getAnchor(), anchor) << "reading order";
    EXPECT_EQ(anchor->getRescueOpacity(), RescueSprite::kOpacityDeep);
    hitAll(board);
    EXPECT_EQ(anchor->getRescueOpacity(), RescueSprite::kOpacityThin);
    EXPECT_FALSE(anchor->isAwake());
    hitAll(board);
    EXPECT_TRUE(anchor->isAwake());
    EXPECT_EQ(board->count(ShoujiType::kBlock), 0) << "no block goal on a rescue level";
    // 2.9 s and then 0.2 s stand on both sides of the three-second wait: no goal yet at 2.9,
    // exactly one at 3.1.
    eng::HeadlessRunner::seconds(2.9);
    EXPECT_FALSE(board->isIdle()) << "the wake-up is counted";
    EXPECT_EQ(board->count(ShoujiType::kElephant), 0);
    eng::HeadlessRunner::seconds(0.2);
    EXPECT_EQ(board->count(ShoujiType::kElephant), 1);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(board->getObject(r, c)->getRescue(), nullptr);
    }
}

TEST_F(RescueBoardTest, OneFreeCellShowsTheWholeAnimal) {
    GameLayer* board = build({{"- -", "- -"}, {{"one", "33 31"}, {"rescue", "BB 00"}}});
    // Takes (0, 1) from a double block to a single one while (0, 0) stays double. The animal
    // already shows as under thin ice, so its least covered cell decides. On the second board (0,
    // 1) is free from the start and the animal shows as open, although (0, 0) is still double.
    board->getObject(0, 1)->getMap()->Detonate();
    EXPECT_EQ(board->getObject(0, 0)->getRescue()->getRescueOpacity(), RescueSprite::kOpacityThin);
    GameLayer* open = build({{"- -", "- -"}, {{"one", "31 11"}, {"rescue", "BB 00"}}}, 101);
    EXPECT_EQ(open->getObject(0, 0)->getRescue()->getRescueOpacity(), RescueSprite::kOpacityOpen);
}

TEST_F(RescueBoardTest, AnAnimalWithoutRoomIsNotMade) {
    // This animal takes two cells side by side, written BB in the test above. Here the code stands
    // in one cell alone, so nothing is made, and the flag shared by all cells must say so too.
    GameLayer* board = build({{"- -", "- -"}, {{"one", "22 22"}, {"rescue", "B0 00"}}});
    EXPECT_EQ(board->getObject(0, 0)->getRescue(), nullptr);
    EXPECT_FALSE(GameObject::s_have_rescue_);
}
