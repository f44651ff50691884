// Board controller: the head-up display of moves, score and the score bar with its stars.
#include <algorithm>
#include <cstdio>

#include "board/GameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/ui/LoadingBar.h"

namespace {
constexpr int kPulseFrom = 15;  // at this many moves left and fewer the counter keeps pulsing
constexpr int kStarPercent[3] = {0, 63, 90};
constexpr int kBarLength = 370;  // points the marker travels from 8 % to 108 %

std::string number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

eng::ActionInterval* pulse() {
    return eng::Sequence::create(
        {eng::EaseExponentialOut::create(eng::ScaleTo::create(0.3f, 1.3f)),
         eng::EaseExponentialOut::create(eng::ScaleTo::create(0.3f, 1.0f))});
}
}  // namespace

void GameLayer::updateGameResult() {
    attempt.blocksLeft = std::max(attempt.blocksLeft, 0);
    record.peachNum = std::max(record.peachNum, 0);
    upBushu(attempt.movesLeft);
    upScore(attempt.score);
    upProcess();
}

void GameLayer::upBushu(int n) {
    int v = std::max(n, 0);
    if (v == attempt.movesShown) return;
    hud.setText("AtlasLabel_moves", number(v));
    attempt.movesShown = v;
    eng::ui::Widget* counter = hud.get("AtlasLabel_moves");
    if (!counter) return;
    if (n < 1) {
        counter->stopAllActions();
        counter->setScale(1.0f);
        return;
    }
    if (attempt.levelOver) return;
    counter->stopAllActions();
    if (v > kPulseFrom) {
        counter->runAction(eng::Sequence::create(
            {eng::EaseExponentialOut::create(eng::ScaleTo::create(0.3f, 1.3f)),
             eng::ScaleTo::create(0.3f, 1.0f)}));
    } else {
        // Few moves left: the counter keeps calling for attention.
        counter->runAction(eng::RepeatForever::create(
            eng::Sequence::create({pulse(), eng::DelayTime::create(1.0f)})));
    }
}

void GameLayer::upScore(int n) {
    int v = std::max(n, 0);
    if (v == attempt.scoreShown) return;
    attempt.scoreShown = v;
    hud.setText("AtlasLabel_score", number(v));
}

int GameLayer::barPercent(int points, int target) {
    long long full = static_cast<long long>(target) * 223 / 100;
    if (full <= 0) return 100;
    return static_cast<int>(std::min<long long>(100, std::max(points, 0) * 100LL / full));
}

void GameLayer::upProcess() {
    int target = levelInfo ? levelInfo->score : 0;
    if (attempt.progressShown >= barPercent(attempt.score, target)) return;
    ++attempt.progressShown;
    // Stars follow the bar: the first at the target itself, the others at 63 % and 90 %.
    int star = 0;
    if (!attempt.starReached[2]) {
        if (attempt.progressShown >= kStarPercent[2]) {
            star = 3;
        } else if (attempt.progressShown >= kStarPercent[1] && !attempt.starReached[1]) {
            star = 2;
        } else if (attempt.score >= target && !attempt.starReached[0]) {
            star = 1;
        }
    }
    if (star > 0) {
        attempt.starReached[star - 1] = true;
        attempt.stars = star;
        PlayEffectGeate(star);
        showStarGuangmang(star);
    }
    // A level without a target shows its full bar before the first points.
    if ((attempt.score > 0 || target == 0) && attempt.progressShown > 7) {
        int d = (attempt.progressShown - 8) * kBarLength / 100;
        if (auto* marker = hud.get("Image_wugui")) marker->setPositionX(d - 166);
        if (starAnimation_) starAnimation_->setPositionX(d + 150);
        if (auto* bar = hud.get<eng::ui::LoadingBar>("ProgressBar")) {
            bar->setPercent(attempt.progressShown - 3);
        }
    }
}
