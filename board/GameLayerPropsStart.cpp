// Board controller: the boosters bought in the entry dialog, landing as the level starts, and
// the offer of three free moves to a player who keeps failing a level.
#include "app/base/GameGlobals.h"
#include "app/base/GameRandom.h"
#include "board/BoardDialogs.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

// The offer needs at least this much silver: 10000 passes, 9999 does not.
constexpr int kOfferSilver = 10000;
constexpr int kOfferEvery = 3;  // failures between two offers

// Packs a delay and a callback into one action, so that the pair can stand as a single step inside
// a longer sequence.
eng::FiniteTimeAction* after(float seconds, std::function<void()> then) {
    return eng::Sequence::create(
        {eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(then))});
}

// Brings a bubble from its starting scale of 0.2 to full size in 0.4 s, with an elastic overshoot.
eng::FiniteTimeAction* grow() {
    return eng::EaseElasticOut::create(eng::ScaleTo::create(0.4f, 1.0f));
}

// The fixed point (50, 50) is also the ring's, so the layers of a bubble share one centre.
void addPicture(eng::Node* parent, const char* file, float scale) {
    eng::Sprite* s = eng::Sprite::create(file);
    s->setPosition(eng::Vec2(50, 50));
    s->setScale(scale);
    parent->addChild(s);
}

}  // namespace

// With enough silver, failures 3, 6 and 9 bring the offer, 4 and 5 do not. Zero needs its own test
// because 0 % 3 is 0 too. Reset() fills timeLeft from the level record, so a level that starts
// with time on its clock gets no offer.
bool GameLayer::add3buOffered(int silver, int lostTimes, int timeLeft) {
    return silver >= kOfferSilver && lostTimes >= 1 && lostTimes % kOfferEvery == 0 &&
           timeLeft == 0;
}

// The player may touch the board once the first booster path has landed.
void GameLayer::doItemFromStartBuy() {
    // Input has been blocked by attempt.rearranging since clearAttemptState(), so every way out of
    // this method must lead to a place that clears it. With no booster bought, that is the offer's
    // answer or the else branch here.
    if (!g_use_addstep_ && !g_use_magic_ && !g_use_refresh_) {
        int silver = TUserDefault::GetInstance()->getIntegerForKey(prefs::kSliver);
        int lost = GameDao::GetInstance()->getLostTime(curLevel);
        // An unset openAdd3bu counts as no offer; otherwise the board would wait for an answer
        // that cannot come.
        if (add3buOffered(silver, lost, attempt.timeLeft) && BoardDialogs::get().openAdd3bu) {
            BoardDialogs::get().openAdd3bu(*this);
        } else {
            attempt.rearranging = false;
        }
        return;
    }
    // These are separate tests, not a chain: all the boosters bought start together, their bubbles
    // side by side at x 235, 320 and 405. Each flag is a global and is cleared before its booster
    // runs, so that the next start does not hand it out again.
    if (g_use_addstep_) {
        g_use_addstep_ = false;
        doAdd3buItem();
    }
    if (g_use_magic_) {
        g_use_magic_ = false;
        eng::Node* bubble = startBubble(eng::Vec2(320, 750), "publish/ui2015xin/tool_magic2.png");
        bubble->runAction(
            eng::Sequence::create({eng::DelayTime::create(0.1f), grow(),
                                   after(0.5f, [this, bubble] { callBackMagic2Pop(bubble); })}));
    }
    if (g_use_refresh_) {
        g_use_refresh_ = false;
        eng::Node* bubble = startBubble(eng::Vec2(405, 750), "publish/ui2015xin/tool_flush.png");
        // The bubble's pictures sit at (50, 50) inside it, so the target is shifted back by as
        // much to bring their centre onto the slot.
        eng::Vec2 to = hud.homeOf("Image_fresh") - eng::Vec2(50, 50);
        bubble->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.2f), grow(), eng::DelayTime::create(0.5f),
             eng::MoveTo::create(0.5f, to),
             eng::CallFunc::create([this, bubble] { callBackRefreshPop(bubble); })}));
    }
}

// A bubble: a turning ring, its back and the prop's picture, small until it grows.
eng::Node* GameLayer::startBubble(const eng::Vec2& at, const char* picture) {
    eng::Node* bubble = eng::Node::create();
    bubble->setPosition(at);
    bubble->setScale(0.2f);
    eng::Sprite* ring = eng::Sprite::create("publish/ui2015xin/pao_huan.png");
    ring->setPosition(eng::Vec2(50, 50));
    // 36000 degrees in 80 s is about 450 a second, and the time far outlasts any bubble, so the
    // ring never stops in view.
    ring->runAction(eng::RotateTo::create(80.0f, 36000.0f));
    bubble->addChild(ring);
    addPicture(bubble, "publish/ui2015xin/pao_down.png", 1.0f);
    addPicture(bubble, picture, 0.8f);
    // The effect layer holds the bubble from here on; the caller's action has to remove it in the
    // end.
    getLayers().effect->addChild(bubble);
    return bubble;
}

// Takes the answer to the offer while input is still blocked. A refusal frees the board at once;
// an acceptance leaves that to the end of doAdd3buItem().
void GameLayer::callbackAdd3bu(bool use) {
    if (use) {
        doAdd3buItem();
    } else {
        attempt.rearranging = false;
    }
}

// Three moves fly to the moves counter; they are the bonus's, not the player's moves.
void GameLayer::doAdd3buItem() {
    eng::Node* bubble = startBubble(eng::Vec2(235, 750), "publish/ui2015xin/tool_add_setp3.png");
    eng::Node* effect = getLayers().effect;
    bubble->runAction(eng::Sequence::create(
        {grow(), after(0.1f, [this, bubble, effect] {
             bubble->runAction(
                 eng::Sequence::create({eng::Spawn::create({eng::ScaleTo::create(0.3f, 0.2f),
                                                            eng::FadeTo::create(0.3f, 100)}),
                                        eng::RemoveSelf::create()}));
             // The text hangs on the effect layer and runs its own actions, so it flies on for 0.9
             // s although the bubble is gone after 0.3 s.
             eng::Sprite* text = eng::Sprite::create("img/tool_add_setp3_text.png");
             text->setPosition(eng::Vec2(285, 800));
             text->setScale(0.8f);
             effect->addChild(text);
             text->runAction(eng::Sequence::create(
                 {eng::Spawn::create({eng::ScaleTo::create(0.5f, 1.5f),
                                      eng::MoveTo::create(0.5f, eng::Vec2(580, 1010))}),
                  eng::ScaleTo::create(0.4f, 0.2f), eng::CallFunc::create([this] {
                      // The moves count only when the text arrives. upBushu() comes after the sum
                      // because it compares the new number with the one shown: 14 moves become 17,
                      // which also ends the steady pulse kept for 15 and fewer.
                      attempt.movesLeft += 3;
                      levelEnd.bonusMoves += 3;
                      upBushu(attempt.movesLeft);
                      attempt.rearranging = false;
                  }),
                  eng::RemoveSelf::create()}));
         })}));
}

// Two stars each stripe a random fruit; both may pick the same one.
void GameLayer::callBackMagic2Pop(eng::Node* bubble) {
    bubble->runAction(
        eng::Sequence::create({eng::ScaleTo::create(0.2f, 0.2f), eng::RemoveSelf::create()}));
    std::vector<GameObject*> fruits;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (GameObject* cell = getObject(r, c); cell && cell->haveFruit())
                fruits.push_back(cell);
        }
    }
    // Cleared before the early return below, or a board without fruit would stay blocked.
    attempt.rearranging = false;
    // A board without fruit has nothing to stripe: no star flies.
    if (fruits.empty()) return;
    for (int i = 0; i < 2; ++i) {
        // This draws from the same generator that a fixed seed replays, so adding or moving a draw
        // changes everything drawn after it.
        GameObject* cell = fruits[GameRandom::next(static_cast<long>(fruits.size()))];
        eng::Sprite* star = eng::Sprite::create("img/tool_magic2_star.png");
        star->setPosition(eng::Vec2(320, 750));
        star->setScale(0.5f);
        getLayers().effect->addChild(star);
        // The star remembers the place, not the cell object: input is already open during its 0.5
        // s flight and the board may change.
        int row = cell->getRow(), col = cell->getCol();
        star->runAction(
            eng::Sequence::create({eng::Spawn::create({eng::MoveTo::create(0.5f, cell->getPos()),
                                                       eng::ScaleTo::create(0.5f, 1.0f),
                                                       eng::RotateTo::create(0.5f, 270.0f)}),
                                   eng::CallFunc::create([this, star, row, col] {
                                       callBackMagic2Finish(star, row, col);
                                   }),
                                   eng::RemoveSelf::create()}));
    }
}

// Looks the cell up afresh, so the stripe goes to whatever fruit stands there on arrival, and to
// nothing if there is none.
void GameLayer::callBackMagic2Finish(eng::Node*, int row, int col) {
    GameObject* cell = getObject(row, col);
    if (!cell || !cell->haveFruit()) return;
    eng::Sprite* flare = eng::Sprite::create("img/star-flare.png");
    flare->setPosition(cell->getPos());
    flare->setScale(0.2f);
    getLayers().effect->addChild(flare);
    flare->runAction(eng::Sequence::create({eng::Spawn::create({eng::RotateTo::create(0.5f, 480.0f),
                                                                eng::ScaleTo::create(0.2f, 0.8f)}),
                                            eng::RemoveSelf::create()}));
    cell->setEffectState(GameRandom::next(2) == 1 ? kEffectShu : kEffectHeng, true);
}

// The shuffle booster becomes the bar's free shuffle, shown by its badge.
void GameLayer::callBackRefreshPop(eng::Node* bubble) {
    // The bubble may be gone after this line, so nothing below uses it.
    bubble->removeFromParent();
    if (eng::ui::Widget* picture = hud.get("Image_prop6")) {
        picture->setScale(0.1f);
        picture->runAction(eng::ScaleTo::create(0.3f, 1.0f));
    }
    if (eng::ui::Widget* badge = hud.get("Image_game_ui_tool_linshi")) {
        eng::Vec2 home = hud.homeOf("Image_game_ui_tool_linshi");
        badge->setVisible(true);
        badge->setScale(0.1f);
        badge->setPosition(home - eng::Vec2(0, 50));
        badge->runAction(eng::Spawn::create(
            {eng::MoveTo::create(0.3f, home), eng::ScaleTo::create(0.3f, 1.0f)}));
    }
    eng::ui::Widget* slot = hud.get("Image_fresh");
    // Without the slot there is no animation to wait for, but the shuffle must still be granted
    // and the board freed.
    if (!slot) return callBackRefreshFinish();
    slot->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.05f, 1.2f, 0.8f), eng::ScaleTo::create(0.1f, 0.8f, 1.2f),
         eng::ScaleTo::create(0.05f, 1.0f, 1.0f), eng::ScaleTo::create(0.05f, 1.1f, 0.9f),
         eng::ScaleTo::create(0.1f, 0.9f, 1.1f), eng::ScaleTo::create(0.05f, 1.0f, 1.0f),
         eng::CallFunc::create([this] { callBackRefreshFinish(); })}));
}

void GameLayer::callBackRefreshFinish() {
    // Set, not added: a second landing would still leave one free shuffle.
    props.freeShuffles = 1;
    attempt.rearranging = false;
    FlushToolBar();
}
