// Board controller: the bonus of a level won with moves left. A banner, then one meteor per move
// left turns a random fruit into a striped one, then every special fruit fires, row by row.
#include <cmath>
#include <vector>

#include "app/base/GameGlobals.h"
#include "app/base/GameRandom.h"
#include "board/BoardDialogs.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"

namespace {
const eng::Vec2 kBonusOrigin(580, 1010);  // where the snow falls from and the meteors start
constexpr float kMeteorGap = 0.2f;
constexpr float kFiringStart = 0.5f, kFiringTick = 0.4f;
constexpr int kMeteorScore = 45;
constexpr int kBonusFallSpeed = 1000;
const char* const kBushuGlow = "Image_game_ui_top_bushu_bg";
}  // namespace

void GameLayer::PopHappyTime() {
    if (snow_) snow_->removeFromParent();
    snow_ = eng::ParticleSystem::create("img/eff/snow.plist");
    snow_->setPosition(kBonusOrigin);
    getLayers().effect->addChild(snow_.get());
    unschedule("ShowCanXiaochu");
    playEffect("music/layer/jiangli_time.mp3");
    levelEnd.phase = LevelEnd::kBonus;
    if (BoardDialogs::get().openHappyTime) {
        BoardDialogs::get().openHappyTime(*this);
    } else {
        HappyTimeRemoveCallbak();
    }
}

void GameLayer::HappyTimeRemoveCallbak() {
    attempt.bonusReady = true;
}

void GameLayer::doMeteorOperation() {
    if (attempt.movesLeft < 1) return;
    levelEnd.meteorTargets = {};
    std::vector<GameObject*> candidates;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            GameObject* cell = cells[r][c];
            if (cell && cell->haveFruit() && !cell->haveMark() && !cell->haveEffect()) {
                candidates.push_back(cell);
            }
        }
    }
    int count = std::min<int>(attempt.movesLeft, int(candidates.size()));
    attempt.movesLeft = count;
    levelEnd.meteorCount = count;
    if (count == 0) {
        // Nothing to strike: the bonus goes on as after its last meteor.
        endMeteors();
        return;
    }
    if (eng::ui::Widget* moves = hud.get("AtlasLabel_moves")) {
        moves->stopAllActions();
        moves->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::EaseExponentialOut::create(eng::ScaleTo::create(0.1f, 1.4f)),
             eng::EaseExponentialOut::create(eng::ScaleTo::create(0.1f, 1.0f))})));
    }
    if (eng::ui::Widget* glow = hud.get(kBushuGlow)) {
        glow->setVisible(true);
        glow->runAction(eng::RepeatForever::create(eng::RotateTo::create(30, 3600)));
    }
    for (int k = 0; k < count; ++k) {
        long pick = GameRandom::next(long(candidates.size()));
        GameObject* cell = candidates[pick];
        candidates[pick] = candidates.back();
        candidates.pop_back();
        levelEnd.meteorTargets[k] = {cell->getCol(), cell->getRow()};
        CreateLiuxing(kMeteorGap * k, cell->getPos(), k == count - 1);
    }
}

void GameLayer::CreateLiuxing(float delay, const eng::Vec2& to, bool last) {
    auto* meteor = eng::Sprite::create("img/eff/liuxing.png");
    meteor->setPosition(kBonusOrigin);
    meteor->setAnchorPoint(eng::Vec2(0, 0.5f));
    int dx = int(kBonusOrigin.x) - int(to.x), dy = int(kBonusOrigin.y) - int(to.y);
    meteor->setRotation(float(-std::atan2(double(dy), double(dx)) * 180 / M_PI));
    meteor->setScale(0.05f);
    meteor->setOpacity(0);
    getLayers().effect->addChild(meteor);
    ++levelEnd.meteorsLaunched;
    meteor->runAction(eng::Sequence::create(
        {eng::DelayTime::create(delay),
         eng::CallFuncN::create([this](eng::Node* n) { PlayLiuXingMuisc(n); }),
         eng::Spawn::create({eng::MoveTo::create(0.5f, to), eng::ScaleTo::create(0.4f, 1.2f),
                             eng::FadeIn::create(0.1f)}),
         eng::CallFuncN::create([this, last](eng::Node* n) {
             if (last) {
                 callBackLiuxingMove2(n);
             } else {
                 callBackLiuxingMove(n);
             }
         })}));
}

void GameLayer::PlayLiuXingMuisc(eng::Node*) {
    playEffect("music/sound.step.to.line.mp3");
}

void GameLayer::callBackLiuxingMove(eng::Node* meteor) {
    meteor->removeFromParent();
    // The meteors arrive in launch order, one move spent each.
    int k = levelEnd.meteorCount - attempt.movesLeft;
    if (k < 0 || k >= LevelEnd::kMaxMeteors) return;
    LevelEnd::Target& target = levelEnd.meteorTargets[k];
    GameObject* cell = target.row >= 0 ? cells[target.row][target.col] : nullptr;
    if (cell && cell->haveFruit()) {
        cell->setEffectState(GameRandom::next(2) == 1 ? 2 : 1, true);
        attempt.score += kMeteorScore;
        cell->PlayStarFlyEffect(cell->getPos(), scoreStarTarget());
    }
    target = LevelEnd::Target();
    --attempt.movesLeft;
}

void GameLayer::callBackLiuxingMove2(eng::Node* meteor) {
    callBackLiuxingMove(meteor);
    endMeteors();
}

void GameLayer::endMeteors() {
    attempt.meteorRunning = false;
    attempt.bonusRunning = true;
    scheduleOnce([this](float dt) { StartAutoXiaochu(dt); }, kFiringStart, "StartAutoXiaochu");
    if (eng::ui::Widget* glow = hud.get(kBushuGlow)) {
        glow->stopAllActions();
        glow->setVisible(false);
    }
}

void GameLayer::StartAutoXiaochu(float) {
    attempt.bonusRunning = true;
    attempt.fallSpeed = kBonusFallSpeed;
    schedule([this](float dt) { doJiangliXiaochu(dt); }, kFiringTick, "doJiangliXiaochu");
    doJiangliXiaochu(0);
}

// Only the topmost row that holds a special fires in a tick; specials that cascades make are
// fired by later ticks. A special under a boss is passed over: hitting it each tick would hold
// back every row below and the result for ever.
void GameLayer::doJiangliXiaochu(float) {
    for (int r = 0; r < kSize; ++r) {
        bool fired = false;
        for (int c = 0; c < kSize; ++c) {
            GameObject* cell = cells[r][c];
            if (cell && cell->bonusSpecial()) {
                eliminateObject(r, c, 0, 0);
                fired = true;
            }
        }
        if (fired) return;
    }
}
