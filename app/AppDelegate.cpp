// Application start-up, pause and resume.
#include "app/AppDelegate.h"

#include <string>
#include <vector>

#include "app/DeviceProfileMirror.h"
#include "app/GameDbClock.h"
#include "app/LoadingLayer.h"
#include "app/LoadingScene.h"
#include "app/base/GameGlobals.h"
#include "board/BoardDialogs.h"
#include "board/GameLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/PropertyList.h"
#include "engine/network/HttpClient.h"
#include "engine/textures/Texture2D.h"
#include "level/LevelManager.h"
#include "net/HttpAccountService.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicClock.h"
#include "screens/level/LevelFlow.h"
#include "screens/level/LevelOverlays.h"
#include "screens/meta/ExitGameLayer.h"
#include "screens/meta/ForceExitGameLayer.h"
#include "screens/meta/GetRewardLayer.h"
#include "screens/meta/PaySelectLayer.h"
#include "screens/meta/StartLayer.h"
#include "screens/meta/UpdateLayer.h"
#include "social/SocialLayouts.h"
#include "social/RankLayer.h"
#include "store/DBUtil.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

namespace {

// The bridge's overlays and the scheduler's slots that are layers of this frame or its screens.
void connectPlatform(DeiceInfo* device) {
    PlatformOverlays overlays;
    overlays.showLoading = [] { LoadingLayer::showLoading(); };
    overlays.leaveLoading = [] {
        if (LoadingLayer::m_pInstance) LoadingLayer::m_pInstance->leaveLoading();
    };
    overlays.showPaySelect = [] { PaySelectLayer::open(); };
    device->setOverlays(std::move(overlays));
    auto guest = g_localizable_string.find("nickyouke");
    if (guest != g_localizable_string.end()) device->setGuestNickName(guest->second);
    GlobalSchedule::receivers().loginResult = [](int result) { StartLayer::loginRes = result; };
    GlobalSchedule::receivers().showUpdate = [] { UpdateLayer::open(); };
    GlobalSchedule::receivers().showInviteReward = [](int friends) {
        GetRewardLayer::openFriendInvite(friends);
    };
    ExitGameLayer::exitGame_ = AppDelegate::exitGame;
    BoardDialogs::get().openForceExit = [](GameLayer& board) {
        ForceExitGameLayer::open(board.getParent());
    };
}

// The bridge's values as the database thread's uploads see them.
DeviceProfileMirror* profileMirror_ = nullptr;

// What the server layer needs of the bridge and the game clock.
void connectServerLayer(DeiceInfo* device) {
    // The bridge is the process's one instance, so is its mirror.
    if (!profileMirror_) profileMirror_ = DeviceProfileMirror::create(device);
    NetHooks::device = [] { return profileMirror_->get(); };
    NetHooks::gameClock = [] { return GlobalSchedule::getCurrentTime(); };
    NetHooks::serverTimeTaken = [](int64_t t) { GlobalSchedule::setServerTime(int32_t(t)); };
}

// What the database needs of the higher layers, handed down before anything can start it (the
// preference store's first upload mark does): it seals best results with the device id.
void prepareDatabase(DeiceInfo* device) {
    GameDbClock::shared()->refresh();
    GameDao::setClock(GameDbClock::shared());
    GameDao::setBridge({device->getDeviceID(), "", ""});
    GameDao::setTradeNumbers([device] { return device->getOutTradNo(); });
    GameDao::setTargetScore([](int level) {
        const ChengyuInfo* info = g_levelmanager_ ? g_levelmanager_->GetLevel(level) : nullptr;
        return info ? info->score : 0;
    });
    std::vector<std::string> placeholders;
    for (const char* key : {"nickyouke", "nickcomputer"}) {
        auto it = g_localizable_string.find(key);
        if (it != g_localizable_string.end()) placeholders.push_back(it->second);
    }
    GameDao::setPlaceholderNames(placeholders);
}
}  // namespace

AppDelegate::AppDelegate(const Size& frameSize) : frameSize_(frameSize) {
    Director::getInstance()->setFrameSize(frameSize);
    DBUtil::dbPath = FileUtils::getInstance()->getWritablePath() + "game.db";
    g_localizable_string = PropertyList::loadTextDictionary("localizable.xml");
    DeiceInfo* device = DeiceInfo::GetInstance();
    connectPlatform(device);
    prepareDatabase(device);
    TUserDefault* prefs = TUserDefault::GetInstance();
    prefs->initData(device->getDeviceID());
    log("init device");
    device->init();
    log("init device end");
    connectServerLayer(device);
    HttpUtil::sharedHttpUtil();
    static HttpAccountService accounts;
    AccountService::set(&accounts);
    // Refreshed by the game thread whenever a login changes the player's name or picture.
    GameDao::setBridge({device->getDeviceID(), device->getNickName(), device->getHeadImageUrl()});
    LevelFlow::install();
    SocialScreens::install();
    RankLayer::install();
    GameDao::GetInstance();
    // Ends a login left half done and resets the progress when a stored value failed its check.
    prefs->settleStartUp();
    // Boards seed their randomness and count play time by the device's clock, and time their
    // reshuffles by the monotonic one.
    GameLayer::setClock(DeviceClock::system(), MonotonicClock::system());
    LevelOverlays::install();
}

AppDelegate::~AppDelegate() {
    // Every way out (the exit dialog, the window closed, the end of --frames) ends here.
    GameDao::lastDatabaseStep();
    HttpClient::getInstance()->stopWorker();
    AudioEngine::getInstance()->end();
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    g_size_screen = director->getFrameSize();
    director->setDesignResolutionSize(g_size_design.width, g_size_design.height,
                                      ResolutionPolicy::ExactFit);
    director->runWithScene(LoadingScene::create());
    GlobalSchedule::start(1.0f, 0.0f);
    // Server exchanges run on the HTTP client's own thread from now on.
    HttpClient::getInstance()->startWorker();
    director->getScheduler()->schedule(
        [](float) {
            GameDbClock::shared()->refresh();
            profileMirror_->refresh();
        },
        GameDbClock::shared(), 1.0f, false, "refreshGameDbClock");
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    if (LoadingLayer::m_pInstance) LoadingLayer::m_pInstance->leaveLoading();
    GameDao::backGround = true;
    if (TUserDefault::GetInstance()->getIntegerForKey(prefs::kMusic) == 1) {
        AudioEngine::getInstance()->pauseBackgroundMusic();
    }
    log("game onPause");
    Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    GameDao::backGround = false;
    if (TUserDefault::GetInstance()->getIntegerForKey(prefs::kMusic) == 1) {
        AudioEngine::getInstance()->resumeBackgroundMusic();
    }
    log("game onResume");
    Director::getInstance()->startAnimation();
}

void AppDelegate::applicationGraphicsContextRecreated() {
    TextureCache::getInstance()->reloadAllTextures();
    NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}

// Sounds stop while the audio engine still runs; the database thread takes its last step
// before the director ends, so "game.db" holds everything queued.
void AppDelegate::exitGame() {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->stopBackgroundMusic();
    audio->end();
    GameDao::lastDatabaseStep();
    Director::getInstance()->end();
}
