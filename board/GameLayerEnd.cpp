// Board controller: the results of a decided level, the attempt log, continuing a lost attempt,
// moving on to the next level and leaving the board for the level map.
#include <algorithm>

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "board/BoardDialogs.h"
#include "board/GameLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "level/LevelManager.h"
#include "level/ShoujiType.h"
#include "platform/DeiceInfo.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
constexpr int kAddstepProduct = 207, kAddtimeProduct = 208;
constexpr int kContinueMoves = 5, kContinueSeconds = 16;
constexpr int kMovesPerAddstep = 5;
constexpr int kLastLevel = 300;
constexpr int kProps = 7;
constexpr int kResultZ = 50;

// Silver and power of a win with s stars now and b before: each newly won star pays; a win
// without a new star pays a little silver.
struct Reward {
    int silver, power;
};
Reward winReward(int s, int b) {
    static const Reward kNewStar[3] = {{300, 1}, {600, 1}, {700, 3}};
    static const int kReplaySilver[4] = {0, 30, 90, 160};
    Reward r = {0, 0};
    for (int star = 1; star <= 3; ++star) {
        if (s >= star && b < star)
            r.silver += kNewStar[star - 1].silver, r.power += kNewStar[star - 1].power;
    }
    if (r.silver == 0) r.silver = kReplaySilver[std::clamp(s, 0, 3)];
    return r;
}

// The target fields: a won attempt that was lost and continued logs them as they stood at the
// loss.
void takeTargets(BattleLogData& log, const BattleLogData& from) {
    log.fruit1 = from.fruit1, log.fruit2 = from.fruit2, log.fruit3 = from.fruit3;
    log.fruit4 = from.fruit4, log.fruit5 = from.fruit5, log.fruit6 = from.fruit6;
    log.hetao = from.hetao, log.box = from.box, log.peach = from.peach, log.line = from.line;
    log.block = from.block, log.maoqiu = from.maoqiu, log.duye = from.duye, log.pig = from.pig;
    log.mogu = from.mogu, log.unlogged = from.unlogged, log.jam = from.jam, log.mouse = from.mouse;
}
}  // namespace

int GameLayer::usedMoves() const {
    const BattleLogData& log = levelEnd.log;
    int used = log.levelMoves - attempt.movesLeft +
               kMovesPerAddstep * (log.addstep + log.addstep2) + levelEnd.bonusMoves;
    return std::max(used, 0);
}

void GameLayer::InitLog() {
    levelEnd = LevelEnd();
    BattleLogData& log = levelEnd.log;
    log.levelId = curLevel;
    log.isWin = -1;
    log.levelMoves = record.moves;
    log.maoqiu = record.maoqiuNum, log.duye = record.duyeNum, log.pig = record.pigNum;
    log.mogu = record.moguNum, log.jam = record.jamNum, log.mouse = record.mouseNum;
    log.unlogged = record.bearNum;
}

int32_t* GameLayer::logTarget(int type) {
    BattleLogData& log = levelEnd.log;
    // Goal types 1 to 18 in order: the six fruit colours, then blocks to mushrooms.
    int32_t* const fields[] = {&log.fruit1, &log.fruit2,   &log.fruit3, &log.fruit4, &log.fruit5,
                               &log.fruit6, &log.block,    &log.hetao,  &log.box,    &log.pig,
                               &log.maoqiu, &log.duye,     &log.peach,  &log.line,   &log.jam,
                               &log.mouse,  &log.unlogged, &log.mogu};
    static_assert(ShoujiType::kMogu == 18, "one field per goal type 1 to 18");
    return type >= ShoujiType::kFruit1 && type <= ShoujiType::kMogu ? fields[type - 1] : nullptr;
}

void GameLayer::PopGameResult(bool won) {
    unschedule("ShowCanXiaochu");
    attempt.resultShown = true;
    attempt.playActive = false;
    CancelTimer();
    ZhuyanLayer* container = ZhuyanLayer::create();
    if (won) {
        popWin(*container);
    } else {
        popContinue(*container);
    }
}

// Stars follow the bar on screen one percent a frame; a win decided before the bar has caught
// up would lose the stars it has not passed yet, so the bar catches up first.
void GameLayer::catchUpStars() {
    int target = levelInfo ? levelInfo->score : 0;
    while (attempt.progressShown < barPercent(attempt.score, target)) upProcess();
}

void GameLayer::popWin(ZhuyanLayer& container) {
    catchUpStars();
    int s = attempt.stars >= 1 && attempt.stars <= 3 ? attempt.stars : 0;
    int b = std::max(0, GameDao::GetInstance()->getJustStar(curLevel));
    BattleLogData& log = levelEnd.log;
    log.isWin = 0;
    log.totalScore = attempt.score;
    log.star = s;
    TUserDefault* store = TUserDefault::GetInstance();
    if (curLevel == maxReached) {
        store->setIntegerForKey(prefs::kLevel, curLevel > kLastLevel ? curLevel : curLevel + 1);
    }
    if (levelEnd.lossSnapshot.levelId != -1) takeTargets(log, levelEnd.lossSnapshot);
    SaveBattleLog();
    if (starAnimation_) starAnimation_->setVisible(false);
    clearDisk();
    for (int prop = 0; prop < kProps; ++prop) selectButton(prop, false);
    hideMainUI(false);
    Reward reward = winReward(s, b);
    levelEnd.phase = LevelEnd::kWon;
    levelEnd.winStars = s, levelEnd.winSilver = reward.silver, levelEnd.winPower = reward.power;
    container.setOpacity(0);
    addChild(&container, kResultZ);
    BoardDialogs::Win win = {curLevel, reward.silver, attempt.score,
                             s,        reward.power,  curLevel >= kLastLevel};
    if (BoardDialogs::get().openWin) {
        BoardDialogs::get().openWin(*this, container, win);
    } else {
        eng::log("win of level %d: no win dialog", curLevel);
    }
    // A new seed for what follows; a fixed seed stays fixed, so a run still replays.
    seedFromClock(false);
}

void GameLayer::popContinue(ZhuyanLayer& container) {
    levelEnd.lossSnapshot = levelEnd.log;
    levelEnd.phase = LevelEnd::kContinue;
    levelEnd.decidedScore = attempt.score;
    addChild(&container, kResultZ);
    BoardDialogs::Continue offer = {record.moves, record.time, attempt.score, attempt.escaped,
                                    attempt.snakeBited};
    if (BoardDialogs::get().openContinue) {
        BoardDialogs::get().openContinue(*this, container, offer);
    } else {
        eng::log("loss of level %d: no continue offer", curLevel);
    }
}

void GameLayer::SaveBattleLog() {
    BattleLogData& log = levelEnd.log;
    GameDao* dao = GameDao::GetInstance();
    log.battleTime = attempt.attemptSeconds;
    if (log.isWin != 0) {
        // A loss, or an attempt given up: the best record hears of it with the score it had.
        dao->updateBestBattle(log.levelId, log.totalScore, log.star, log.isWin, log.battleTime);
        log.score = log.totalScore = attempt.score;
        log.useMoves = usedMoves();
    }
    int target = levelInfo ? levelInfo->score : 0;
    log.leftscore = std::max(0, target - log.score);
    dao->insertBattle(log);
    if (log.isWin == 0) {
        dao->updateBestBattle(log.levelId, log.totalScore, log.star, 0, log.battleTime);
    }
}

void GameLayer::loseAttempt(int score) {
    levelEnd.log.isWin = -1;
    levelEnd.log.totalScore = score;
    levelEnd.phase = LevelEnd::kLost;
    SaveBattleLog();
    clearDisk();
    hideMainUI(false);
}

void GameLayer::ContinueToPlay(int product) {
    attempt.playActive = true;
    attempt.resultShown = false;
    attempt.levelResult = Attempt::kResultNone;
    levelEnd.phase = LevelEnd::kPlaying;
    OpenTimer();
    schedule([this](float dt) { ShowCanXiaochu(dt); }, 1.0f, "ShowCanXiaochu");
    TUserDefault* store = TUserDefault::GetInstance();
    if (product == kAddstepProduct) {
        attempt.movesLeft += kContinueMoves;
        upBushu(attempt.movesLeft);
        store->setIntegerForKey(prefs::kAddstep, store->getIntegerForKey(prefs::kAddstep) - 1);
        ++levelEnd.log.addstep2;
    } else if (product == kAddtimeProduct) {
        attempt.timeLeft += kContinueSeconds;
        store->setIntegerForKey(prefs::kAddtime, store->getIntegerForKey(prefs::kAddtime) - 1);
        ++levelEnd.log.addtime2;
    }
    // The creature that ended the attempt takes its turn back.
    if (attempt.escaped) objectMonsterOperate();
    if (attempt.snakeBited) objectSnakeOperate();
}

void GameLayer::NextLevel() {
    if (curLevel < maxReached) {
        ++curLevel;
    } else if (maxReached < kMaxLevel) {
        curLevel = maxReached = maxReached + 1;
    }
    TUserDefault::GetInstance()->setIntegerForKey(prefs::kSelectLevel, curLevel);
    if (BoardDialogs::get().hideRanking) BoardDialogs::get().hideRanking();
    const ChengyuInfo* next = g_levelmanager_ ? g_levelmanager_->GetLevel(curLevel) : nullptr;
    EnterGame(curLevel, next ? next->score : 0, 4);
}

void GameLayer::EnterGame(int level, int, int origin) {
    if (BoardDialogs::get().openEntry) {
        BoardDialogs::get().openEntry(*this, level, origin);
    } else {
        eng::log("entry of level %d: no entry dialog", level);
    }
}

void GameLayer::restartAt(int level, bool logRunning) {
    if (logRunning) SaveBattleLog();
    curLevel = level;
    Reset();
}

void GameLayer::transToLevelScene(int code) {
    setTouchEnabled(false);
    auto* container = dynamic_cast<ZhuyanLayer*>(getParent());
    if (container) container->subLayer();
    if (music_enable_) {
        eng::AudioEngine::getInstance()->playBackgroundMusic("music/layer/mapbg.mp3", true);
    }
    if (code == 6) SaveBattleLog();
    if (BoardDialogs::get().mapReturnCode) {
        BoardDialogs::get().mapReturnCode(code);
    } else {
        eng::log("map: return code %d", code);
    }
    DeiceInfo::GetInstance()->hideAd(11);
    // The board goes with its container once the touch or timer that led here is over.
    eng::Node* gone = container ? static_cast<eng::Node*>(container) : this;
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(
        [keep = eng::RefPtr<eng::Node>(gone)] {
            if (auto* box = dynamic_cast<ZhuyanLayer*>(keep.get())) {
                if (box->getParent()) box->rexit();
            } else {
                keep->removeFromParent();
            }
        });
}
