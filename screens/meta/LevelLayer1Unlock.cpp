// Level map: the marker, the finger, touching a level, and what the map plays after a level.
#include <algorithm>
#include <cstdlib>

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Animation.h"
#include "engine/textures/Texture2D.h"
#include "screens/meta/ExitGameLayer.h"
#include "screens/meta/HeadPicture.h"
#include "screens/meta/LevelLayer1.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

namespace {
// Handles the marker and finger on the map, the tap that opens a level, and what plays when the
// player returns. A tap passes from btn_click through OnClick to EnterGame, which stores the
// selected level and calls the scene's hook. On return PopNextEnter compares that stored level
// with the current one and either runs the unlock sequence or just refreshes the view through
// PopCurLevel. playedCurrent_, set in OnClick, links the two halves.
constexpr int kLast = MapGeometry::kLastLevel;
constexpr int kLastPlayable = kLast - 1;
// The finger shows the way up to this level.
constexpr int kFingerLastLevel = 6;
constexpr float kLockDelay = 1.5f;
// A focus after a lock opening puts the new level this much lower.
constexpr float kLockFocusDrop = 200;
// Sets the travel time from the distance: 240 points take two seconds.
constexpr float kMarkerSpeed = 120;  // points per second
constexpr int kMarkerZ = 5, kFingerZ = 6;
constexpr float kScreenWidth = 640;

TUserDefault* store() {
    return TUserDefault::GetInstance();
}

}  // namespace

std::string LevelLayer1::ownHead() {
    return HeadPicture::ownPicture();
}

void LevelLayer1::initMarker() {
    marker_ = Sprite::create("img/weizhi_my.png");
    auto* head = Sprite::create(ownHead());
    head->setPosition(37, 45);
    head->setScale(0.44f);
    marker_->addChild(head, 1);
    addChild(marker_, kMarkerZ);
    ring_ = Sprite::create("img/now_my_effects.png");
    addChild(ring_, kMarkerZ - 1);
    // Three pulses of 0.3 seconds and a pause of one second make a round of 1.9 seconds. The
    // zero-length steps reset opacity and scale before each pulse.
    ring_->runAction(RepeatForever::create(Sequence::create(
        {Repeat::create(
             Spawn::create(
                 {Sequence::create({FadeTo::create(0, 255), FadeTo::create(0.3f, 0)}),
                  Sequence::create({ScaleTo::create(0, 0.6f), ScaleTo::create(0.3f, 1.3f)})}),
             3),
         DelayTime::create(1.0f)})));
    placeMarkerAt(currentLevel());
    bobMarker();
    updateFinger();
}

void LevelLayer1::placeMarkerAt(int level) {
    const Vec2 at = geometry_->levelOnMap(level);
    // Ends the endless bobbing, which would otherwise pull the marker back to its old level. The
    // ring's actions are left alone, so it keeps pulsing at its new place.
    marker_->stopAllActions();
    marker_->setPosition(at.x, at.y + 78);
    ring_->setPosition(at);
}

// Adds an endless action without stopping an earlier one, so the marker must be free of other
// moves: initMarker and runUnlock both go through placeMarkerAt first.
void LevelLayer1::bobMarker() {
    const Vec2 at = geometry_->levelOnMap(currentLevel());
    marker_->setPosition(at.x, at.y + 78);
    marker_->runAction(RepeatForever::create(Sequence::create(
        {MoveTo::create(1, Vec2(at.x, at.y + 68)), MoveTo::create(1, Vec2(at.x, at.y + 78))})));
}

void LevelLayer1::updateFinger() {
    const int current = currentLevel();
    if (current > kFingerLastLevel) {
        if (finger_) finger_->removeFromParent();
        // The pointer is cleared with the removal, because the other methods take a non-null
        // finger_ as a live node.
        finger_ = nullptr;
        return;
    }
    if (!finger_) {
        finger_ = Sprite::create();
        addChild(finger_, kFingerZ);
    }
    const Vec2 at = geometry_->levelOnMap(current);
    // The method runs again after each level, so the old loop has to end before one for the new
    // position starts.
    finger_->stopAllActions();
    finger_->setVisible(true);
    // The fingertip sits at the frame's upper left: the frame stands right of and below the button.
    const Vec2 rest(at.x + 70, at.y - 70), tap(at.x + 40, at.y - 40);
    finger_->setPosition(rest);
    Animation* press = Animation::createFromSheet("img/finger_eff.png", {120, 95}, 4, 3, 0.12f);
    std::vector<FiniteTimeAction*> steps = {MoveTo::create(0.6f, tap)};
    // Without the sheet the finger still moves to the button and back, just without the press.
    if (press) steps.push_back(Animate::create(press));
    steps.push_back(MoveTo::create(0.4f, rest));
    steps.push_back(DelayTime::create(0.6f));
    finger_->runAction(RepeatForever::create(Sequence::create(steps)));
}

void LevelLayer1::enterLevelLayerClose() {
    if (finger_) finger_->setVisible(true);
}

void LevelLayer1::btn_click(ui::Button* button) {
    // A drag that began on a button scrolls; only a tap opens the level.
    if (scroll_.flingSpeed != 0 || std::abs(getPositionY() - scroll_.startY) > 20) return;
    const std::string& title = button->getTitleText();
    char* end = nullptr;
    long level = std::strtol(title.c_str(), &end, 10);
    // The title must be a number to its end: "12" opens level 12, while an empty title or "12a" is
    // ignored.
    if (title.empty() || *end) return;  // the placeholder and unreadable titles do nothing
    playButtonSound();
    OnClick(int(level));
}

void LevelLayer1::OnClick(int level) {
    // Level 301 is the placeholder of levels to come: it is never entered.
    if (level < 1 || level > kLastPlayable) return;
    if (hooks_.closeMenu) hooks_.closeMenu();
    const int current = currentLevel();
    if (level > current) return;
    // Stays hidden while the level entry is open; enterLevelLayerClose shows it again.
    if (finger_) finger_->setVisible(false);
    // Has to be noted now, since winning can raise the current level and the comparison would then
    // no longer tell.
    playedCurrent_ = level == current;
    EnterGame(level, 1);
}

// The second argument has no effect. The range is checked again because this method can be called
// without OnClick.
void LevelLayer1::EnterGame(int level, int) {
    if (level < 1 || level > kLastPlayable) return;
    // Stored before the hook runs, so the opened screen can already read it; PopNextEnter and
    // PopCurLevel read it later.
    store()->setIntegerForKey(prefs::kSelectLevel, level);
    if (hooks_.openLevel) hooks_.openLevel(level);
}

// Playing level 5 as the current one and returning with current level 6 unlocks. An unchanged
// current level, a gap of more than one or a replay of an older level gives the empty plan. The
// lock opens when the played level is a multiple of kGroup, and returning with current level 301
// sets allDone.
UnlockPlan LevelLayer1::unlockPlan(int played, int current, bool playedCurrent) {
    UnlockPlan plan;
    if (played == current || current - played > 1 || !playedCurrent) return plan;
    plan.unlock = true;
    plan.openLock = played % MapGeometry::kGroup == 0;
    plan.delay = plan.openLock ? kLockDelay : 0;
    plan.allDone = current == kLast;
    return plan;
}

void LevelLayer1::PopNextEnter(bool openNext) {
    const int played = store()->getIntegerForKey(prefs::kSelectLevel);
    const int current = currentLevel();
    const UnlockPlan plan = unlockPlan(played, current, playedCurrent_);
    if (!plan.unlock) {
        PopCurLevel();
        return;
    }
    runUnlock(plan, played, current, openNext);
}

void LevelLayer1::runUnlock(const UnlockPlan& plan, int played, int current, bool openNext) {
    // A transparent container keeps touches away while the sequence plays.
    ZhuyanLayer* blocker = ZhuyanLayer::create();
    blocker->setOpacity(0);
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(blocker);
    if (plan.openLock) openLock();
    // Also rebinds the gates in view through refreshRange, which the button animation below relies
    // on: the gate must already stand for the new level.
    PageMoveD(int(geometry_->focusY(current, 0.3f, plan.delay > 0 ? kLockFocusDrop : 0)));
    placeMarkerAt(played);
    const Vec2 from = marker_->getPosition();
    const Vec2 to = geometry_->levelOnMap(current) + Vec2(0, 78);
    const float travel = from.distance(to) / kMarkerSpeed;
    // The reference held by the callback keeps the blocker alive until rexit is called at the end.
    RefPtr<ZhuyanLayer> keep(blocker);
    // The marker waits for the button to change first: it sets off after 1.3 seconds, or after 2.8
    // when a lock opens.
    marker_->runAction(Sequence::create({DelayTime::create(plan.delay + 1.3f),
                                         EaseExponentialOut::create(MoveTo::create(travel, to)),
                                         CallFunc::create([this, keep, plan, openNext, current] {
                                             bobMarker();
                                             updateFinger();
                                             keep->rexit();
                                             // Reaching the placeholder shows the dialog instead
                                             // of opening a next level, since level 301 cannot be
                                             // entered.
                                             if (plan.allDone) {
                                                 if (hooks_.allLevelsDone) hooks_.allLevelsDone();
                                             } else if (openNext) {
                                                 OnClick(current);
                                             }
                                         })}));
    ui::Button* button = gates_[size_t(MapGeometry::gateIndex(current))];
    // The placeholder keeps its own picture, so it gets the burst at once and skips the button
    // animation.
    if (plan.allDone) {
        burstAt(current);
        if (hooks_.starsChanged) hooks_.starsChanged();
        return;
    }
    // refreshRange has already drawn the gate as current, so it is set back to locked first.
    // Without a lock delay the picture changes at 0.6 seconds, when the button is smallest, and
    // the burst follows at 0.9.
    button->loadTextureNormal("img/level_btn_no.png");
    button->runAction(Sequence::create(
        {DelayTime::create(plan.delay + 0.3f), ScaleTo::create(0.3f, 0.4f),
         CallFunc::create([button] { button->loadTextureNormal("img/level_btn_curr.png"); }),
         ScaleTo::create(0.3f, 1.0f), CallFunc::create([this, current] {
             burstAt(current);
             if (hooks_.starsChanged) hooks_.starsChanged();
         })}));
}

// The lock shakes for 0.55 seconds, plays four vanishing frames in 0.4 and hides at 0.95. The
// clouds start to drift after 1.2 seconds, once it is gone.
void LevelLayer1::openLock() {
    std::vector<FiniteTimeAction*> shake;
    for (int i = 0; i < 5; ++i) {
        shake.push_back(RotateTo::create(0.05f, 15));
        shake.push_back(RotateTo::create(0.05f, -15));
    }
    shake.push_back(RotateTo::create(0.05f, 0));
    // The endless glint would otherwise keep setting its own frames over the vanishing ones.
    lock_->stopAllActions();
    if (Animation* vanish =
            Animation::createFromSheet("img/eff/lock_disappear.png", {150, 150}, 4, 4, 0.1f))
        shake.push_back(Animate::create(vanish));
    shake.push_back(Hide::create());
    lock_->runAction(Sequence::create(shake));
    const struct {
        Sprite* cloud;
        float x;
    } drifts[] = {{lockCloud1_, kScreenWidth + 165}, {lockCloud2_, -230}};
    for (const auto& d : drifts) {
        Sprite* cloud = d.cloud;
        const Vec2 home = cloud->getPosition();
        // The clouds go back to their old place only after hiding, so the return is not seen.
        cloud->runAction(Sequence::create(
            {DelayTime::create(1.2f), EaseSineOut::create(MoveTo::create(1.2f, Vec2(d.x, home.y))),
             Hide::create(), Place::create(home)}));
    }
}

void LevelLayer1::burstAt(int level) {
    auto* burst = ParticleSystem::create("img/open_new_level.plist");
    // The burst removes itself when done, so no pointer to it is kept.
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(geometry_->levelOnMap(level));
    addChild(burst, kMarkerZ + 1);
}

void LevelLayer1::PopCurLevel() {
    if (hooks_.starsChanged) hooks_.starsChanged();
    // Redraws the gates in view, which is how newly won stars reach the button pictures.
    refreshRange();
    // A stored 0 would otherwise be looked up as a level; it becomes 1.
    const int selected = std::clamp(store()->getIntegerForKey(prefs::kSelectLevel), 1, kLast);
    burstAt(selected);
    updateFinger();
    // Level 300 is the last one that can be played, so returning from it brings up the dialog here
    // too.
    if (selected == kLastPlayable && hooks_.allLevelsDone) hooks_.allLevelsDone();
}

void LevelLayer1::keyBackClicked() {
    // An open container handles the key itself.
    if (ZhuyanLayer::addLayer == 0 && !ZhuyanLayer::backTakenInThisDispatch())
        ExitGameLayer::open();
}

void LevelLayer1::keyMenuClicked() {
    log("keyMenuClicked");
}

// Best levels 0, 5 and 400 add one each to slots 1, 5 and 301; slot 0 stays empty.
std::array<int, MapGeometry::kLastLevel + 1> LevelLayer1::friendsPerLevel(
    const std::vector<int>& bestLevels) {
    std::array<int, kLast + 1> slots{};
    for (int level : bestLevels) ++slots[size_t(std::clamp(level, 1, kLast))];
    return slots;
}

// Friends are recounted when asked, by the dialogs or by a new list from the server.
void LevelLayer1::loadFriendLevel(float) {
    // Reads and clears the request in one atomic step, so one raised at the same moment is not
    // lost.
    if (GameDao::updateLevel.exchange(0)) updateLevel = 1;
    if (!updateLevel) return;
    // Cleared before the count, so a request made by the callback below survives to the next tick.
    updateLevel = 0;
    std::vector<int> levels;
    for (const FriendData& f : GameDao::GetInstance()->friends()) levels.push_back(f.bestLevel);
    slots_ = friendsPerLevel(levels);
    if (friendsCounted_) friendsCounted_(*this);
}
