// The idle hint: every second of an idle board counts towards showing a possible move, and a
// board without any move is reshuffled.
#include "app/base/GameGlobals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace {
constexpr int kHintSeconds = 6;
}

void GameLayer::ShowCanXiaochu(float) {
    if (attempt.rearranging || attempt.guideLayer || !attempt.hintAllowed || attempt.levelOver ||
        !atRest())
        return;
    eng::log("+++++++++++++ShowCanXiaochu+++++++++++++");
    if (!CheckCanXiaochu(true)) {
        doRandomPaixu();
        return;
    }
    // Counted across turns: only Reset starts the count again.
    if (++attempt.hintCounter < kHintSeconds) return;
    attempt.hintCounter = 0;
    CreateCanXiaochuEffect(0);
    CreateMouseRouteTishi(0);
}

void GameLayer::CreateCanXiaochuEffect(float) {
    int k = 0;
    for (int r = 0; r < kSize && k < kHintSprites; ++r) {
        for (int c = 0; c < kSize && k < kHintSprites; ++c) {
            GameObject* cell = cells[r][c];
            if (!cell || !cell->isTishiFlag()) continue;
            cell->setTishiFlag(false);
            if (!hintSprites_[k]) {
                hintSprites_[k] = eng::Sprite::create("img/eff/tishi_eff.png");
                getLayers().cover->addChild(hintSprites_[k].get());
            }
            showCanXiaochuEffect(cellPos[r][c], hintSprites_[k].get());
            ++k;
        }
    }
}

void GameLayer::showCanXiaochuEffect(const eng::Vec2& point, eng::Sprite* sprite) {
    sprite->stopAllActions();
    sprite->setPosition(point);
    sprite->setVisible(true);
    auto* pulse = eng::Sequence::create(
        {eng::Spawn::create({eng::ScaleTo::create(0.01f, 1.0f), eng::FadeTo::create(0.01f, 255)}),
         eng::Spawn::create({eng::ScaleTo::create(0.5f, 1.4f), eng::FadeOut::create(0.6f)}),
         eng::DelayTime::create(0.3f)});
    sprite->runAction(eng::Repeat::create(pulse, 3));
}

void GameLayer::CloseCanXiaochuEffect(float) {
    for (auto& sprite : hintSprites_) {
        if (!sprite) continue;
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
}

// Every mouse shows its route; the board plays the hint's sound for them.
void GameLayer::CreateMouseRouteTishi(float) {
    if (!GameObject::s_have_mark_mouse_) return;
    playEffect("music/sound.hint.mp3");
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (cell) cell->doMouseRouteTishi();
        }
    }
}
