// Level entry dialog: building, filling, props and the start.
#include "screens/level/EnterLevelLayer.h"

#include <cstdio>
#include <vector>

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "board/GameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "level/LevelManager.h"
#include "level/ShoujiType.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "screens/level/BoardLink.h"
#include "screens/level/GuideLayer.h"
#include "screens/level/HintLayer.h"
#include "screens/level/LevelServices.h"
#include "screens/level/RankPanel.h"
#include "screens/level/StandInLayer.h"
#include "screens/meta/HaopingLayer.h"
#include "screens/meta/PowerLayer.h"
#include "screens/meta/StoreLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

// Runs the dialog a player passes through before a level. The static open checks the level and
// builds the dialog, SetPara fills it, and the prop bubbles toggle selected_. EnterFunc copies
// that choice to globals, totals the price here and checks silver and power. The start then runs
// through callBackUpPower and callBackShandian to transToGameScene, which pays and hands over to
// the board; in the unlimited hour it goes there directly. The origin decides where starting and
// closing lead.
int EnterLevelLayer::need_silver = 0;
// Shared by all dialogs of the process, so this dialog opens HaopingLayer at most once per run.
bool EnterLevelLayer::hasShowComment = false;
// Called by goBack when a dialog opened from the map is closed without a start; it may be empty.
std::function<void()> EnterLevelLayer::mapClosed_;

// Each entry holds the word that goes into the prop's widget names and the first level where it
// can be used. The order has to agree with kAddstep, kRefresh and kMagic, with kPrices and with
// the numbered unlock pictures.
const EnterLevelLayer::PropWidgets EnterLevelLayer::kProps[kPropCount] = {
    {"addstep", 10}, {"refresh", 13}, {"magic", 19}};

namespace {
constexpr int kLastLevel = 300;
constexpr int kFingerLevels = 6;
constexpr int kInterstitialFrom = 4;  // levels before this one never ask for an advertisement
constexpr int kStoreParam = 116;      // the store opened for the silver the props cost
const eng::Vec2 kPowerFrom(76, 969);  // where the power counter of the map stands
// Row n - 1 holds the x offsets for n goals, 60 apart and centred on zero: three goals stand at
// -60, 0 and 60.
const float kGoalOffsets[4][4] = {{0}, {-30, 30}, {-60, 0, 60}, {-90, -30, 30, 90}};
}  // namespace

// Puts the prop's key into a pattern with one %s: "Image_%s_price" with kRefresh gives
// "Image_refresh_price". The prop index is not checked, and a name longer than 63 characters would
// be cut.
std::string EnterLevelLayer::widget(const char* format, int prop) {
    char name[64];
    std::snprintf(name, sizeof name, format, kProps[prop].key);
    return name;
}

const std::vector<std::string>& EnterLevelLayer::widgetNames() {
    // Built once, on the first call: the fixed names, then one name for each pattern and prop.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"AtlasLabel_curguan", "AtlasLabel_score", "Image_shouji1",
                                      "Image_shouji2",      "Image_shouji3",    "Image_shouji4",
                                      "Image_star1",        "Image_star2",      "Image_star3",
                                      "Button_start",       "Button_start2",    "Image_1",
                                      "Image_power",        "Button_close",     "Button_hint"};
        for (const char* format : {"Image_li_%s", "Image_%s_price", "Image_%s_select",
                                   "Button_%s_down", "Image_%s_move", "Image_prop_%s"}) {
            for (int prop = 0; prop < kPropCount; ++prop) n.push_back(widget(format, prop));
        }
        return n;
    }();
    return names;
}

EnterLevelLayer* EnterLevelLayer::create() {
    return eng::createNode<EnterLevelLayer>();
}

bool EnterLevelLayer::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    // The goal pictures stay hidden until showGoals knows how many the level has.
    for (int i = 1; i <= 4; ++i) show("Image_shouji" + std::to_string(i), false);
    show("Image_power", false);
    initStartButton();
    for (int prop = 0; prop < kPropCount; ++prop) initProp(prop);
    // Both start buttons lead to the same function, as initStartButton leaves just one of them
    // visible and enabled.
    onTouchEnd("Button_start", [this] { EnterFunc(); });
    onTouchEnd("Button_start2", [this] { EnterFunc(); });
    onTouchEnd("Button_close", [this] { ExitFunc(); });
    onTouchEnd("Button_hint", [this] { HintButton(); });
    onTouchEnd(widget("Button_%s_down", kAddstep), [this] { UseToolAddstep(); });
    onTouchEnd(widget("Button_%s_down", kRefresh), [this] { UseToolRefresh(); });
    onTouchEnd(widget("Button_%s_down", kMagic), [this] { UseToolMagic(); });
    return true;
}

void EnterLevelLayer::initStartButton() {
    bool unlimited = LevelServices::insideUnlimitedHour();
    const char* shown = unlimited ? "Button_start2" : "Button_start";
    for (const char* name : {"Button_start", "Button_start2"}) {
        show(name, name == shown);
        setEnabled(name, name == shown);
    }
    if (eng::ui::Widget* start = find(shown)) {
        start->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::ScaleTo::create(1.0f, 1.0f), eng::ScaleTo::create(1.0f, 0.9f)})));
    }
}

void EnterLevelLayer::initProp(int prop) {
    if (auto* bubble = find<eng::ui::Button>(widget("Button_%s_down", prop))) {
        bubble->loadTextureNormal("img/pao_up.png");
    }
    show(widget("Image_li_%s", prop), false);
    show(widget("Image_%s_select", prop), false);
    show(widget("Image_%s_price", prop), true);
    selected_[prop] = false;
    // Remembers the picture's height before it ever bobs, so that selectButton can put it back
    // after stopping it halfway.
    if (eng::ui::Widget* picture = find(widget("Image_%s_move", prop))) {
        restY_[prop] = picture->getPositionY();
    }
    wobble(prop);
}

// Squeezes the bubble one way and then the other in a two-second cycle. It ends at scale 1, so
// each round starts from the same shape.
void EnterLevelLayer::wobble(int prop) {
    eng::ui::Widget* bubble = find(widget("Button_%s_down", prop));
    if (!bubble) return;
    auto* once = eng::Sequence::create({eng::ScaleTo::create(0.5f, 1.05f, 0.96f),
                                        eng::ScaleTo::create(1.0f, 0.96f, 1.05f),
                                        eng::ScaleTo::create(0.5f, 1.0f)});
    bubble->runAction(eng::RepeatForever::create(once));
}

// Returns nullptr, with a log line, for a level outside 1 to 300 or one without valid data. Both
// checks come before the dialog is created, so a refusal leaves nothing on the parent.
EnterLevelLayer* EnterLevelLayer::open(eng::Node* parent, int level, int origin, int z) {
    if (level < 1 || level > kLastLevel) {
        eng::log("entry dialog: level %d is outside 1 to %d", level, kLastLevel);
        return nullptr;
    }
    // The level manager is global and made on first need; later dialogs use the same one.
    if (!g_levelmanager_) g_levelmanager_ = new LevelManager(GameLayer::kMaxLevel);
    const ChengyuInfo* info = g_levelmanager_->GetLevel(level);
    if (!info) {
        eng::log("entry dialog: level %d has no valid level file", level);
        return nullptr;
    }
    EnterLevelLayer* dialog = create();
    // Has to come before SetPara, which looks for the parent of the dialog's container.
    dialog->openIn(parent, 0.8f, 0.5f, false, z);
    dialog->SetPara(level, info->score, origin);
    return dialog;
}

// The score parameter is unnamed and ignored; the score shown is read again from the level's data.
void EnterLevelLayer::SetPara(int level, int, int origin) {
    TUserDefault* store = TUserDefault::GetInstance();
    // The comment dialog takes the place of the advertisement: at level 4 or above, an opening
    // that shows the one does not ask for the other.
    if (!hasShowComment && store->commentShow()) {
        hasShowComment = true;
        HaopingLayer::open(getParent() ? getParent()->getParent() : nullptr);
    } else if (level >= kInterstitialFrom) {
        DeiceInfo::GetInstance()->showInter(0);
    }
    RankPanel::showLayer(this, level, origin);
    level_ = level;
    origin_ = origin;
    setText("AtlasLabel_curguan", std::to_string(level));
    lockProps(level);
    const ChengyuInfo* info = g_levelmanager_ ? g_levelmanager_->GetLevel(level) : nullptr;
    setText("AtlasLabel_score", std::to_string(info ? info->score : 0));
    // Filled in but hidden, because showGoals reveals the score only for a level without goals to
    // collect.
    show("AtlasLabel_score", false);
    showStars(level);
    showGoals(level);
    showFinger();
}

// A level with a guide locks every prop. Otherwise the level decides: at 13, addstep (10) and
// refresh (13) are open while magic (19) is locked. A locked bubble takes no touches, so its
// selected_ entry stays false and it is never charged.
void EnterLevelLayer::lockProps(int level) {
    bool guide = GuideLayer::haveGuide(level);
    for (int prop = 0; prop < kPropCount; ++prop) {
        locked_[prop] = guide || level < kProps[prop].unlockLevel;
        if (!locked_[prop]) continue;
        setPicture(widget("Image_prop_%s", prop), "img/item_lock.png");
        setPicture(widget("Image_%s_price", prop),
                   "img/item_unlock_text" + std::to_string(prop + 1) + ".png");
        if (eng::ui::Widget* bubble = find(widget("Button_%s_down", prop))) {
            bubble->setTouchEnabled(false);
        }
    }
}

void EnterLevelLayer::showStars(int level) {
    int stars = GameDao::GetInstance()->getJustStar(level);
    // Only earned stars change their picture; the others keep the one from the layout.
    for (int i = 1; i <= 3 && i <= stars; ++i) {
        setPicture("Image_star" + std::to_string(i), "img/enter_ui_star2.png");
    }
}

void EnterLevelLayer::showGoals(int level) {
    const ChengyuInfo* info = g_levelmanager_ ? g_levelmanager_->GetLevel(level) : nullptr;
    int n = info ? info->shoujiCount : 0;
    // The offset table has rows for one to four goals. Any other count, or a level without data,
    // shows the score as the target instead.
    if (n < 1 || n > 4) {
        show("AtlasLabel_score", true);
        return;
    }
    float centre = find("AtlasLabel_score") ? find("AtlasLabel_score")->getPositionX() : 320;
    for (int i = 0; i < n; ++i) {
        std::string name = "Image_shouji" + std::to_string(i + 1);
        setPicture(name, ShoujiType::imagePath(info->shoujiType[i]));
        if (eng::ui::Widget* goal = find(name)) {
            goal->setVisible(true);
            // With the label at 320, two goals stand at 290 and 350.
            goal->setPositionX(centre + kGoalOffsets[n - 1][i]);
            goal->setScale(0.8f);
        }
    }
}

// On the first levels a finger shows where to start until the level has a star.
void EnterLevelLayer::showFinger() {
    if (level_ > kFingerLevels || GameDao::GetInstance()->getJustStar(level_) > 0) return;
    const eng::Size frame(120, 95);
    auto* finger = eng::Sprite::create("img/finger_eff.png", eng::Rect(0, 0, 120, 95));
    finger->setAnchorPoint(eng::Vec2(0, 1));
    const eng::Vec2 home(380, 320);
    finger->setPosition(home);
    finger->setOpacity(0);
    finger->setName("finger");
    // "finger_eff1" is the resting frame, "finger_eff2" the press: six frames, three a row.
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(1.0f)};
    // An animation that cannot be made is left out, and the remaining steps still play.
    if (auto* rest = eng::Animation::createFromSheet("img/finger_eff.png", frame, 1, 3, 0.1f))
        steps.push_back(eng::Animate::create(rest));
    // The previous round left the finger moved, turned and hidden, so each round first restores
    // its place, rotation and visibility.
    steps.push_back(eng::Place::create(home));
    steps.push_back(eng::CallFuncN::create([](eng::Node* n) {
        n->setRotation(0);
        n->setVisible(true);
    }));
    steps.push_back(eng::FadeIn::create(0.1f));
    steps.push_back(eng::Spawn::create(
        {eng::MoveTo::create(0.5f, eng::Vec2(340, 400)), eng::RotateTo::create(0.5f, 15)}));
    if (auto* press = eng::Animation::createFromSheet("img/finger_eff.png", frame, 6, 3, 0.1f))
        steps.push_back(eng::Animate::create(press));
    steps.push_back(eng::DelayTime::create(0.2f));
    steps.push_back(eng::Hide::create());
    steps.push_back(eng::DelayTime::create(0.5f));
    finger->runAction(eng::RepeatForever::create(eng::Sequence::create(steps)));
    addChild(finger, 10);
}

// Turns the prop's choice on or off and makes the widgets follow. Nothing is paid here: the price
// is totalled when the player starts.
void EnterLevelLayer::selectButton(int prop) {
    if (prop < 0 || prop >= kPropCount) return;
    auto* bubble = find<eng::ui::Button>(widget("Button_%s_down", prop));
    eng::ui::Widget* picture = find(widget("Image_%s_move", prop));
    eng::ui::Widget* glow = find(widget("Image_li_%s", prop));
    bool on = !selected_[prop];
    selected_[prop] = on;
    if (bubble) bubble->loadTextureNormal(on ? "img/pao_down.png" : "img/pao_up.png");
    show(widget("Image_%s_select", prop), on);
    show(widget("Image_li_%s", prop), on);
    show(widget("Image_%s_price", prop), !on);
    // The old actions are stopped first, so repeated taps do not stack movements. This also
    // cancels a wobble still waiting for its half second after a deselection.
    if (picture) picture->stopAllActions();
    if (bubble) bubble->stopAllActions();
    if (glow) glow->stopAllActions();
    if (!on) {
        // The bobbing may have stopped at any height, so the picture returns to the one saved by
        // initProp.
        if (picture) picture->setPositionY(restY_[prop]);
        if (bubble) {
            bubble->runAction(
                eng::Sequence::create({eng::DelayTime::create(0.5f),
                                       eng::CallFunc::create([this, prop] { wobble(prop); })}));
        }
        return;
    }
    if (picture) {
        picture->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::MoveBy::create(0.6f, eng::Vec2(0, 8)),
                                   eng::MoveBy::create(0.6f, eng::Vec2(0, -8))})));
    }
    if (glow) glow->runAction(eng::RotateTo::create(80, 36000));
    // The wobble may have been stopped while the bubble was squeezed.
    if (bubble) bubble->setScale(1.0f);
}

void EnterLevelLayer::EnterFunc() {
    // Ignores further taps while a start is under way. Each way out of the start, including the
    // two refusals below, must set idle_ again, or the button stays dead.
    if (!idle_) return;
    idle_ = false;
    g_use_addstep_ = selected_[kAddstep];
    g_use_refresh_ = selected_[kRefresh];
    g_use_magic_ = selected_[kMagic];
    // Counted from zero at every attempt, since a refused start may be followed by another choice.
    // The total is kept because transToGameScene deducts it later.
    need_silver = 0;
    for (int prop = 0; prop < kPropCount; ++prop) {
        if (selected_[prop]) need_silver += kPrices[prop];
    }
    TUserDefault* store = TUserDefault::GetInstance();
    // Checked before the power; holding exactly the price is enough. A refusal opens the store and
    // leaves this dialog and its choices as they are.
    if (store->getIntegerForKey(prefs::kSliver) < need_silver) {
        idle_ = true;
        if (StoreLayer* shop = StoreLayer::open(0.8f)) {
            shop->SetParam(kStoreParam);
            shop->selectDaojuBar(StoreLayer::kPropsTab);
            shop->showSliverBuTishi();
        }
        return;
    }
    bool unlimited = LevelServices::insideUnlimitedHour();
    // Inside the unlimited hour nothing is spent, so the power held does not matter.
    if (!unlimited && GlobalSchedule::PowerCurrentNum < kPowerCost) {
        openPowerDialog();
        return;
    }
    const char* shown = unlimited ? "Button_start2" : "Button_start";
    if (eng::ui::Widget* start = find(shown)) {
        start->stopAllActions();
        start->setScale(1.0f);
    }
    if (unlimited) {
        // Skips the power animation, as no power is taken.
        transToGameScene(0);
        return;
    }
    playEffect("music/layer_shandian_consume.mp3");
    eng::Vec2 target = kPowerFrom;
    if (eng::ui::Widget* mark = find("Image_power")) {
        // The sprite is a child of this dialog, so the centre of Image_power goes through world
        // space into the dialog's own space. Without that widget the sprite stays at kPowerFrom.
        target = convertToNodeSpace(mark->convertToWorldSpace(
            eng::Vec2(mark->getContentSize().width / 2, mark->getContentSize().height / 2)));
    }
    auto* flying = eng::Sprite::create("img/power.png");
    flying->setPosition(kPowerFrom);
    flying->setName("power_flight");
    addChild(flying, 10);
    flying->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::MoveTo::create(0.5f, target), eng::ScaleTo::create(0.5f, 0.8f)}),
         eng::CallFuncN::create([this](eng::Node* n) { callBackUpPower(n); })}));
}

void EnterLevelLayer::callBackUpPower(eng::Node* flying) {
    // Hidden but not yet removed: this node still has to run the delay that leads to
    // callBackShandian.
    flying->setVisible(false);
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "img/armature/shandian.ExportJson");
    auto* flash = eng::Armature::create("shandian");
    flash->setPosition(flying->getPosition());
    addChild(flash, 11);
    flash->getAnimation()->play("shandian");
    flying->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.28f),
         eng::CallFuncN::create([this](eng::Node* n) { callBackShandian(n); })}));
}

void EnterLevelLayer::callBackShandian(eng::Node* flying) {
    show("Image_power", true);
    flying->removeFromParent();
    // Waits for the scheduler instead of calling directly, so the dialog is not closed from inside
    // an action of its own child.
    scheduleOnce([this](float dt) { transToGameScene(dt); }, 0, "transToGameScene");
}

// Shows where to get power, depending on where the dialog came from. From the map or the pause the
// power dialog opens; after a result the board is left for the level map, with code 5 for next and
// 1 for retry.
void EnterLevelLayer::openPowerDialog() {
    hideRanking();
    if (ZhuyanLayer* box = container()) box->subLayer();
    // The start was refused, so the button has to work again.
    idle_ = true;
    switch (origin_) {
        case kFromMap:
            PowerLayer::open(eng::Director::getInstance()->getRunningScene(), level_,
                             PowerLayer::kFromMap);
            break;
        case kFromPause:
            PowerLayer::open(GameLayer::m_pInstance
                                 ? static_cast<eng::Node*>(GameLayer::m_pInstance)
                                 : eng::Director::getInstance()->getRunningScene(),
                             level_, PowerLayer::kFromBoard);
            break;
        case kFromNext:
        case kFromRetry:
            if (BoardLink::get().transToLevelScene) {
                BoardLink::get().transToLevelScene(origin_ == kFromNext ? 5 : 1);
            }
            break;
        default:
            break;
    }
}

// The last step of both ways to start, and the only place where the price is paid. Power is spared
// in the unlimited hour, but the silver for the chosen props is taken then too. Paying comes
// before the board is started or restarted.
void EnterLevelLayer::transToGameScene(float) {
    idle_ = true;
    hideRanking();
    if (!LevelServices::insideUnlimitedHour()) GlobalSchedule::updatePowerNum(-kPowerCost);
    TUserDefault* store = TUserDefault::GetInstance();
    store->setIntegerForKeyT(prefs::kSliver, store->getIntegerForKey(prefs::kSliver) - need_silver);
    eng::log("enter level %d from origin %d", level_, origin_);
    if (origin_ == kFromMap) {
        enterFromMap();
    } else if (origin_ == kFromPause || origin_ == kFromNext || origin_ == kFromRetry) {
        // The second argument is true only from the pause, where it asks the board to log the
        // running attempt before the new one.
        if (BoardLink::get().restartAt) BoardLink::get().restartAt(level_, origin_ == kFromPause);
    } else {
        return;
    }
    closeContainer();
}

void EnterLevelLayer::enterFromMap() {
    if (ZhuyanLayer* box = container()) box->subLayer();
    // Stored before the board is created, because GameLayer::create is not given the level.
    TUserDefault::GetInstance()->setIntegerForKey(prefs::kSelectLevel, level_);
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    ZhuyanLayer* board = ZhuyanLayer::create();
    board->setCanTouch();
    board->addChild(GameLayer::create());
    if (scene) scene->addChild(board);
    board->hideAll();
    DeiceInfo::GetInstance()->showAd(11);
}

// Closing goes back to where the dialog came from: the paused board, the map, or (after a
// result) from the board to the map.
void EnterLevelLayer::goBack() {
    // The links can be empty, so each is tested before its call, and closing without a board does
    // nothing there.
    BoardLink& board = BoardLink::get();
    if (origin_ == kFromPause && board.OpenTimer) board.OpenTimer();
    if ((origin_ == kFromNext || origin_ == kFromRetry) && board.transToLevelScene) {
        board.transToLevelScene(3);
    }
    if (origin_ == kFromMap) {
        eng::log("map: entry dialog closed");
        if (mapClosed_) mapClosed_();
    }
}

void EnterLevelLayer::ExitFunc() {
    hideRanking();
    if (ZhuyanLayer* box = container()) box->subLayer();
    goBack();
    // Leaving the board took the dialog with it.
    if (origin_ == kFromNext || origin_ == kFromRetry) return;
    closeContainer();
}

// Goes back like the close button, but does not close the container itself.
bool EnterLevelLayer::backClick() {
    goBack();
    hideRanking();
    return false;
}

void EnterLevelLayer::HintButton() {
    HintLayer* help = HintLayer::create();
    // The help opens on top of this dialog, which stays as it is underneath.
    help->openIn(this, 0.8f, 0.5f);
    help->selectKaishiItem();
}

// SetPara opens the panel through RankPanel, so each path that leaves the dialog, by start, close,
// back key or missing power, has to call this.
void EnterLevelLayer::hideRanking() {
    RankPanel::hideLayer();
}
