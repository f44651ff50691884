// Level-map scene: the control bar, its one-second refresh, the entry greeting and the return
// from a level.
#include "app/LevelScene1.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "app/SceneKeys.h"
#include "app/StartScene.h"
#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "board/BoardDialogs.h"
#include "board/GameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "engine/textures/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TouchGroup.h"
#include "level/LevelManager.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "screens/level/EnterLevelLayer.h"
#include "screens/level/WinallLayer.h"
#include "screens/meta/AccountLoginSuccLayer.h"
#include "screens/meta/BagListLayer.h"
#include "screens/meta/ForceExitGameLayer.h"
#include "screens/meta/GetNewGiftLayer.h"
#include "screens/meta/GetRewardLayer.h"
#include "screens/meta/InviteCodeLayer.h"
#include "screens/meta/LevelLayer1.h"
#include "screens/meta/PowerLayer.h"
#include "screens/meta/QiandaoLayer.h"
#include "screens/meta/RedeemCodeLayer.h"
#include "screens/meta/ShareCoinLayer.h"
#include "screens/meta/ShowInfoLayer.h"
#include "screens/meta/SliverIntorduceLayer.h"
#include "screens/meta/StarLayer.h"
#include "screens/meta/StoreLayer.h"
#include "screens/meta/UpdateLayer.h"
#include "social/FriendLayer.h"
#include "social/MailLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

// Runs the level map and everything shown over it. init builds the control bar from its layout,
// puts the map layer beneath it and starts a one-second tick that refreshes the bar from the
// stored values. The map calls back through the hooks set in init, while a board laid over the map
// by playLevel reports its end code to backFromLevel, which tells the map what to do next.
// m_pInstance is set in init and cleared in onExit; callbacks that can fire after the scene has
// left go through it and then do nothing.
LevelScene1* LevelScene1::m_pInstance = nullptr;

namespace {
constexpr int kPlayableLevels = 300;
// Three stars on each of 300 levels make 900.
constexpr int kMaxStars = 3 * kPlayableLevels;
// One hour, counted from the time stored under kUnlimitedPowerStart.
constexpr int64_t kUnlimitedSeconds = 3600;
// The hint pulses during the first minute of unlimited power.
constexpr int64_t kUnlimitedHintSeconds = 60;
// Rank and share open once the player is past level 5; update checks past level 6.
constexpr int kRankLevel = 5, kUpdateLevel = 6;
// Positions handed to appStateFlag, whose answers are compared with the characters '0' and '1'.
constexpr int kFlagGuestOnly = 7, kFlagGift = 10, kFlagGiftTime = 13;
constexpr int kAdBanner = 11;
constexpr int kRobotFriend = 2;
// Mail types; both are among those mailBadgeCount counts.
constexpr int kPowerRequest = 3, kPowerGift = 4;
// The ranking page of the game server; the bridge appends the account id.
constexpr char kRankPage[] = "/gamecenter/rank/index.jsp?id=";

TUserDefault* store() {
    return TUserDefault::GetInstance();
}

const std::set<std::string>& missingDialogs() {
    // Every button of the bar has its dialog now; a new one without is named here.
    static const std::set<std::string> names;
    return names;
}
}  // namespace

const LayoutUse& LevelScene1::layoutUse() {
    // The file is the one init loads, and the list holds the names this scene looks up through
    // widget(), so a new lookup belongs here too.
    static const LayoutUse use{
        "publish/level_control_ui.json",
        {"Button_store",        "Button_level_gold", "Button_bag",
         "Button_level_sliver", "Button_qiandao",    "Button_qiandao2",
         "Button_newgift",      "Button_duihuan",    "Button_invite",
         "Button_share",        "Button_star",       "Button_level_power",
         "Button_setting",      "Button_update",     "Button_friend",
         "Button_mail",         "Button_rank",       "Button_caidan",
         "Button_caidan_bg",    "Button_Return",     "AtlasLabel_star_num",
         "ProgressBar_star",    "Label_power_num",   "Label_time1",
         "Label_time2",         "AtlasLabel_5",      "Label_star_num",
         "Image_msg_hint",      "AtlasLabel_msgnum", "Image_unlimited_power_tishi"}};
    return use;
}

bool LevelScene1::dialogMissing(const std::string& name) {
    return missingDialogs().count(name) > 0;
}

bool LevelScene1::init() {
    Scene::init();
    m_pInstance = this;
    GameDao::levelScene = true;
    // The board, shown over the map, tells the map how the level ended.
    BoardDialogs::get().mapReturnCode = [](int code) {
        if (m_pInstance) m_pInstance->backFromLevel(code);
    };
    GlobalSchedule::startUpdate = true;
    // The bar must exist before wireButtons and the first refresh, since both find their widgets
    // inside it.
    group_ = ui::TouchGroup::create();
    bar_ = ui::LayoutReader::widgetFromJsonFile(layoutUse().file);
    if (!bar_) bar_ = ui::Widget::create();  // logged by the reader; the map still works
    group_->addWidget(bar_);
    addChild(group_, 0);
    if (music_enable_) AudioEngine::getInstance()->playBackgroundMusic("music/layer/mapbg.mp3");
    wireButtons();
    for (const char* name : {"Label_time1", "Label_time2"})
        if (ui::Widget* w = widget(name)) w->setVisible(false);
    updatePower(0);
    // Called directly so that the bar shows current values at once instead of waiting for the
    // timer below.
    upTime(0);
    schedule([this](float dt) { upTime(dt); }, 1.0f, "upTime");
    map_ = LevelLayer1::create();
    // These hooks may hold this because the map is a child of the scene. They are set before the
    // map is added, so it has them whenever it starts calling back.
    MapHooks hooks;
    hooks.closeMenu = [this] { hideMenu(); };
    hooks.starsChanged = [this] { updateStar(); };
    hooks.allLevelsDone = [this] { showWinAll(); };
    hooks.openLevel = [this](int level) { openEntry(level); };
    map_->setHooks(std::move(hooks));
    addChild(map_, -1);  // below the control bar; dialogs come above both
    addUnlimitedFlame();
    showGreeting();
    DeiceInfo::GetInstance()->hideAd(kAdBanner);
    applyGiftRules();
    checkRobotMsg();
    updateStar();
    return true;
}

// Searches the bar at each call and gives null for a name the layout lacks. Callers test the
// result and skip that piece, so an incomplete layout costs a button or a label and not the scene.
ui::Widget* LevelScene1::widget(const std::string& name) const {
    ui::Widget* w = bar_ ? ui::seekWidgetByName(bar_, name) : nullptr;
    // The one-second refresh asks again and again: a missing name is logged once.
    if (!w && missing_.insert(name).second) log("widget %s is not in the layout", name.c_str());
    return w;
}

// Visibility and touch handling change together, so a hidden button cannot be pressed. A name
// listed in missingDialogs stays hidden whatever the caller asks for.
void LevelScene1::offer(const std::string& name, bool shown) {
    ui::Widget* w = widget(name);
    if (!w) return;
    shown = shown && !dialogMissing(name);
    w->setVisible(shown);
    w->setEnabled(shown);
}

void LevelScene1::wireButtons() {
    for (const std::string& name : missingDialogs()) offer(name, false);
    // These handlers run without hideMenu before them, unlike the ones wired by onEnd.
    // Button_caidan depends on it: with the menu open, closing it first would make showMenu see a
    // closed menu and open it again.
    const struct {
        const char* name;
        void (LevelScene1::*handler)();
    } live[] = {{"Button_caidan", &LevelScene1::showMenu},
                {"Button_caidan_bg", &LevelScene1::hideMenuFunc},
                {"Button_level_power", &LevelScene1::PowerFunc}};
    for (const auto& b : live) {
        auto* button = dynamic_cast<ui::Button*>(widget(b.name));
        if (!button) continue;
        // Copied out of the table, which is a local and is gone by the time a touch arrives.
        auto handler = b.handler;
        button->addTouchEventListener([this, handler](ui::Widget*, ui::TouchEventType type) {
            if (type != ui::TouchEventType::ENDED) return;
            playButtonSound();
            (this->*handler)();
        });
    }
    // For buttons that lead away from the bar: the menu closes first, then the action runs. The
    // listener keeps its own copies of fn and sound.
    auto onEnd = [this](const char* name, std::function<void()> fn, bool sound = true) {
        auto* button = dynamic_cast<ui::Button*>(widget(name));
        if (!button) return;
        button->addTouchEventListener([this, fn, sound](ui::Widget*, ui::TouchEventType type) {
            if (type != ui::TouchEventType::ENDED) return;
            if (sound) playButtonSound();
            hideMenu();
            fn();
        });
    };
    for (const char* name : {"Button_store", "Button_level_gold"}) {
        // The widget's tag names the tab the store opens on.
        ui::Widget* w = widget(name);
        // A missing widget, or a tag other than kPropsTab, falls back to the coins tab.
        int tab = w && w->getTag() == StoreLayer::kPropsTab ? StoreLayer::kPropsTab
                                                            : StoreLayer::kCoinsTab;
        onEnd(name, [tab] {
            if (StoreLayer* shop = StoreLayer::open(0.8f)) shop->selectDaojuBar(tab);
        });
    }
    onEnd("Button_rank", [] { DeiceInfo::GetInstance()->loadWebView(kRankPage); });
    onEnd("Button_setting", [] { ShowInfoLayer::open(); });
    onEnd("Button_friend", [this] { FriendLayer::open(this); });
    onEnd("Button_mail", [this] { MailLayer::open(this); });
    onEnd("Button_qiandao", [this] { QiandaoLayer::open(this); });
    onEnd("Button_qiandao2", [this] { QiandaoLayer::open(this); });
    onEnd("Button_update", [] { UpdateLayer::open(); });
    onEnd("Button_bag", [this] { BagListLayer::open(this); });
    onEnd(
        "Button_level_sliver", [this] { SliverIntorduceLayer::open(this); }, false);
    onEnd("Button_newgift", [this] { GetNewGiftLayer::open(this); });
    onEnd("Button_duihuan", [this] { RedeemCodeLayer::open(this); });
    onEnd("Button_invite", [this] { InviteCodeLayer::open(this); });
    onEnd("Button_share", [this] { ShareCoinLayer::open(this, ShareCoinLayer::kFromMap); });
    // The chosen level comes back through m_pInstance, so a choice reported after the scene has
    // left is dropped.
    onEnd("Button_star", [this] {
        StarLayer::open(this, [](int level) {
            if (m_pInstance) m_pInstance->jumpToLevel(level);
        });
    });
    onEnd("Button_Return", [] {
        Director::getInstance()->replaceScene(TransitionFade::create(0.5f, StartScene::create()));
    });
}

void LevelScene1::onEnter() {
    Scene::onEnter();
    log("enter LevelScene1");
    registerSceneKeys(this);
}

void LevelScene1::onExit() {
    unregisterSceneKeys(this);
    // Compared first because replaceScene is handed a finished scene: a new map may already have
    // put itself here in init, and clearing the pointer then would cut it off from its callbacks.
    if (m_pInstance == this) m_pInstance = nullptr;
    Scene::onExit();
    // The bar and the map are built only in init, so a scene that has left cannot be entered again
    // with them.
    removeAllChildren();
}

void LevelScene1::openEntry(int level) {
    // The hook is static and shared by every opening, so it looks the scene up when called instead
    // of holding this.
    EnterLevelLayer::mapClosed_ = [] {
        if (m_pInstance && m_pInstance->map_) m_pInstance->map_->enterLevelLayerClose();
    };
    // Without a dialog nothing would call mapClosed_, so the map gets its closing call here.
    if (!EnterLevelLayer::open(this, level, EnterLevelLayer::kFromMap))
        map_->enterLevelLayerClose();
}

void LevelScene1::playLevel(int level) {
    TUserDefault* p = store();
    p->setIntegerForKey(prefs::kSelectLevel, level);
    // kLevel only rises here: with 10 stored, replaying level 3 leaves 10, while playing 11 makes
    // it 11.
    if (p->getIntegerForKey(prefs::kLevel) < level) p->setIntegerForKey(prefs::kLevel, level);
    // Made on first use and kept for later boards; this comes before the board is created.
    if (!g_levelmanager_) g_levelmanager_ = new LevelManager(GameLayer::kMaxLevel);
    ZhuyanLayer* container = ZhuyanLayer::create();
    container->addChild(GameLayer::create());
    // Order 2 puts the board above the bar at 0 and the map at -1, which both stay in the scene
    // underneath.
    addChild(container, 2);
    container->hideAll();
}

void LevelScene1::backFromLevel(int code) {
    // The scene stayed alive under the board and init does not run again, so the music and the
    // hidden banner are set up once more here.
    if (music_enable_) AudioEngine::getInstance()->playBackgroundMusic("music/layer/mapbg.mp3");
    // The level just played may have raised kLevel past the limit for the update button.
    checkShowUpdate();
    DeiceInfo::GetInstance()->hideAd(kAdBanner);
    switch (code) {
        case 1:
            PopAddPower();
            break;
        case 2:
        case 4:
            // Codes 2 and 4 differ only in this flag, which is true for 2.
            map_->PopNextEnter(code == 2);
            break;
        case 3:
        case 6:
            map_->PopCurLevel();
            break;
        default:  // 5: nothing to show
            break;
    }
}

std::string LevelScene1::starText(int stars) {
    return std::to_string(stars) + "/" + std::to_string(kMaxStars);
}

int LevelScene1::starPercent(int stars) {
    // Integer division rounds down: 450 stars give 50 and 899 give 99, so 100 appears only with
    // all 900.
    return stars * 100 / kMaxStars;
}

void LevelScene1::updateStar() {
    int stars = 0;
    // Each level is clamped to 0 to 3, so an odd stored value cannot push the sum outside 0 to
    // 900.
    for (int level = 1; level <= kPlayableLevels; ++level)
        stars += std::clamp(GameDao::GetInstance()->getJustStar(level), 0, 3);
    if (auto* label = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_star_num")))
        label->setStringValue(starText(stars));
    if (auto* bar = dynamic_cast<ui::LoadingBar*>(widget("ProgressBar_star")))
        bar->setPercent(float(starPercent(stars)));
}

// Gives either the power count or the countdown of the unlimited hour, depending on since, the
// seconds since that hour began. For example, since 125 leaves 3475 seconds, which is 57 * 60 + 55
// and reads "00:57:55". The label scale goes out through scale, 1 for the count and 0.9 for the
// countdown.
std::string LevelScene1::powerText(int64_t since, int power, float& scale) {
    char text[32];
    // Strictly greater, so second 3600 still belongs to the hour and reads 00:00:00.
    // addUnlimitedFlame draws the line at the same second.
    if (since > kUnlimitedSeconds) {
        scale = 1;
        std::snprintf(text, sizeof text, "%d/%d",
                      std::clamp(power, 0, TUserDefault::DEFAULT_POWER_NUM),
                      TUserDefault::DEFAULT_POWER_NUM);
    } else {
        // The first second of the hour still reads 59:59, not 60:00.
        const int64_t left = std::min<int64_t>(kUnlimitedSeconds - std::max<int64_t>(since, 0),
                                               kUnlimitedSeconds - 1);
        scale = 0.9f;
        std::snprintf(text, sizeof text, "00:%02d:%02d", int(left / 60), int(left % 60));
    }
    return text;
}

void LevelScene1::updatePower(int) {
    const int64_t now = GlobalSchedule::getCurrentTime();
    int64_t since = now - store()->getIntegerForKey(prefs::kUnlimitedPowerStart);
    // A stored start later than the current time gives a negative age. The start is then moved to
    // now, so the age is 0 and the countdown runs from 59:59.
    if (since < 0) {
        store()->setIntegerForKey(prefs::kUnlimitedPowerStart, int32_t(now));
        since = 0;
    }
    float scale = 1;
    std::string text = powerText(since, GlobalSchedule::PowerCurrentNum, scale);
    if (auto* label = dynamic_cast<ui::Label*>(widget("Label_power_num"))) {
        label->setText(text);
        label->setScale(scale);
    }
}

// A mail raises the badge when its state is 0, it is not deleted and its type is 1, 3 or 4. Mails
// of other types stay in the inbox without being counted.
int LevelScene1::mailBadgeCount(const std::vector<MsgData>& inbox) {
    return int(std::count_if(inbox.begin(), inbox.end(), [](const MsgData& m) {
        return m.state == 0 && !m.deleted && (m.type == 1 || m.type == 3 || m.type == 4);
    }));
}

// Builds a power request and a power gift from every robot friend, so three robots among ten
// friends give six mails. Nothing is stored here; checkRobotMsg does that.
std::vector<MsgData> LevelScene1::robotMessages(const std::vector<FriendData>& friends,
                                                int32_t me) {
    std::vector<MsgData> mails;
    for (const FriendData& f : friends) {
        if (f.type != kRobotFriend) continue;
        for (int type : {kPowerRequest, kPowerGift}) {
            MsgData m;
            m.fromId = f.userId;
            m.toId = me;
            m.type = type;
            m.nickName = f.nickName;
            m.headImage = f.headImage;
            mails.push_back(m);
        }
    }
    return mails;
}

void LevelScene1::checkRobotMsg() {
    TUserDefault* p = store();
    if (!p->getTimeForKey(prefs::kSystemMessageTime)) return;  // done today
    GameDao* dao = GameDao::GetInstance();
    const auto mails = robotMessages(dao->friends(), p->getIntegerForKey(prefs::kAccountId));
    for (const MsgData& m : mails) dao->insertMsgData(m);
    // Marked only when mails were inserted, so a player without robot friends is checked again the
    // next time the map opens.
    if (!mails.empty()) p->setTimeForKey(prefs::kSystemMessageTime);
}

void LevelScene1::upTime(float) {
    TUserDefault* p = store();
    p->getCommentCoin(false);
    const int unread = mailBadgeCount(GameDao::GetInstance()->inbox());
    // The badge hides at zero, while the number below it is still written.
    if (ui::Widget* badge = widget("Image_msg_hint")) badge->setVisible(unread > 0);
    if (auto* count = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_msgnum")))
        count->setStringValue(std::to_string(unread));
    if (auto* coins = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_5")))
        coins->setStringValue(std::to_string(p->getIntegerForKey(prefs::kCoins)));
    if (auto* silver = dynamic_cast<ui::Label*>(widget("Label_star_num")))
        silver->setText(std::to_string(p->getIntegerForKey(prefs::kSliver)));
    updatePower(0);
    if (ForceExitGameLayer::due()) ForceExitGameLayer::open(this);
    // The tick can only hide this button, within a second of the stored value reaching 0. Showing
    // it is left to applyGiftRules, which runs once per scene.
    if (p->getIntegerForKey(prefs::kNewPlayerPack) == 0) offer("Button_newgift", false);
    const bool pastRankLevel = p->getIntegerForKey(prefs::kLevel) > kRankLevel;
    // Up to level 5 the rank button is disabled but its visibility is left alone, while share is
    // hidden altogether. From level 6 on both can be pressed.
    if (ui::Widget* rank = widget("Button_rank")) rank->setEnabled(pastRankLevel);
    offer("Button_share", pastRankLevel);
}

void LevelScene1::checkShowUpdate() {
    ui::Widget* update = widget("Button_update");
    DeiceInfo* device = DeiceInfo::GetInstance();
    // Once visible the button stays so for this scene, and the bridge is not asked again.
    if (!update || update->isVisible()) return;
    // All three must hold: checkUpdate returns some text, the stored level is at least 7, and the
    // flag is not '1'.
    if (!device->checkUpdate(0).empty() &&
        store()->getIntegerForKey(prefs::kLevel) > kUpdateLevel &&
        device->appStateFlag(kFlagGuestOnly) != '1')
        offer("Button_update", true);
}

void LevelScene1::applyGiftRules() {
    TUserDefault* p = store();
    DeiceInfo* device = DeiceInfo::GetInstance();
    // Any one of these hides the gift: a level of 5 or less, the flag at '0', price points above
    // 0, or a pack value of 0.
    const bool hidden = p->getIntegerForKey(prefs::kLevel) <= kRankLevel ||
                        device->appStateFlag(kFlagGift) == '0' ||
                        p->getIntegerForKey(prefs::kPricePoints) > 0 ||
                        p->getIntegerForKey(prefs::kNewPlayerPack) == 0;
    offer("Button_newgift", !hidden);
    // Written only while the stored value is 0, so a later visit to the map keeps the time saved
    // first.
    if (device->appStateFlag(kFlagGiftTime) == '1' && p->getIntegerForKey(prefs::kOfferTime) == 0)
        p->setIntegerForKey(prefs::kOfferTime, int32_t(device->getBuyLimitT()));
}

void LevelScene1::showGreeting() {
    if (AccountLoginSuccLayer::show) {
        // Cleared before the dialog is made, so opening the map again does not repeat the
        // greeting.
        AccountLoginSuccLayer::show = false;
        if (auto* dialog = AccountLoginSuccLayer::create()) {
            // The reward check waits for the greeting to close, which keeps the two dialogs from
            // lying over each other.
            dialog->setOnClose([] {
                if (m_pInstance) m_pInstance->checkLoginReward();
            });
            dialog->openInContainer(this, 0.8f, 1.0f, 0.5f, false);
        }
        return;
    }
    checkLoginReward();
}

// At most one of the three follows, in this order: the first-login reward, the update reward, then
// the daily sign-in. The chain stops at the first match, so on a first login checkSomeUpdate is
// not called at all. A player still on level 1 gets no sign-in dialog from here.
void LevelScene1::checkLoginReward() {
    TUserDefault* p = store();
    if (p->getIfFirstLogin()) {
        GetRewardLayer::open(GetRewardLayer::kFirstLogin, this);
    } else if (p->checkSomeUpdate(DeiceInfo::GetInstance()->getCodeVer())) {
        GetRewardLayer::open(GetRewardLayer::kUpdate, this);
    } else if (p->getIntegerForKey(prefs::kLevel) > 1) {
        scheduleOnce([this](float dt) { showQianDao(dt); }, 1.0f, "showQianDao");
    }
}

void LevelScene1::showQianDao(float) {
    if (!QiandaoLayer::signInDue()) return;
    // Shown before the dialog opens, because flyQianDaoAway later does nothing with a hidden
    // button.
    offer("Button_qiandao", true);
    QiandaoLayer* dialog = QiandaoLayer::open(this);
    if (!dialog) return;
    dialog->setOnClose([] {
        // Closing the dialog without signing in leaves signInDue true, and the button stays. Both
        // this callback and the delayed one look the scene up again, since it may leave before
        // either runs.
        if (m_pInstance && !QiandaoLayer::signInDue() && GlobalSchedule::ServerTime != -1)
            m_pInstance->scheduleOnce(
                [](float) {
                    if (m_pInstance) m_pInstance->flyQianDaoAway();
                },
                1.0f, "flyQianDaoAway");
    });
}

// Signed today: the button flies into the menu, which squashes as it takes it.
void LevelScene1::flyQianDaoAway() {
    ui::Widget* button = widget("Button_qiandao");
    if (!button || !button->isVisible()) return;
    // Disabled at once, so it cannot be pressed while it flies.
    button->setEnabled(false);
    // The target (50, 54) is a world position, converted because MoveTo works in the space of the
    // button's parent. Move and shrink run together for 0.4 seconds; only after the button is
    // hidden does the menu squash, for 0.53 seconds in all, ending at its normal scale.
    button->runAction(Sequence::create(
        {Spawn::create({MoveTo::create(0.4f, button->getParent()->convertToNodeSpace({50, 54})),
                        ScaleTo::create(0.4f, 0.3f)}),
         Hide::create(), CallFunc::create([this] {
             if (ui::Widget* menu = widget("Button_caidan"))
                 menu->runAction(Sequence::create(
                     {ScaleTo::create(0.1f, 1.1f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.1f),
                      ScaleTo::create(0.15f, 1.05f, 0.95f), ScaleTo::create(0.08f, 1, 1)}));
         })}));
}

void LevelScene1::addUnlimitedFlame() {
    const int64_t since =
        GlobalSchedule::getCurrentTime() - store()->getIntegerForKey(prefs::kUnlimitedPowerStart);
    // init has run updatePower before this, and that moves a start lying in the future to now, so
    // the test for a negative age is a second guard.
    if (since < 0 || since > kUnlimitedSeconds) return;
    auto* flame = Sprite::create();
    flame->setPosition(25, 1100);
    if (Animation* a = Animation::createFromSheet("img/power_effect.png", {40, 70}, 7, 7, 0.1f))
        flame->runAction(RepeatForever::create(Animate::create(a)));
    addChild(flame, 0);
    ui::Widget* hint = widget("Image_unlimited_power_tishi");
    // The flame is already in place here; only the hint is limited to the first minute.
    if (!hint || since > kUnlimitedHintSeconds) return;
    hint->setVisible(true);
    // One pulse takes 0.5 + 0.5 seconds, so 20 of them run for 20 seconds before the hint hides.
    hint->runAction(Sequence::create(
        {Repeat::create(Sequence::create({ScaleTo::create(0.5f, 0.95f), ScaleTo::create(0.5f, 1)}),
                        20),
         Hide::create()}));
}

void LevelScene1::showMenu() {
    // The same button opens and closes the menu.
    if (menuOpen_) {
        hideMenu();
        return;
    }
    ui::Widget* menu = widget("Button_caidan_bg");
    if (!menu) return;
    // Set only once the widget is known to exist, so a layout without it never leaves the menu
    // marked open.
    menuOpen_ = true;
    // A closing animation may still be running, and its final Hide would make the reopened menu
    // vanish.
    menu->stopAllActions();
    menu->setVisible(true);
    menu->setEnabled(true);
    menu->setScale(0.45f);
    menu->runAction(EaseElasticOut::create(ScaleTo::create(0.4f, 1)));
}

void LevelScene1::hideMenu() {
    // Called on nearly every button press and by the map, mostly with the menu closed; returning
    // here keeps the shrink from playing on a hidden menu.
    if (!menuOpen_) return;
    menuOpen_ = false;
    ui::Widget* menu = widget("Button_caidan_bg");
    if (!menu) return;
    menu->stopAllActions();
    // Touches stop now, although the menu stays visible for the 0.2 seconds of the shrink.
    menu->setEnabled(false);
    menu->runAction(Sequence::create({ScaleTo::create(0.2f, 0.45f), Hide::create()}));
}

void LevelScene1::hideMenuFunc() {
    hideMenu();
}

void LevelScene1::jumpToLevel(int level) {
    if (map_) map_->goToLevel(level);
}

// The power dialog is not part of the game yet.
// Back from a level that could not start for want of power: "continue" plays the chosen level.
void LevelScene1::PopAddPower() {
    PowerLayer::open(this, 1, PowerLayer::kFromMap);
}

// Opens the same dialog as PopAddPower but with another origin value, which lets the dialog tell
// the two apart.
void LevelScene1::PowerFunc() {
    PowerLayer::open(this, 1, PowerLayer::kFromMapButton);
}

// Reached through the map's allLevelsDone hook; if the dialog cannot be created, the map simply
// stays as it is.
void LevelScene1::showWinAll() {
    if (WinallLayer* dialog = WinallLayer::create()) dialog->openIn(this, 0.8f, 0.5f, false, 2);
}
