// Board controller: the per-frame update that closes a turn once the board is idle, the settle
// hook that takes up lines made without a move, and the obstacle steps of a turn's end.
#include <algorithm>
#include <cstdio>

#include "app/base/BaseSprite.h"
#include "board/BoardGuide.h"
#include "board/BoardSignals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/base/Log.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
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
                     [](const GameObject& c) { return !c.bonusSpecial() && c.actionFinish(); });
}

// Mice and jam act at every idle frame until one of them starts moving; conveyors once a
// move; then the turn ends with the obstacle steps, or the hint may search.
void closeTurn(Attempt& a, TurnSteps& steps) {
    if (a.timeLeft == 0 || a.escaped || a.snakeBited) steps.StepFinish();
    if (a.levelOver || a.meteorRunning || a.resultShown) return;
    if (GameObject::s_have_mark_mouse_ && !a.mouseMoving) {
        steps.objectMarkMouseOperate();
        if (a.mouseMoving) return;
    }
    if (GameObject::s_have_mark_jam_ && !a.jamBusy) {
        steps.objectMarkJamOperate();
        if (a.jamBusy) return;
    }
    if (a.playerMoved) {
        if (GameObject::s_have_trans_ && !a.transDone) {
            a.transDone = true;
            steps.objectTransOperate();
            return;
        }
        a.playerMoved = a.transDone = a.mouseMoving = a.jamBusy = a.hintAllowed = false;
        steps.doObjectMove();
        return;
    }
    a.transDone = a.mouseMoving = false;
    if (!a.rearranging && !a.hintAllowed) a.hintAllowed = true;
}

}  // namespace

bool GameLayer::s_force_exit_shown_ = false;

void GameLayer::update(float) {
    // Play time counts whole seconds of the board's clock while the update runs.
    long now = static_cast<long>(clockMillis() / 1000);
    if (now != attempt.lastSecondSeen) attempt.lastSecondSeen = now, ++attempt.attemptSeconds;
    doChainXiaochu();
    updateGameResult();
    if (attempt.bonusRunning && bonusFiringEnded(*this)) {
        attempt.bonusRunning = false;
        unschedule("doJiangliXiaochu");
    }
    if (atRest() && !attempt.resultShown && !attempt.meteorRunning && !attempt.bonusRunning)
        closeTurn(attempt, *this);
    FlushToolBar();
    if (!s_force_exit_shown_ && accountMismatched() &&
        TUserDefault::GetInstance()->getIntegerForKey(prefs::kLoginState) == kLoggedInOutside) {
        s_force_exit_shown_ = true;
        attempt.playActive = false;
        PopForceExit();
    }
}

void GameLayer::upTime(float) {
    if (!levelInfo || levelInfo->time == 0 || attempt.timeLeft <= 0) {
        unschedule("upTime");
        return;
    }
    --attempt.timeLeft;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", attempt.timeLeft / 60, attempt.timeLeft % 60);
    hud.setText("AtlasLabel_time", text);
}

void GameLayer::draw(eng::Renderer& r, const eng::AffineTransform& world, uint8_t opacity) {
    BaseLayer::draw(r, world, opacity);
    if (attempt.busyCount != 0 || !boardSignalRaised() || !hasCell(*this)) return;
    if (!everyCell(*this, [](const GameObject& c) { return c.actionFinish(); })) return;
    clearBoardSignals();
    eng::log("doXiaochu");
    doXiaochu();
}

void GameLayer::doObjectMove() {
    for (const ObstacleStep& step : kObstacleSteps) {
        if (*step.present) (this->*step.run)();
    }
    // The tutorial shows its next step once the board has settled after the guided move.
    if (attempt.guideLayer) attempt.guideLayer->setLevel(curLevel);
}

void GameLayer::callBackCloudMove(BaseSprite* cover) {
    if (cover) cover->minusActionCount();
    if (attempt.busyCount > 0) --attempt.busyCount;
    doFillFruitOperate();
}
