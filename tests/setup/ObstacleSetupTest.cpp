// Obstacles as the level set-up builds them: fences of both kinds, and cover codes that name
// no cover.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/textures/Texture2D.h"
#include "level/pieces/MarkSprite.h"
#include "tests/setup/LevelBoardFixture.h"

namespace {

const std::vector<std::string> kThreeByThree = {"- - -", "- - -", "- - -"};

// Every cell's fence sides (1 top, 2 bottom, 4 left, 8 right) and what the fence layer shows.
struct FenceLook {
    std::vector<int> sides;
    std::vector<std::pair<std::string, eng::Vec2>> pictures;
    bool operator==(const FenceLook& o) const { return sides == o.sides && pictures == o.pictures; }
};

FenceLook lookOf(GameLayer* board) {
    FenceLook look;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            int sides = 0;
            for (int side = GameObject::kTop; side <= GameObject::kRight; ++side)
                sides |= board->getObject(r, c)->haveWeilan(side) ? 1 << (side - 1) : 0;
            look.sides.push_back(sides);
        }
    }
    for (eng::Node* child : board->getLayers().background->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        if (sprite && sprite->getTexture())
            look.pictures.push_back({sprite->getTexture()->getName(), sprite->getPosition()});
    }
    return look;
}

using ObstacleSetupTest = LevelBoardTest;

}  // namespace

TEST_F(ObstacleSetupTest, FenceCodesFiveToEightActAndLookAsOneToFour) {
    for (int code = 1; code <= 4; ++code) {
        std::string fences = "000 0" + std::to_string(code) + "0 000";
        // Level records are kept once read, so every board is a level of its own.
        FenceLook first = lookOf(build({kThreeByThree, {{"weilan", fences}}}, 100 + code));
        fences[5] = char('0' + code + 4);
        GameLayer* board = build({kThreeByThree, {{"weilan", fences}}}, 110 + code);
        EXPECT_TRUE(lookOf(board) == first) << "code " << code;
        EXPECT_EQ(board->getObject(1, 1)->getWeilanKind(), 2) << "code " << code;
        // The fence stands between two cells, which both report it.
        EXPECT_EQ(std::count_if(first.sides.begin(), first.sides.end(), [](int s) { return s; }),
                  2);
    }
}

TEST_F(ObstacleSetupTest, CoverCodeOfNoKindIsLoggedAndPlaysAsNone) {
    GameLayer* board = build({kThreeByThree, {{"three", "000 00W 000"}, {"two", "111 111 111"}}});
    const std::vector<std::string>& log = logLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "level 100: cell (1,2): unknown cover code 32"),
              log.end());
    GameObject* cell = board->getObject(1, 2);
    EXPECT_FALSE(cell->haveMark());
    EXPECT_NE(cell->getFruit(), nullptr);
}

// A new attempt takes the covers away with their cells while their breaks still play; the
// breaks end without reaching the cells that are gone.
TEST_F(ObstacleSetupTest, BreaksStillPlayingWhenTheAttemptStartsAgainReachNoCell) {
    GameLayer* board = play({kThreeByThree, {{"three", "160 B00 000"}, {"two", "111 111 111"}}});
    for (int c = 0; c < 2; ++c) board->getObject(0, c)->eliminate(kEffectNone, kEliminateChain);
    board->getObject(1, 0)->eliminate(kEffectNone, kEliminateChain);
    board->Reset();
    EXPECT_TRUE(waitForPlay(board));
    EXPECT_TRUE(settle(board));
    EXPECT_EQ(board->getObject(0, 0)->getMarkType(), kMarkBoxMin);
    EXPECT_EQ(board->getObject(0, 1)->getMarkType(), kMarkWeb1);
}
