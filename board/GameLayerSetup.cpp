// Board controller set-up: creation, the start of every attempt, and taking the board apart.
#include <algorithm>

#include "app/base/GameGlobals.h"
#include "app/base/GameRandom.h"
#include "board/BoardSignals.h"
#include "board/FruitNode.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/SheetAnimation.h"
#include "board/ShoujiSprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "level/LevelManager.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicClock.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
constexpr int kHudZ = 20;  // the head-up display lies over the nine board layers
// The goal icons show themselves on the opening banner and fly into the display's slots, so
// they lie over the display.
constexpr int kGoalIconZ = kHudZ + 1;
constexpr int kBackdropZ = -1;  // the orchard picture lies under everything of the board

const SheetAnimation kWuguiStar = {"wugui_star_eff", "img/eff/wugui_star.png", 50, 5, 5, 0.3f};
}  // namespace

long GameLayer::s_fixed_seed_ = -1;

void GameLayer::seedFromClock(bool millis) {
    if (s_fixed_seed_ >= 0) {
        // A fixed seed is drawn from once, when the board is made, so that an attempt and its
        // retries replay exactly.
        if (!millis) GameRandom::seed(s_fixed_seed_);
        return;
    }
    long ms = static_cast<long>(clockMillis());
    GameRandom::seed(millis ? ms : ms / 1000);
}

const DeviceClock* GameLayer::s_clock_ = nullptr;
const MonotonicClock* GameLayer::s_monotonic_ = nullptr;

namespace {
int64_t directorMillis() {
    return static_cast<int64_t>(eng::Director::getInstance()->getTotalTime() * 1000);
}
}  // namespace

int64_t GameLayer::clockMillis() {
    return s_clock_ ? s_clock_->nowMillis() : directorMillis();
}

int64_t GameLayer::monotonicMillis() {
    return s_monotonic_ ? s_monotonic_->nowMillis() : directorMillis();
}

GameLayer* GameLayer::create() {
    return eng::createNode<GameLayer>();
}

bool GameLayer::init() {
    if (!BaseLayer::init()) return false;
    // The board's draw is its settle hook: it must run every frame, also without a window.
    setDrawHook(true);
    TUserDefault* prefs = TUserDefault::GetInstance();
    maxReached = prefs->getIntegerForKey(prefs::kLevel);
    curLevel = std::clamp(int(prefs->getIntegerForKey(prefs::kSelectLevel)), 1, kMaxLevel);
    if (g_levelmanager_) g_levelmanager_->GetLevel(curLevel);
    setKeypadEnabled(true);
    initControl();
    Reset();
    return true;
}

void GameLayer::initControl() {
    // The level hides the map behind it, so the board brings a backdrop of its own.
    auto* backdrop = eng::Sprite::create("img/game_bg.png");
    backdrop->setPosition(eng::Vec2(320, 568));
    addChild(backdrop, kBackdropZ);
    initBoardLayers();
    hud.load(this, kHudZ);
    watchPauseButton();
    watchPropButtons();
    // Registered before the display's touch group enters the stage, so that the group hears a
    // touch first and the board gets every touch that misses the buttons.
    setTouchEnabled(true);
    for (ShoujiSprite*& icon : goalIcons_) {
        icon = ShoujiSprite::create();
        icon->setVisible(false);
        addChild(icon, kGoalIconZ);
    }
    starAnimation_ = kWuguiStar.sprite();
    starAnimation_->setScale(0.8f);
    starAnimation_->setPosition(eng::Vec2(184, 1100));
    starAnimation_->runAction(kWuguiStar.forever());
    getLayers().effect->addChild(starAnimation_);
    openingNode_ = eng::Node::create();
    addChild(openingNode_, 0);
}

void GameLayer::onExit() {
    BaseLayer::onExit();
    setKeypadEnabled(false);
    clearObject();
}

void GameLayer::Reset() {
    clearDisk();
    for (FruitNode* clip : {getTileClip(), getPieceClip(), getCoverClip()}) {
        if (clip) clip->clearBg();
    }
    eng::AudioEngine::getInstance()->stopAllEffects();
    if (music_enable_) {
        eng::AudioEngine::getInstance()->playBackgroundMusic("music/layer/gamebg.mp3", true);
    }
    clearAttemptState();
    resetHudLooks();
    levelInfo = g_levelmanager_ ? g_levelmanager_->GetLevel(curLevel) : nullptr;
    if (!levelInfo) {
        eng::log("no level record for level %d", curLevel);
        return;
    }
    record = *levelInfo;
    attempt.movesLeft = record.moves;
    attempt.timeLeft = record.time;
    attempt.blocksLeft = record.blockNum;
    initEasyData();
    initGeometry(record.rows, record.cols, record.mapGrid);
    FlushToolBar();
    InitShouji();
    InitBushuOrTime();
    for (int prop = 0; prop < 7; ++prop) selectButton(prop, false);
    updateGameResult();
    setLevel(curLevel);
    InitLog();
    showMainUI();
    InitLevel();
    slideBoardIn();
}

void GameLayer::clearAttemptState() {
    CancelTimer();
    stopCombinations();
    unschedule("ShowCanXiaochu");
    if (openingNode_) openingNode_->stopAllActions();
    clearBoardSignals();
    attempt = Attempt();
    props = PropBar();
    attempt.lastSecondSeen = static_cast<long>(clockMillis() / 1000);
    // Input stays blocked until the opening sequence ends.
    attempt.rearranging = true;
    selection = Selection();
}

void GameLayer::clearDisk() {
    for (auto& sprite : hintSprites_) {
        if (sprite) sprite->removeFromParent();
        sprite = nullptr;
    }
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (GameObject* cell = cells[r][c]) {
                cell->clearObject();
                cell->removeFromParent();
            }
            cells[r][c] = nullptr;
        }
    }
    removeBackground();
    std::fill(std::begin(elimQueue), std::end(elimQueue), nullptr);
    elimCount = 0;
    elimQueued = false;
    selection.starSwapCell = nullptr;
}

void GameLayer::clearObject() {
    clearDisk();
    removeAllChildren();
    forgetBoardLayers();
    hud.clear();
    std::fill(std::begin(goalIcons_), std::end(goalIcons_), nullptr);
    starAnimation_ = nullptr;
    openingNode_ = nullptr;
}
