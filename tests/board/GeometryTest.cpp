// Cell centres, the hit radius and the column tops and walnut exits of a board.
#include <gtest/gtest.h>

#include "board/FruitNode.h"
#include "engine/nodes/Sprite.h"
#include "tests/board/BoardFixture.h"

namespace {
// Checks the static formula for cell centres, the touch test, the column tops and walnut exits
// that initGeometry derives from a map with holes, and the order of the board's layers. The
// expected numbers fit a pitch of 70 points around the centre (320, 603), with y growing upwards.
// Only the column test loads a map of its own through initMap; the others use the static formula
// or the board that the fixture built.
class GeometryTest : public BoardFixture {};

// '.' is a hole, any other character a cell; row 0 on top.
void initMap(GameLayer* board, int cols, const std::vector<std::string>& rows) {
    // Starts all zero, so positions outside the given rows and columns count as holes.
    ChengyuInfo::Grid grid = {};
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) grid[r][c] = rows[r][c] == '.' ? 0 : 1;
    }
    board->initGeometry(int(rows.size()), cols, grid);
}
}  // namespace

TEST_F(GeometryTest, UsedAreaIsCentredOnTheBoard) {
    const struct { int rows, cols; } cases[] = {{9, 9}, {7, 5}, {1, 1}, {6, 8}};
    // For 9 x 9 the means are (40 + 600) / 2 = 320 and (883 + 323) / 2 = 603; smaller areas must
    // keep the same middle.
    for (auto& c : cases) {
        eng::Vec2 first = GameLayer::cellCenter(c.rows, c.cols, 0, 0);
        eng::Vec2 last = GameLayer::cellCenter(c.rows, c.cols, c.rows - 1, c.cols - 1);
        EXPECT_FLOAT_EQ((first.x + last.x) / 2, 320) << c.rows << "x" << c.cols;
        EXPECT_FLOAT_EQ((first.y + last.y) / 2, 603) << c.rows << "x" << c.cols;
    }
    EXPECT_EQ(GameLayer::cellCenter(9, 9, 0, 0), eng::Vec2(40, 883));
    EXPECT_EQ(GameLayer::cellCenter(9, 9, 8, 8), eng::Vec2(600, 323));
}

TEST_F(GeometryTest, TouchesHitWithinHalfAPitchAndNeverOnABorder) {
    EXPECT_EQ(board->getHitRadius(), eng::Size(35, 35));
    // Cell (0, 0) is centred on (40, 883), its right neighbour on x = 110. A touch at x = 75 is
    // exactly 35 from both and hits neither; 74.5 and 75.5 are 34.5 from one of them and hit it.
    const struct {
        eng::Vec2 point;
        bool hit;
        int row, col;
    } cases[] = {
        {{40, 883}, true, 0, 0},    {{74.5f, 883}, true, 0, 0}, {{75, 883}, false, 0, 0},
        {{75.5f, 883}, true, 0, 1}, {{40, 848}, false, 0, 0},   {{40, 847}, true, 1, 0},
        {{600, 323}, true, 8, 8},   {{636, 323}, false, 0, 0},  {{320, 1000}, false, 0, 0},
    };
    for (auto& c : cases) {
        int row = -1, col = -1;
        EXPECT_EQ(board->hitCell(c.point, row, col), c.hit) << c.point.x << "," << c.point.y;
        // On a miss row and col are not compared, so the zeros in those cases mean nothing.
        if (c.hit) {
            EXPECT_EQ(std::make_pair(row, col), std::make_pair(c.row, c.col));
        }
    }
}

TEST_F(GeometryTest, ColumnTopsAndWalnutExits) {
    initMap(board, 4,
            {
                "..x.",
                "x.xx",
                "x.x.",
                "x..x",
                "..x.",
            });
    // Column 1 has only holes and column 4 lies outside the map, so both give -1.
    EXPECT_EQ(std::vector<int>(board->columnTop, board->columnTop + 5),
              (std::vector<int>{1, -1, 0, 1, -1}));
    // One pitch below the lowest cell, whatever holes lie below it.
    EXPECT_EQ(board->walnutExitPos[0], board->cellPos[3][0] + eng::Vec2(0, -70));
    // The hole in row 3 does not matter: the lowest cell of column 2 is in row 4.
    EXPECT_EQ(board->walnutExitPos[2], board->cellPos[4][2] + eng::Vec2(0, -70));
    EXPECT_EQ(board->walnutExitPos[3], board->cellPos[3][3] + eng::Vec2(0, -70));
    // Centres exist for every position, inside the used area or not.
    EXPECT_EQ(board->cellPos[8][8], GameLayer::cellCenter(5, 4, 8, 8));
}

TEST_F(GeometryTest, NineLayersBottomFirstWithClippedTilesPiecesAndCovers) {
    const BoardLayers& layers = board->getLayers();
    std::vector<eng::Node*> expected = {
        layers.background, layers.trans,  layers.rescue,
        layers.tile,       layers.spare,  layers.piece,
        layers.cover,      layers.effect, board->getAnimationLayer()};
    EXPECT_EQ(board->getChildren(), expected);
    EXPECT_EQ(BaseSprite::p_node_animation_, board->getAnimationLayer());
    EXPECT_EQ(layers.tile, board->getTileClip());
    EXPECT_EQ(layers.piece, board->getPieceClip());
    EXPECT_EQ(layers.cover, board->getCoverClip());
    EXPECT_EQ(cell(2, 3)->getParent(), layers.tile);

    FruitNode* clip = board->getPieceClip();
    auto* tile = eng::Sprite::create("img/bg_tile.png");
    clip->pokeHoleAtPoint(tile, board->cellPos[2][3]);
    EXPECT_EQ(tile->getPosition(), board->cellPos[2][3]);
    EXPECT_EQ(clip->getStencil()->getChildrenCount(), 1u);
    // Empties the stencil that pokeHoleAtPoint filled, so the old holes do not stay open.
    clip->clearBg();
    EXPECT_EQ(clip->getStencil()->getChildrenCount(), 0u);
}
