// Every level the game ships, built by the real board under the real head-up display.
#include "tests/setup/LevelBoardFixture.h"

namespace {

// The highest point of anything drawn on the board's background layer (tiles, frame corners),
// in design points.
float boardTop(GameLayer* board) {
    eng::Node* layer = board->getLayers().background;
    float top = 0;
    for (eng::Node* child : layer->getChildren()) {
        eng::Rect box = child->boundingBox();
        top = std::max(top, layer->convertToWorldSpace(eng::Vec2(0, box.getMaxY())).y);
    }
    return top;
}

// The lowest point of the display's top panel, leaf garland included, in design points.
float panelBottom(GameLayer* board) {
    eng::Node* panel = board->hud.get("Image_top_bg");
    eng::Rect box = panel->boundingBox();
    return panel->getParent()->convertToWorldSpace(eng::Vec2(0, box.getMinY())).y;
}

}  // namespace

using ShippedLevelsTest = LevelBoardTest;

TEST_F(ShippedLevelsTest, TopRowOfEveryNineRowLevelSitsClearOfTheDisplay) {
    if (!eng::FileUtils::getInstance()->isFileExist(HudWidgets::kLayoutFile)) {
        GTEST_SKIP() << "no head-up display layout";
    }
    int checked = 0;
    for (int level = 1; level <= GameLayer::kMaxLevel; ++level) {
        if (!eng::FileUtils::getInstance()->isFileExist(LevelManager::fileName(level))) continue;
        const ChengyuInfo* info = g_levelmanager_->GetLevel(level);
        ASSERT_NE(info, nullptr) << "level " << level;
        if (info->rows != 9) continue;
        GameLayer* board = HeadlessLevel::open(level);
        ASSERT_TRUE(waitForPlay(board)) << "level " << level;
        EXPECT_LE(boardTop(board), panelBottom(board)) << "level " << level;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no shipped level of nine rows";
}
