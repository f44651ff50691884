// Board controller: layers, geometry and the idle test.
#include "board/GameLayer.h"

#include <cmath>

#include "app/base/GameGlobals.h"
#include "board/FruitNode.h"
#include "board/GameObject.h"
#include "engine/base/PropertyList.h"
#include "store/GameDao.h"

// Stacks the board's layers, works out where each cell lies and tells whether the cells are at
// rest. initBoardLayers and initGeometry must both run before makeCell, which hands the layers and
// the computed centre to the new cell. Touch lookup compares points with those same centres.
GameLayer* GameLayer::m_pInstance = nullptr;

GameLayer::GameLayer() {
    m_pInstance = this;
    g_string = eng::PropertyList::loadTextDictionary("GameString.xml");
    seedFromClock(false);
    GameDao::levelScene = false;
}

GameLayer::~GameLayer() {
    clearObject();
    GameDao::levelScene = true;
    // A board constructed later has already replaced the pointer, and must keep it.
    if (m_pInstance == this) m_pInstance = nullptr;
}

void GameLayer::initBoardLayers() {
    // The animation layer doubles as the sign that the layers exist; forgetBoardLayers clears it
    // so that they can be built again.
    if (animationLayer_) return;
    tileClip_ = FruitNode::create();
    pieceClip_ = FruitNode::create();
    coverClip_ = FruitNode::create();
    animationLayer_ = eng::Node::create();
    layers_.background = eng::Node::create();
    layers_.trans = eng::Node::create();
    layers_.rescue = eng::Node::create();
    layers_.tile = tileClip_;
    layers_.spare = eng::Node::create();
    layers_.piece = pieceClip_;
    layers_.cover = coverClip_;
    layers_.effect = eng::Node::create();
    eng::Node* order[] = {layers_.background, layers_.trans,  layers_.rescue,
                          layers_.tile,       layers_.spare,  layers_.piece,
                          layers_.cover,      layers_.effect, animationLayer_};
    int z = 1;
    for (eng::Node* layer : order) addChild(layer, z++);
    BaseSprite::p_node_animation_ = animationLayer_;
}

void GameLayer::forgetBoardLayers() {
    if (BaseSprite::p_node_animation_ == animationLayer_) BaseSprite::p_node_animation_ = nullptr;
    layers_ = BoardLayers();
    tileClip_ = pieceClip_ = coverClip_ = nullptr;
    animationLayer_ = nullptr;
}

// On a 9 x 9 board cell [0][0] lies at (40, 883) and [8][8] at (600, 323), whose midpoint is (320,
// 603). Rows count downwards while y grows upwards.
eng::Vec2 GameLayer::cellCenter(int rows, int cols, int row, int col) {
    // The used area is centred on x = 320 and y = 603 of the design space.
    return eng::Vec2(355 - 35 * cols + kPitch * col, 568 + 35 * rows - kPitch * row);
}

void GameLayer::initGeometry(int usedRows, int usedCols, const ChengyuInfo::Grid& mapGrid) {
    rows = usedRows, cols = usedCols;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) cellPos[r][c] = cellCenter(rows, cols, r, c);
    }
    // Half a pitch, 35 points, each way.
    hitRadius_ =
        eng::Size((cellPos[0][1].x - cellPos[0][0].x) / 2, (cellPos[0][0].y - cellPos[1][0].y) / 2);
    for (int c = 0; c < kSize; ++c) {
        int top = -1, bottom = rows - 1;
        // Scanning upwards, the first cell found is the bottom and the last one the top: cells in
        // rows 2 and 5 give bottom 5, top 2. A column without cells keeps top -1, and its exit
        // lies below the last used row.
        for (int r = kSize - 1; r >= 0; --r) {
            if (mapGrid[r][c] == 0) continue;
            if (top < 0) bottom = r;
            top = r;
        }
        columnTop[c] = top;
        // Walnuts leave one pitch below the lowest cell, whatever holes lie under it.
        walnutExitPos[c] = cellPos[bottom][c] + eng::Vec2(0, -kPitch);
    }
}

// On a miss, row and col keep their old values.
bool GameLayer::hitCell(const eng::Vec2& point, int& row, int& col) const {
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (std::fabs(point.x - cellPos[r][c].x) < hitRadius_.width &&
                std::fabs(point.y - cellPos[r][c].y) < hitRadius_.height) {
                row = r, col = c;
                return true;
            }
        }
    }
    return false;
}

GameObject* GameLayer::makeCell(int row, int col) {
    // An occupied position also gives null, so an existing cell is never overwritten.
    if (row < 0 || row >= kSize || col < 0 || col >= kSize || cells[row][col]) return nullptr;
    GameObject* cell = GameObject::create();
    cell->initData(layers_, cellPos[row][col], row, col, this);
    cells[row][col] = cell;
    return cell;
}

// Positions without a cell are skipped, so an empty board counts as finished.
bool GameLayer::objectActionAnimationFinish() const {
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (cell && !cell->actionAnimationFinish()) return false;
        }
    }
    return true;
}
