// Board set-up: the opening sequence, from the board sliding in to the level in play.
#include <cstdio>

#include "app/base/GameGlobals.h"
#include "board/BoardOverlays.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/ShoujiSprite.h"
#include "engine/actions/Actions.h"
#include "store/GameDao.h"

namespace {

std::string number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

}  // namespace

void GameLayer::slideBoardIn() {
    const BoardLayers& l = getLayers();
    // One screen width to the left, from where the layers slide to the origin together.
    eng::Vec2 away(-g_size_screen.width, 0);
    for (eng::Node* layer :
         {l.background, l.trans, l.rescue, l.tile, l.spare, l.piece, l.cover, l.effect}) {
        layer->stopAllActions();
        layer->setPosition(away);
        eng::FiniteTimeAction* back =
            eng::EaseBackOut::create(eng::MoveTo::create(0.4f, eng::Vec2(0, 0)));
        // Only the background's slide carries the callback; on every layer it would start the
        // opening once per layer.
        if (layer == l.background) {
            back = eng::Sequence::create({back, eng::CallFunc::create([this] { playOpening(); })});
        }
        layer->runAction(back);
    }
}

// Every fruit settles at full size; the first one to finish opens the goal banner.
void GameLayer::playOpening() {
    bool first = true;
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            ElementLayer2* fruit = cell ? cell->getFruit() : nullptr;
            if (!fruit) continue;
            eng::FiniteTimeAction* grow = eng::ScaleTo::create(0.5f, 1.0f);
            if (first) {
                grow = eng::Sequence::create(
                    {grow, eng::CallFunc::create([this] { openGoalBanner(); })});
                first = false;
            }
            fruit->runAction(grow);
        }
    }
    // Without any fruit there is no growth to wait for, and the opening would stop here.
    if (first) openGoalBanner();
}

void GameLayer::openGoalBanner() {
    bool timed = levelInfo && levelInfo->time > 0;
    if (eng::Node* banner = hud.get("Image_goal")) {
        banner->setVisible(true);
        banner->setScale(0.8f);
        banner->runAction(eng::ScaleTo::create(0.2f, 1.0f));
    }
    hud.setText("AtlasLabel_goal_score", number(levelInfo ? levelInfo->score : 0));
    if (eng::Node* title = hud.get(timed ? "Image_title_time" : "Image_title_bushu")) {
        title->setVisible(true);
        title->runAction(
            eng::Sequence::create({eng::DelayTime::create(0.4f), eng::ScaleTo::create(0.2f, 1.2f),
                                   eng::ScaleTo::create(0.2f, 1.0f)}));
    }
    // The first n entries of goalIcons_ must exist by now, as they are used here and in the flight
    // without a check.
    int n = levelInfo ? levelInfo->shoujiCount : 0;
    for (int i = 0; i < n; ++i) {
        ShoujiSprite* icon = goalIcons_[i];
        icon->stopAllActions();
        icon->setVisible(true);
        icon->setOpacity(0);
        icon->setScale(0.8f);
        // Icons stand 55 points apart: 375, 430, 485 and so on.
        icon->setPosition(eng::Vec2(375 + 55 * i, 550));
        icon->showCount(attempt.goalLeft[i]);
        // Icon i waits 0.2 * i seconds and then takes 0.6 s to fade in, grow and shrink back,
        // which is where the total in shown comes from.
        icon->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.2f * i), eng::FadeIn::create(0.2f),
             eng::ScaleTo::create(0.2f, 1.0f), eng::ScaleTo::create(0.2f, 0.8f)}));
    }
    // The flights start 0.5 s after the last icon has shown itself; the banner leaves once
    // every icon is on its way.
    float shown = n > 0 ? 0.2f * (n - 1) + 0.6f : 0;
    // With three goals shown is 1.0, so the flights start at 1.5 s, the banner leaves at 2.1 s and
    // play begins at 2.5 s. Without goals the same steps end after 1.2 s. A change to the
    // durations of icons or banner must be carried over to these delays.
    openingNode_->runAction(eng::Sequence::create(
        {eng::DelayTime::create(shown + 0.5f), eng::CallFunc::create([this] { flyGoalIcons(); }),
         eng::DelayTime::create(0.1f * n + 0.3f), eng::CallFunc::create([this] {
             if (eng::Node* banner = hud.get("Image_goal")) {
                 banner->runAction(
                     eng::EaseBackIn::create(eng::MoveBy::create(0.4f, eng::Vec2(-640, 0))));
             }
         }),
         eng::DelayTime::create(0.4f), eng::CallFunc::create([this] { openingFinished(); })}));
}

// Icon i lands 0.1 * i + 0.3 s after this call, so the last one is down 0.1 s before the banner
// leaves.
void GameLayer::flyGoalIcons() {
    int n = levelInfo ? levelInfo->shoujiCount : 0;
    for (int i = 0; i < n; ++i) {
        goalIcons_[i]->hideCount();
        goalIcons_[i]->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.1f * i), eng::MoveTo::create(0.3f, goalSlotPoint(n, i)),
             eng::CallFunc::create([this, i] { goalIconArrived(i); })}));
    }
}

void GameLayer::goalIconArrived(int i) {
    // The flying icon gives way to the slot's own widget, which takes over the same picture at the
    // same 0.8 scale the icon ended with.
    goalIcons_[i]->setVisible(false);
    if (auto* picture = hud.get("Image_shouji_%d", i + 1)) {
        hud.setPicture(picture->getName(), goalIcons_[i]->getPath());
        picture->setScale(0.8f);
        picture->setVisible(true);
    }
    if (auto* count = hud.get("AtlasLabel_shouji_%d", i + 1)) {
        hud.setText(count->getName(), number(attempt.goalLeft[i]));
        count->setVisible(true);
        count->setScale(1.5f);
        count->setOpacity(0);
        count->runAction(
            eng::Spawn::create({eng::ScaleTo::create(0.3f, 1.0f), eng::FadeIn::create(0.3f)}));
    }
    if (auto* plate = hud.get("Image_shouji_pai_%d", i + 1)) {
        // The angles are absolute, so the swing ends upright whatever rotation the plate had
        // before.
        plate->runAction(eng::Sequence::create(
            {eng::RotateTo::create(0.3f, 7), eng::RotateTo::create(0.5f, -5),
             eng::RotateTo::create(0.4f, 3), eng::RotateTo::create(0.3f, 0)}));
    }
}

void GameLayer::openingFinished() {
    attempt.initFinish = true;
    if (eng::Node* banner = hud.get("Image_goal")) {
        // The slide out lasts as long as the delay before this call, so it is stopped first; a
        // move still running could override the position set below. The banner goes home while
        // hidden, ready for the next opening.
        banner->stopAllActions();
        banner->setVisible(false);
        banner->setPosition(hud.homeOf("Image_goal"));
    }
    attempt.playActive = true;
    OpenTimer();
    // When a guide opens, the items bought at the start are not applied here.
    if (popGuideUI(curLevel)) {
        attempt.rearranging = false;
    } else {
        doItemFromStartBuy();
    }
    // Runs once a second from now on, under a key by which it can be unscheduled.
    schedule([this](float dt) { ShowCanXiaochu(dt); }, 1.0f, "ShowCanXiaochu");
}

// Returns true only if a guide layer was really opened. The pulsing hint button on levels 7 and 8
// is independent of that and stops appearing once the level has three stars.
bool GameLayer::popGuideUI(int level) {
    bool fewStars = GameDao::GetInstance()->getJustStar(level) < 3;
    if ((level == 7 || level == 8) && fewStars) {
        if (eng::Node* hint = hud.get("Button_hint")) {
            // Ends an earlier pulse, so two never scale the button at once. The new one runs ten
            // rounds of 2 s.
            hint->stopAllActions();
            hint->runAction(
                eng::Repeat::create(eng::Sequence::create({eng::ScaleTo::create(1.0f, 1.3f),
                                                           eng::ScaleTo::create(1.0f, 1.0f)}),
                                    10));
        }
    }
    const auto& open = BoardOverlays::get().openGuide;
    // Without a registered opener guideLayer keeps its value; otherwise it takes the result, even
    // a null one.
    if (!open) return false;
    attempt.guideLayer = open(*this, level);
    return attempt.guideLayer != nullptr;
}
