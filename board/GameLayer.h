// The board controller: the board of cells, its layers and geometry, and the state that the
// phases of a turn share (set-up, input, elimination, gravity, turn cycle, props, level end).
#pragma once

#include "app/BaseLayer.h"
#include "board/BoardLayers.h"
#include "level/ChengyuInfo.h"

class FruitNode;
class GameObject;
class GuideLayer;

class GameLayer : public BaseLayer {
public:
    static constexpr int kSize = ChengyuInfo::kSize;
    static constexpr float kPitch = 70;  // distance between cell centres
    static constexpr int kElimQueueSize = 2 * kSize * kSize;
    static constexpr int kFallSpeed = 750;  // points per second

    // The one board controller, set by its constructor.
    static GameLayer* m_pInstance;

    GameLayer();
    ~GameLayer() override;

    // Creates the nine board layers once, bottom first, and names the animation layer for
    // board-wide flights.
    void initBoardLayers();
    const BoardLayers& getLayers() const { return layers_; }
    FruitNode* getTileClip() const { return tileClip_; }
    FruitNode* getPieceClip() const { return pieceClip_; }
    FruitNode* getCoverClip() const { return coverClip_; }
    eng::Node* getAnimationLayer() const { return animationLayer_; }

    // Cell centres of all 81 positions for a used area of rows x cols, the top cell and the
    // walnut exit of every column, and the hit radius.
    void initGeometry(int rows, int cols, const ChengyuInfo::Grid& mapGrid);
    static eng::Vec2 cellCenter(int rows, int cols, int row, int col);
    // The grid position whose centre is nearer than the hit radius in both directions; a point
    // on the border between two cells hits neither.
    bool hitCell(const eng::Vec2& point, int& row, int& col) const;
    const eng::Size& getHitRadius() const { return hitRadius_; }
    // Makes the cell at [row][col] on the tile layer and keeps it in `cells`.
    GameObject* makeCell(int row, int col);
    GameObject* getObject(int row, int col) const;

    // Every cell's actions and animations have ended.
    bool objectActionAnimationFinish() const;
    // Nothing moves: no board sequence runs and every cell is finished.
    bool isIdle() const { return busyCount == 0 && objectActionAnimationFinish(); }

    bool getEscaped() const { return escaped_; }
    void setEscaped(bool on) { escaped_ = on; }
    bool getSnakeBited() const { return snakeBited_; }
    void setSnakeBited(bool on) { snakeBited_ = on; }

    // A falling piece has arrived in its cell.
    virtual void xiaLouFinish();
    // One refill step; does nothing when nothing can move, so it may be called freely.
    virtual void doFillFruitOperate();

    // Shared state, indexed [row][column] with row 0 on top.
    GameObject* cells[kSize][kSize] = {};
    eng::Vec2 cellPos[kSize][kSize];
    int columnTop[kSize] = {};  // top cell of the column, -1 without cells
    eng::Vec2 walnutExitPos[kSize];
    int rows = kSize, cols = kSize;
    int busyCount = 0;
    int selRow = -1, selCol = -1;
    bool hasSelection = false;
    int swapRow = -1, swapCol = -1;
    int score = 0;
    int movesLeft = 0;
    int timeLeft = 0;
    int blocksLeft = 0;
    bool levelOver = false;
    bool playActive = false;
    GuideLayer* guideLayer = nullptr;
    bool rearranging = false;
    bool playerMoved = false, transDone = false, hintAllowed = false;
    bool hammerMode = false, magicMode = false, superMagicMode = false, swapMode = false;
    int fallSpeed = kFallSpeed;
    int comboCount = 0;
    int hintCounter = 0;
    GameObject* elimQueue[kElimQueueSize] = {};
    int elimCount = 0;

private:
    BoardLayers layers_;
    FruitNode* tileClip_ = nullptr;
    FruitNode* pieceClip_ = nullptr;
    FruitNode* coverClip_ = nullptr;
    eng::Node* animationLayer_ = nullptr;
    eng::Size hitRadius_;
    bool escaped_ = false, snakeBited_ = false;
};
