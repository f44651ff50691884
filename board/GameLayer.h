// The board controller: the board of cells, its layers and geometry, and the state that the
// phases of a turn share (set-up, input, elimination, gravity, turn cycle, props, level end).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/base/BaseLayer.h"
#include "board/Attempt.h"
#include "board/BoardLayers.h"
#include "board/HudWidgets.h"
#include "board/LevelEnd.h"
#include "board/PropBar.h"
#include "board/Selection.h"
#include "board/TurnSteps.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "level/ChengyuInfo.h"

class BaseSprite;
class DeviceClock;
class MonotonicClock;
class FruitNode;
class GameObject;
class GuideLayer;
class ShoujiSprite;
class ZhuyanLayer;
namespace eng {
class FiniteTimeAction;
}

class GameLayer : public BaseLayer, public TurnSteps {
public:
    static constexpr int kSize = ChengyuInfo::kSize;
    static constexpr float kPitch = 70;  // distance between cell centres
    static constexpr int kElimQueueSize = 2 * kSize * kSize;
    static constexpr int kFallSpeed = Attempt::kFallSpeed;

    // The one board controller, set by its constructor.
    static GameLayer* m_pInstance;
    // The head-up display; every lookup is null when its layout could not be loaded.
    HudWidgets hud;

    GameLayer();
    ~GameLayer() override;

    // Creates the nine board layers once, bottom first, and names the animation layer for
    // board-wide flights.
    void initBoardLayers();
    // The layers went with the layer's children; the next initBoardLayers makes them anew.
    void forgetBoardLayers();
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
    // Inline: every line pass and fall rule asks it for each cell.
    GameObject* getObject(int row, int col) const {
        if (row < 0 || row >= kSize || col < 0 || col >= kSize) return nullptr;
        return cells[row][col];
    }

    // Every cell's actions and animations have ended.
    bool objectActionAnimationFinish() const;
    // Nothing moves: no board sequence runs and every cell is finished.
    bool isIdle() const { return attempt.busyCount == 0 && objectActionAnimationFinish(); }

    bool getEscaped() const { return attempt.escaped; }
    void setEscaped(bool on) { attempt.escaped = on; }
    bool getSnakeBited() const { return attempt.snakeBited; }
    void setSnakeBited(bool on) { attempt.snakeBited = on; }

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
    GameObject* elimQueue[kElimQueueSize] = {};
    int elimCount = 0;

    // Level set-up. Construction registers the board and seeds the game's randomness; `init`
    // reads the chosen level, builds the head-up display and the layers, and calls `Reset`,
    // which (re)starts the attempt at `curLevel`: first start, every retry, the next level.
    static constexpr int kMaxLevel = 301;  // the highest playable level number
    static constexpr int kHintSprites = 5;
    static GameLayer* create();
    bool init() override;
    void onExit() override;
    void Reset();
    // Removes the cells with their backs and tiles, the fillers, exits and hint highlights.
    void clearDisk();
    // `clearDisk`, then every child of the layer.
    void clearObject();
    void InitLevel();
    // Pre-rolled colours that hold no line of three; the walnut of a walnut level.
    void InitFruit();
    void InitHetao();
    // The refill's colour restriction from the failures at this level, and a new permutation.
    void initEasyData();
    void doRandomColorArr();
    static int easyLevelFor(int lostTimes, int level);
    void setLevel(int n);
    void InitBushuOrTime();
    void showMainUI();
    void hideMainUI(bool instant);
    // Start / stop the per-frame update and the time tick, each at most once.
    void OpenTimer();
    void CancelTimer();
    bool isTimerOn() const { return timerOn_; }
    // The opening sequence has ended; touches are refused until then.
    bool initFinish() const { return attempt.initFinish; }
    // A runner fixes the seed so that an attempt replays exactly; -1 goes back to the clock.
    static void setFixedSeed(long seed) { s_fixed_seed_ = seed; }
    // The clocks the board reads: the device clock seeds the randomness and counts play time,
    // the monotonic one times the reshuffle for its log. Without them the board goes by the
    // director's virtual time. The game hands in the machine's clocks, tests clocks they move.
    static void setClock(const DeviceClock* clock, const MonotonicClock* monotonic = nullptr) {
        s_clock_ = clock;
        s_monotonic_ = monotonic;
    }
    // Where goal slot i stands (and its icons land) on a level with `count` goals.
    static eng::Vec2 goalSlotPoint(int count, int i);
    // The goal icons of the opening flight, indices 0 to 3.
    ShoujiSprite* getGoalIcon(int i) const { return i >= 0 && i < 4 ? goalIcons_[i] : nullptr; }
    eng::Sprite* getHintSprite(int k) const { return hintSprites_[k].get(); }

    // Input: touches begin and end on the board (a moving finger is not followed).
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool canTouch(int row, int col) const;
    bool canTouchBegan() const;
    void setSelect(int row, int col);
    void moveCheck(int row, int col);
    bool DoAdjacentSwap(int row, int col);
    // Match detection and the hint.
    bool CanXiaoChu(int r1, int c1, int r2, int c2) const;
    static bool ExistXiaoChu(const ChengyuInfo::Grid& grid);
    bool CheckCanXiaochu(bool mark);
    void ShowCanXiaochu(float dt);
    void CreateCanXiaochuEffect(float dt);
    void showCanXiaochuEffect(const eng::Vec2& point, eng::Sprite* sprite);
    void CloseCanXiaochuEffect(float dt);
    void CreateMouseRouteTishi(float dt);

    // The per-frame update and the time tick; the level check is `StepFinish`.
    void update(float dt) override;
    // Idle, and no cell waits in the chain queue: input, hint and turn end may go on.
    bool atRest() const { return isIdle() && chainEmpty(); }
    void upTime(float dt);

    // Hand-over from a swap to elimination, and from the hint to the reshuffle.
    virtual void doEliminateOperate();
    virtual void eliminateObject(int row, int col, int newEffect, int kind);
    virtual void doStarPlusStar();
    virtual void doStarPlusFruit();
    virtual void doStarPlusSpecial();
    virtual void doRandomPaixu();
    // Steps of goals, props, attempt log and tutorial, in their smallest form until built.
    virtual void InitShouji();
    virtual void InitLog();
    virtual bool popGuideUI(int level);

    // Props (GameLayerProps*): seven buttons of the bar, four of which arm a prop for the next
    // touched cell. Props are indexed 0 hammer, 1 magic wand, 2 add moves, 3 super magic, 4 add
    // time, 5 shuffle, 6 swap; the stock is the preference key of each.
    static constexpr int kPropCount = PropBar::kProps;
    PropBar props;
    // Refreshes the counts and the moves-or-time pair; writes only what changed.
    void FlushToolBar();
    void selectButton(int prop, bool on);
    // The stock of a prop: its key, and the free shuffle for the shuffle.
    int propCount(int prop) const;
    void BuyCButtonHammer();
    void BuyCButtonMagic();
    void BuyCButtonAddStep();
    void BuyCButtonSuperMagic();
    void BuyCButtonAddTime();
    void BuyCButtonFresh();
    void BuyCButtonDuidiao();
    // The purchase of a prop with no stock, through the screens' shop.
    void checkPayWay(int product);
    void DoHammer(int row, int col);
    // The selected cell takes a stripe: 1 horizontal, 2 vertical.
    void DoMagicbar(int direction);
    void DoSuperMagicbar(int row, int col);
    // The swap prop: the selected cell and (row, col), neighbours or not.
    void DoSwap(int row, int col);
    // The start boosters of the entry dialog, and the three-move offer.
    virtual void doItemFromStartBuy();
    void doAdd3buItem();
    // Three free moves are offered to a player with enough silver whose failures at the level
    // reached a multiple of three, in a level without a time limit.
    static bool add3buOffered(int silver, int lostTimes, int timeLeft);
    void callBackMagic2Pop(eng::Node* bubble);
    void callBackMagic2Finish(eng::Node* star, int row, int col);
    void callBackRefreshPop(eng::Node* bubble);
    void callBackRefreshFinish();

    // The three holders of the board's state. `record`: the level record as the attempt
    // changes it (its counts are the goal counters), copied from the loader's at every `Reset`;
    // that one (`levelInfo`) stays as the snapshot of the initial counts for the attempt log.
    // `attempt`: everything a retry starts afresh. `selection`: what input remembers.
    const ChengyuInfo* levelInfo = nullptr;
    ChengyuInfo record;
    Attempt attempt;
    Selection selection;
    ChengyuInfo::Grid preColor = {};  // pre-rolled colours 1 to 5 where the colour layer is 0
    int random_color_arr_[5] = {1, 2, 3, 4, 5};
    int easyLevel = 0, easyCounter = 0;
    bool levelHasFence = false;
    int curLevel = 1, maxReached = 1;

    // Turn cycle, goals and score
    // The settle hook: once nothing moves, lines made by obstacle steps are eliminated.
    void draw(eng::Renderer& r, const eng::AffineTransform& world, uint8_t opacity) override;
    // The level check, at every idle frame of a moves level and once a timed level's time is
    // up; a loss opens on the third check in a row that finds it.
    void StepFinish() override;
    // The turn's end: the per-turn step of every obstacle family present, in a fixed order.
    void doObjectMove() override;
    void objectDiscolourFruitOperate();
    // Steps of the obstacle, creature and conveyor families, filled in with their families.
    virtual void objectCloudOperate();
    virtual void objectBallOperate();
    // A fruit without cover a fur ball may jump onto (two-scan search), or null.
    GameObject* findCanPlaceBall() const;
    virtual void objectDuyeOperate();
    virtual void objectFlowerOperate();
    // A fruit an apple tree may turn into an apple (two-scan search), or null.
    GameObject* findFruitObject() const;
    // An apple flies from the tree at `from` to `target`, whose colour is already the apple's.
    void PlayAppleBirth(const eng::Vec2& from, GameObject* target);
    virtual void objectMarkPigOperate();
    virtual void objectMarkVineOperate();
    virtual void objectMarkBearOperate();
    virtual void objectMoguOperate();
    // Grows one mushroom a turn while fewer than the level's number stand on the board.
    void doFillMoguOperate();
    // A spore's target: a cell with the cover `cover` or an uncovered fruit without effect.
    GameObject* findRandomObject(int cover, int) const;
    void PlaySporeFlight(const eng::Vec2& from, GameObject* target);
    virtual void objectMonsterOperate();
    void doMonsterJump(GameObject* from);
    // Once no monster is left, every cell that ever held one and holds a fruit gets one.
    void doFillMonsterOperate();
    virtual void objectSnakeOperate();
    // The routes of the board's snakes and mice, found once their cells are filled.
    void placeCreatureRoutes();
    // The mouse goal still to collect, and the mice on the board (those waiting to enter too).
    int getCurrMouseNum() const { return record.mouseNum; }
    int getNeedMouseNum() const;
    void objectMarkMouseOperate() override;
    void objectMarkJamOperate() override;
    // Some jam still has fruits to absorb.
    bool anyJamPending() const;
    void objectTransOperate() override;
    // The conveyors' contents have arrived; the turn goes on.
    void callBackDoTransMove();
    // A drifting cloud has arrived: its count is released and the board refills.
    void callBackCloudMove(BaseSprite* cover);
    // A side neighbour of [row][col], from a random direction on, that a family of `kind` may
    // take: a poison leaf (12) a fruit without effect, a cloud (11) a fruit or walnut; for
    // the boss (14) any cell without cover, searched further out when no neighbour is free.
    GameObject* findNullMark(int row, int col, int kind);
    void splitBoss(GameObject* boss);
    void driftCloud(GameObject* from, GameObject* to);
    // Head-up display: labels are written only when their value changed; the score bar moves
    // one percent a frame and never back.
    virtual void updateGameResult();
    void upBushu(int n);
    void upScore(int n);
    void upProcess();
    // Percentage of the full bar (2.23 times the target) that `points` fill; a level without
    // a target score shows a full bar.
    static int barPercent(int points, int target);
    void showStarGuangmang(int star);
    void PlayEffectGeate(int n);
    // Goals: the icon flight to the slot, the count update and the arrival.
    void doShoujiObject(const eng::Vec2& from, const eng::Vec2& to, int type);
    void DoShoujiTask(int type);
    void callBackUpShouji(eng::Node* icon);
    bool IsShoujiFinish() const;
    // The slot of a goal type (the last one that matches), or -1.
    int goalSlotOf(int type) const;
    bool GetShoujiPosition(int type, eng::Vec2& point) const;
    int GetShoujiShengyuNum(int type) const;
    // The board counter that collecting one unit of a type 7 to 24 lowers, or null.
    int* goalCounter(int type);
    // What follows the decision; the level-end rules fill these in.
    virtual void PopGameResult(bool won);
    virtual void PopHappyTime();
    virtual void doMeteorOperation();
    void popSuccUI(float dt);

    // Level end (GameLayerEnd*): the result, the attempt log, continuing a lost attempt, the
    // next level and leaving the board; the bonus of a win with moves left.
    LevelEnd levelEnd;
    // Queues the attempt log for the database (a loss or an abandoned attempt with the score
    // it has now) and reports the result to the level's best record.
    void SaveBattleLog();
    // The loss dialog's part: the attempt is lost with `score`; it is logged, the board cleared.
    void loseAttempt(int score);
    // Product 207 gives 5 moves, 208 gives 16 seconds; the attempt goes on.
    void ContinueToPlay(int product);
    void callbackAdd3bu(bool use);
    void NextLevel();
    // Opens the entry dialog of a level over the board.
    void EnterGame(int level, int score, int origin);
    // The entry dialog's start on the running board; the running attempt is logged first
    // when it is abandoned for a restart.
    void restartAt(int level, bool logRunning);
    // Leaves for the level map, which reacts to the code; the board goes with its container.
    void transToLevelScene(int code);
    void HappyTimeRemoveCallbak();
    void CreateLiuxing(float delay, const eng::Vec2& to, bool last);
    void PlayLiuXingMuisc(eng::Node* meteor);
    void callBackLiuxingMove(eng::Node* meteor);
    void callBackLiuxingMove2(eng::Node* meteor);
    void StartAutoXiaochu(float dt);
    void doJiangliXiaochu(float dt);
    // The attempt log's field of a goal type 1 to 18, or null.
    int32_t* logTarget(int type);
    // levelMoves - movesLeft + 5 per add-moves prop or continue + the add-3 bonus; at least 0.
    int usedMoves() const;
    // Pause entry points: the back key, the container's question and the pause button.
    void keyBackClicked() override;
    bool backClick() override;
    void PauseFunc(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    virtual void openPause(float fromScale, float toScale);
    bool pauseAllowed() const;
    void HintFunc();
    void watchPauseButton();
    // The forced exit after an account conflict, asked every frame.
    virtual bool accountMismatched() const;
    virtual void PopForceExit();
    static bool s_force_exit_shown_;

    // Elimination, gravity and shuffle
    // Stops the waiting and firing of star combinations and the copies still flying, so that a
    // retried board never hears their callbacks.
    void stopCombinations();
    // Lines that are not the player's doing (landings, shuffles, creatures): the selection and
    // the last swap are forgotten first, so specials stand at the third cell of their line.
    void doXiaochu();
    void eliminateObject(int row, int col, int newEffect, bool line);
    // The next elimination sound of the move, rising from 1 to 9.
    void PlayXiaoChuMusic();
    // The picture of a fired special: 0 horizontal beam, 1 vertical beam, 2 bomb.
    void PlayEffectXiaochu(const eng::Vec2& point, int type);
    // Cells reached by fired effects wait in `elimQueue`; a cell reached while it is full is
    // hit at once.
    void queueXiaochu(GameObject* cell);
    // The chain step of a frame: the first queued cell is hit, unless a cell was queued since
    // the previous step. The turn cycle waits for `chainEmpty` as for the counters.
    void doChainXiaochu();
    bool chainEmpty() const;
    bool elimQueued = false;
    // Star plus special: every 0.4 s the topmost row of marked specials fires.
    void doStarEffectXiaochu(float dt);
    // One unit of goal `type` collected at a board point; true when its icon flies. The goal
    // bookkeeping of the turn cycle fills this in.
    virtual bool collectObject(const eng::Vec2& from, const eng::Vec2& to, int type);
    bool collectObject(const eng::Vec2& from, int type) { return collectObject(from, from, type); }
    // Score stars fly to the score bar, above its marker.
    eng::Vec2 scoreStarTarget() const;
    bool existWalnut() const;
    // The three phases of a refill step: walnuts leave through their exits, pieces fall and
    // slide, new pieces enter each column through its top cell.
    void letWalnutsOut();
    void letPiecesFall();
    void refillColumn(int col);
    // The colour of a new piece of the refill.
    int refillColor();
    // Emergency refill: a random fruit grows in every empty cell that can take one.
    void doRandomAddFruit();

private:
    void popWin(ZhuyanLayer& container);
    void popContinue(ZhuyanLayer& container);
    void catchUpStars();
    void endMeteors();
    eng::RefPtr<eng::Node> snow_;  // the bonus snow, replaced at the next bonus
    BoardLayers layers_;
    FruitNode* tileClip_ = nullptr;
    FruitNode* pieceClip_ = nullptr;
    FruitNode* coverClip_ = nullptr;
    eng::Node* animationLayer_ = nullptr;
    eng::Size hitRadius_;

    // Set-up and input state.
    void initControl();
    void watchPropButtons();
    // The prop buttons act only while the attempt is played, not during its end.
    bool propsLive() const;
    void armProp(int prop);
    void disarmProp(int prop);
    void usePropStock(int prop);
    eng::Node* startBubble(const eng::Vec2& at, const char* picture);
    void clearAttemptState();
    void resetHudLooks();
    void placeGoalSlots(int count);
    void placeBackground();
    void removeBackground();
    // Fills a cell as `level` (the mended record) has it.
    void fillCell(GameObject* cell, const ChengyuInfo& level);
    void placeFruit(GameObject* cell, int colour, int kind);
    void mirrorFences();
    void placeWalnutExits();
    void slideBoardIn();
    void playOpening();
    void openGoalBanner();
    void flyGoalIcons();
    void goalIconArrived(int i);
    void openingFinished();
    void touchCell(int row, int col);
    void dropArmedProp();
    void swipe(const eng::Vec2& from, const eng::Vec2& to);
    bool acceptsTouch(bool withSignals) const;
    void bumpFence(GameObject* a, GameObject* b);
    void swapBack(GameObject* a, GameObject* b);
    void acceptSwap(GameObject* a, GameObject* b);
    using FollowUp = void (GameLayer::*)();
    // What an accepted swap of `a` and `b` sets going; a question, it changes nothing.
    FollowUp followUpOf(const GameObject* a, const GameObject* b) const;
    // Keeps what a star's partner held, for the star combination to read.
    void rememberStarSwap(GameObject* partner);
    void swapSpecials(GameObject* a, GameObject* b);
    static eng::FiniteTimeAction* moveThen(const eng::Vec2& to, std::function<void()> then);
    static void seedFromClock(bool millis);
    bool findLineMove(bool mark) const;
    bool findSpecialMove(bool mark) const;

    static int64_t clockMillis();
    static int64_t monotonicMillis();
    static long s_fixed_seed_;
    static const DeviceClock* s_clock_;
    static const MonotonicClock* s_monotonic_;
    bool timerOn_ = false;
    eng::Vec2 touchBegan_, touchEnded_;
    eng::RefPtr<eng::Sprite> hintSprites_[kHintSprites];
    eng::RefPtr<eng::Sprite> backDark_[kSize][kSize], backTile_[kSize][kSize];
    std::vector<eng::RefPtr<eng::Sprite>> fillers_;
    eng::RefPtr<eng::Sprite> walnutExits_[kSize];
    ShoujiSprite* goalIcons_[ChengyuInfo::kMaxShouji] = {};
    eng::Sprite* starAnimation_ = nullptr;
    eng::Node* openingNode_ = nullptr;
};
