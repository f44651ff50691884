// Board controller: the per-frame update that closes a turn once the board is idle, the settle
// hook that takes up lines made without a move, and the obstacle steps of a turn's end.
#include <algorithm>
#include <cstdio>

#include "app/base/BaseSprite.h"
#include "board/BoardSignals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/base/Log.h"
#include "platform/clock/DeviceClock.h"
#include "store/TUserDefault.h"

namespace {

constexpr int kKeyLoginState = 27;
constexpr int kLoggedInOutside = 3;

// The families in the order they act; a family acts only when the level has it.
struct ObstacleStep {
    bool* present;
    void (GameLayer::*run)();
};
const ObstacleStep kObstacleSteps[] = {
    {&GameObject::s_have_discolourfruit_, &GameLayer::objectDiscolourFruitOperate},
    {&GameObject::s_have_cloud_, &GameLayer::objectCloudOperate},
    {&GameObject::s_have_ball_, &GameLayer::objectBallOperate},
    {&GameObject::s_have_duye_, &GameLayer::objectDuyeOperate},
    {&GameObject::s_have_apple_flower_, &GameLayer::objectFlowerOperate},
    {&GameObject::s_have_mark_pig_, &GameLayer::objectMarkPigOperate},
    {&GameObject::s_have_mark_vine_, &GameLayer::objectMarkVineOperate},
    {&GameObject::s_have_mark_bear_, &GameLayer::objectMarkBearOperate},
    {&GameObject::s_have_mogu_, &GameLayer::objectMoguOperate},
    {&GameObject::s_have_monster_, &GameLayer::objectMonsterOperate},
    {&GameObject::s_have_mark_snake_, &GameLayer::objectSnakeOperate},
};

template <class Pred>
bool everyCell(const GameLayer& board, Pred pred) {
    for (auto& row : board.cells) {
        for (GameObject* cell : row) {
            if (cell && !pred(*cell)) return false;
        }
    }
    return true;
}

bool hasCell(const GameLayer& board) {
    return !everyCell(board, [](const GameObject&) { return false; });
}

// The bonus firing is over when no special is left and nothing moves.
bool bonusFiringEnded(const GameLayer& board) {
    return everyCell(board,
                     [](const GameObject& c) { return !c.haveEffect() && c.actionFinish(); });
}

// Mice and jam act at every idle frame until one of them starts moving; conveyors once a
// move; then the turn ends with the obstacle steps, or the hint may search.
void closeTurn(GameLayer& b) {
    if (b.timeLeft == 0 || b.getEscaped() || b.getSnakeBited()) b.StepFinish();
    if (b.levelOver || b.meteorRunning || b.resultShown) return;
    if (GameObject::s_have_mark_mouse_ && !b.mouseMoving) {
        b.objectMarkMouseOperate();
        if (b.mouseMoving) return;
    }
    if (GameObject::s_have_mark_jam_ && !b.jamBusy) {
        b.objectMarkJamOperate();
        if (b.jamBusy) return;
    }
    if (b.playerMoved) {
        if (GameObject::s_have_trans_ && !b.transDone) {
            b.transDone = true;
            b.objectTransOperate();
            return;
        }
        b.playerMoved = b.transDone = b.mouseMoving = b.jamBusy = b.hintAllowed = false;
        b.doObjectMove();
        return;
    }
    b.transDone = b.mouseMoving = false;
    if (!b.rearranging && !b.hintAllowed) b.hintAllowed = true;
}

}  // namespace

bool GameLayer::s_force_exit_shown_ = false;

void GameLayer::clearTurnState() {
    movesShown = scoreShown = -1;
    std::fill(std::begin(goalShown), std::end(goalShown), -1);
    progressShown = 0;
    attemptSeconds = 0;
    lastSecondSeen = static_cast<long>(DeviceClock::system()->now());
}

void GameLayer::update(float) {
    // Play time counts whole seconds of the clock while the update runs.
    long now = static_cast<long>(DeviceClock::system()->now());
    if (now != lastSecondSeen) lastSecondSeen = now, ++attemptSeconds;
    doChainXiaochu();
    updateGameResult();
    if (bonusRunning && bonusFiringEnded(*this)) {
        bonusRunning = false;
        unschedule("doJiangliXiaochu");
    }
    if (atRest() && !resultShown && !meteorRunning && !bonusRunning) closeTurn(*this);
    FlushToolBar();
    if (!s_force_exit_shown_ && accountMismatched() &&
        TUserDefault::GetInstance()->getIntegerForKey(kKeyLoginState) == kLoggedInOutside) {
        s_force_exit_shown_ = true;
        playActive = false;
        PopForceExit();
    }
}

void GameLayer::upTime(float) {
    if (!levelInfo || levelInfo->time == 0 || timeLeft <= 0) {
        unschedule("upTime");
        return;
    }
    --timeLeft;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", timeLeft / 60, timeLeft % 60);
    hud.setText("AtlasLabel_time", text);
}

void GameLayer::draw(eng::Renderer& r, const eng::AffineTransform& world, uint8_t opacity) {
    BaseLayer::draw(r, world, opacity);
    if (busyCount != 0 || !boardSignalRaised() || !hasCell(*this)) return;
    if (!everyCell(*this, [](const GameObject& c) { return c.actionFinish(); })) return;
    clearBoardSignals();
    eng::log("doXiaochu");
    doXiaochu();
}

void GameLayer::doObjectMove() {
    for (const ObstacleStep& step : kObstacleSteps) {
        if (*step.present) (this->*step.run)();
    }
}

void GameLayer::callBackCloudMove(BaseSprite* cover) {
    if (cover) cover->minusActionCount();
    if (busyCount > 0) --busyCount;
    doFillFruitOperate();
}
