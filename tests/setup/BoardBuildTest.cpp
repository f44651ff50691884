// The board build: background tiles and fillers by the cells around them, the clipping
// stencils, fence mirrors and walnut exits.
#include "board/FruitNode.h"
#include "engine/textures/Texture2D.h"
#include "tests/setup/LevelBoardFixture.h"

namespace {

// A ring of cells around a hole.
const TinyLevel kRing = {{"- - -", "- . -", "- - -"}, {}};

// What one background sprite shows; the rotation is in degrees, clockwise.
struct Look {
    std::string picture;
    float rotation;
};

// The background sprites at a point, by picture and rotation, skipping the dark backs.
std::vector<Look> looksAt(GameLayer* board, const eng::Vec2& point) {
    std::vector<Look> looks;
    for (eng::Node* child : board->getLayers().background->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        // Positions are compared exactly, so the point has to be the very value the sprite was
        // placed at, such as an entry of cellPos. Children that are no sprites or have no texture
        // are passed over.
        if (!sprite || child->getPosition() != point || !sprite->getTexture()) continue;
        std::string name = sprite->getTexture()->getName();
        // Each cell also has a dark back at the same point, which would add a second look to it.
        if (name != "img/map_bg/back_dark.png") looks.push_back({name, child->getRotation()});
    }
    return looks;
}

// The stencil has one child for each opening.
size_t stencilCount(FruitNode* clip) {
    return clip->getStencil()->getChildrenCount();
}

}  // namespace

using BoardBuildTest = LevelBoardTest;

TEST_F(BoardBuildTest, TilesFollowTheNeighbouringCells) {
    GameLayer* board = build(kRing);
    struct Case {
        int r, c;
        const char* picture;
        float rotation;
    };
    // The corner piece turns a quarter clockwise from one corner to the next: 0, 90, 180 and 270
    // from the top left round to the bottom left. The straight piece is unturned where the
    // neighbours are left and right, and turned 90 where they are above and below.
    const Case cases[] = {
        {0, 0, "yuanjiao_one.png", 0},   {0, 1, "heng_all.png", 0},
        {0, 2, "yuanjiao_one.png", 90},  {1, 0, "heng_all.png", 90},
        {1, 2, "heng_all.png", 90},      {2, 0, "yuanjiao_one.png", 270},
        {2, 2, "yuanjiao_one.png", 180},
    };
    for (const Case& c : cases) {
        std::vector<Look> looks = looksAt(board, board->cellPos[c.r][c.c]);
        // Must stop the test on failure, since looks[0] is read next.
        ASSERT_EQ(looks.size(), 1u) << c.r << "," << c.c;
        EXPECT_EQ(looks[0].picture, std::string("img/map_bg/") + c.picture) << c.r << "," << c.c;
        EXPECT_EQ(looks[0].rotation, c.rotation) << c.r << "," << c.c;
    }
    // The hole gets a filler in each corner where two cells meet.
    std::vector<Look> fillers = looksAt(board, board->cellPos[1][1]);
    ASSERT_EQ(fillers.size(), 4u);
    std::vector<float> rotations;
    for (auto& f : fillers) {
        EXPECT_EQ(f.picture, "img/map_bg/jiaoluo.png");
        rotations.push_back(f.rotation);
    }
    // The order is that of the background's children, so adding the fillers in another order fails
    // here, and so would 270 in place of -90.
    EXPECT_EQ(rotations, (std::vector<float>{180, -90, 90, 0}));
}

TEST_F(BoardBuildTest, EveryCellOpensEachClippedLayerOnceEvenAfterRetries) {
    GameLayer* board = play(kRing);
    for (int attempt = 0; attempt < 3; ++attempt) {
        for (FruitNode* clip :
             {board->getTileClip(), board->getPieceClip(), board->getCoverClip()}) {
            // Eight is the ring's cell count, the hole having no opening. Openings left over from
            // the previous attempt would make it 16 after one retry.
            EXPECT_EQ(stencilCount(clip), 8u) << "attempt " << attempt;
        }
        // Eight tiles, eight dark backs and four fillers.
        EXPECT_EQ(board->getLayers().background->getChildrenCount(), 20u);
        board->Reset();
        ASSERT_TRUE(waitForPlay(board));
    }
}

TEST_F(BoardBuildTest, FencesAreMirroredOntoTheNeighbour) {
    struct Case {
        // The code is the digit in the level, while r and c name the neighbour that must carry the
        // mirror, with the side and kind expected there.
        int code, r, c, side, kind;
    };
    // The fence stands on cell (1, 2) of a 3 x 5 board.
    const Case cases[] = {{1, 0, 2, GameObject::kBottom, 1}, {2, 2, 2, GameObject::kTop, 1},
                          {3, 1, 1, GameObject::kRight, 1},  {4, 1, 3, GameObject::kLeft, 1},
                          {5, 0, 2, GameObject::kBottom, 2}, {6, 2, 2, GameObject::kTop, 2},
                          {7, 1, 1, GameObject::kRight, 2},  {8, 1, 3, GameObject::kLeft, 2}};
    int number = 100;
    for (const Case& c : cases) {
        // Rows are parted by spaces with one digit a cell, so the code lands in the middle of row
        // 1. Code 3, for example, gives "00000 00300 00000": a fence on side 3 of that cell,
        // mirrored as kRight on cell (1, 1).
        std::string weilan = "00000 00" + std::to_string(c.code) + "00 00000";
        GameLayer* board =
            build({std::vector<std::string>(3, "- - - - -"), {{"weilan", weilan}}}, ++number);
        EXPECT_TRUE(board->levelHasFence);
        GameObject* other = board->cells[c.r][c.c];
        EXPECT_TRUE(other->haveWeilan(c.side)) << "code " << c.code;
        EXPECT_EQ(other->getWeilanKind(), c.kind) << "code " << c.code;
        // Codes 5 to 8 are the same four sides with the second kind, so 5 stands for side 1 and 8
        // for side 4.
        int own = c.code > 4 ? c.code - 4 : c.code;
        EXPECT_TRUE(board->cells[1][2]->haveWeilan(own)) << "code " << c.code;
    }
}

TEST_F(BoardBuildTest, FenceOnTheOuterEdgeHasNoMirror) {
    GameLayer* board = build({{"- -", "- -"}, {{"weilan", "10 00"}}});
    EXPECT_TRUE(board->cells[0][0]->haveWeilan(GameObject::kTop));
    // The fence is on the top of the first row, where no cell lies above. The cell below is
    // checked on both sides, in case a mirror went the wrong way.
    EXPECT_FALSE(board->cells[1][0]->haveWeilan(GameObject::kTop));
    EXPECT_FALSE(board->cells[1][0]->haveWeilan(GameObject::kBottom));
}

TEST_F(BoardBuildTest, WalnutExitsArePictured) {
    GameLayer* board = build({{"- - -", "- - -"}, {{"hetao", "1"}, {"hetaojiepan", "102"}}});
    int pictures = 0;
    for (eng::Node* child : board->getLayers().tile->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        if (sprite && sprite->getTexture() &&
            sprite->getTexture()->getName() == "img/zelka/hetaojiepan.png") {
            ++pictures;
            bool atExit = child->getPosition() == board->walnutExitPos[0] ||
                          child->getPosition() == board->walnutExitPos[2];
            EXPECT_TRUE(atExit);
        }
    }
    // Counted because the loop alone would pass if no exit picture were found.
    EXPECT_EQ(pictures, 2);
    // Six cells open the tile clip, and each of the two exits adds an opening of its own.
    EXPECT_EQ(stencilCount(board->getTileClip()), 6u + 2u);
}
