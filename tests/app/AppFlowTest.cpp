// Application frame: start-up order, scene flow, background and foreground, the busy layer.
#include <gtest/gtest.h>

#include <memory>

#include "app/AppDelegate.h"
#include "app/LevelScene1.h"
#include "app/LoadingLayer.h"
#include "app/LoadingScene.h"
#include "app/StartScene.h"
#include "app/base/ZhuyanLayer.h"
#include "board/GameLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "platform/DeiceInfo.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

// Drives the whole application without a display and checks what a player would see from launch to
// the level map. Each test launches an AppDelegate, moves time forward with HeadlessRunner, and
// then looks at the running scene, the log lines or the stored preferences. The director, the
// preference store and several static members are shared by the process, so tests set them before
// launching and put back what would disturb the next launch. Waits matter: scene changes and
// removed layers show only after the frames that carry them out.
class AppFlowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A static count that outlives a test; a leftover would spoil the exact counts expected
        // below.
        ZhuyanLayer::addLayer = 0;
    }
    void launch() {
        app = std::make_unique<AppDelegate>(Size(405, 720));
        app->applicationDidFinishLaunching();
    }
    template <class T>
    bool running() const {
        // The cast gives null for a scene of another type and also when no scene is running, so
        // both answer false.
        return dynamic_cast<T*>(Director::getInstance()->getRunningScene()) != nullptr;
    }
    size_t indexOf(const std::string& line) const {
        auto& lines = logLines();
        // A line that was not logged gives the number of lines, one past the last index.
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    }
    std::unique_ptr<AppDelegate> app;
};

TEST_F(AppFlowTest, StartUpAndSceneFlow) {
    launch();
    EXPECT_LT(indexOf("init device"), indexOf("init device end"));
    // Together with the check above this proves that both lines were logged, since a missing one
    // would have the index size().
    EXPECT_LT(indexOf("init device end"), logLines().size());
    EXPECT_TRUE(running<LoadingScene>());
    // The design size stays the same although the window was opened at 405 by 720.
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(640, 1136));
    HeadlessRunner::step();  // the loading scene hands over with a fade of 1 s
    EXPECT_TRUE(logged("enter StartScene"));
    HeadlessRunner::seconds(1.0);
    EXPECT_TRUE(running<StartScene>());
    HeadlessRunner::tap({320, 420});  // the start button
    HeadlessRunner::step();
    HeadlessRunner::seconds(0.5);
    EXPECT_TRUE(running<LevelScene1>());
}

TEST_F(AppFlowTest, ADirectLevelOpensItsBoardOverTheHiddenMap) {
    // Set before the launch, which picks it up, and cleared right after it so that later tests
    // start normally.
    LoadingScene::directLevel_ = 3;
    launch();
    LoadingScene::directLevel_ = 0;
    HeadlessRunner::step();
    HeadlessRunner::seconds(1.0);
    ASSERT_TRUE(running<LevelScene1>());
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);
    GameLayer* board = nullptr;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren()) {
        auto* container = dynamic_cast<ZhuyanLayer*>(child);
        if (container) {
            // The board is expected as the container's first child.
            board = dynamic_cast<GameLayer*>(container->getChildren().front());
        } else {
            EXPECT_FALSE(child->isVisible());  // the map is hidden behind the level
        }
    }
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->curLevel, 3);
    EXPECT_EQ(TUserDefault::GetInstance()->getIntegerForKey(prefs::kSelectLevel), 3);
}

TEST_F(AppFlowTest, AnInterruptedLoginStartsAsGuest) {
    TUserDefault* prefs = TUserDefault::GetInstance();
    // Uses the device's own id, as the launch does, so the launch can decode what is stored here.
    // The launch empties the cache and loads again, so the values must come through the store.
    prefs->initData(DeiceInfo::GetInstance()->getDeviceID());
    prefs->setIntegerForKey(prefs::kLoginState, 2);
    prefs->setIntegerForKey(prefs::kLevel, 7);
    launch();
    EXPECT_EQ(prefs->getIntegerForKey(prefs::kLoginState), 1);
    EXPECT_EQ(prefs->getIntegerForKey(prefs::kLevel), 7);  // only the login state changed, no reset
}

TEST_F(AppFlowTest, BackgroundRemovesTheBusyLayerAndStopsTheLoop) {
    struct Case {
        // With music on, the background pauses it; with music off, it is not reported as paused.
        // Both rounds expect it playing after the return.
        int music;
        bool paused;
    } cases[] = {{1, true}, {0, false}};
    for (auto& c : cases) {
        launch();
        HeadlessRunner::seconds(1.5);
        auto* audio = AudioEngine::getInstance();
        audio->playBackgroundMusic("music/bg.mp3");
        TUserDefault::GetInstance()->setIntegerForKey(prefs::kMusic, c.music);
        ASSERT_NE(LoadingLayer::showLoading(), nullptr);
        app->applicationDidEnterBackground();
        EXPECT_EQ(LoadingLayer::m_pInstance, nullptr);
        EXPECT_TRUE(GameDao::backGround);
        EXPECT_EQ(audio->isBackgroundMusicPaused(), c.paused);
        // Frames are requested while in the background, and the total must not move.
        uint64_t frames = Director::getInstance()->getTotalFrames();
        HeadlessRunner::frames(3);
        EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames);
        app->applicationWillEnterForeground();
        EXPECT_FALSE(GameDao::backGround);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        // The busy layer's container is not counted out until a frame has run after the return.
        HeadlessRunner::step();
        EXPECT_EQ(ZhuyanLayer::addLayer, 0);  // the busy layer's container is gone too
        EXPECT_TRUE(logged("game onPause") && logged("game onResume"));
        audio->stopBackgroundMusic();
        // Clears the director so that the second round launches from an empty state.
        Director::getInstance()->reset();
    }
}

TEST_F(AppFlowTest, BusyLayerLeavesOnItsFifthTick) {
    launch();
    HeadlessRunner::seconds(5.0);  // on to the map, which the start screen opens by itself
    ASSERT_TRUE(running<LevelScene1>());
    LoadingLayer::showLoading();
    // Four seconds leave the layer one tick short; the further second below brings the fifth and
    // removes it.
    HeadlessRunner::seconds(4.0);
    EXPECT_NE(LoadingLayer::m_pInstance, nullptr);
    HeadlessRunner::back();  // the back key cannot close it
    EXPECT_NE(LoadingLayer::m_pInstance, nullptr);
    HeadlessRunner::seconds(1.0);
    EXPECT_EQ(LoadingLayer::m_pInstance, nullptr);
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
}

TEST_F(AppFlowTest, LostContextIsRebuiltWithoutANewApplication) {
    launch();
    int posted = 0;
    // The callback holds a reference to the local counter, so the observer must be removed before
    // the test returns.
    NotificationCenter::getInstance()->addObserver(this, "event_come_to_foreground",
                                                   [&] { ++posted; });
    TUserDefault* prefs = TUserDefault::GetInstance();
    app->applicationGraphicsContextRecreated();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(TUserDefault::GetInstance(), prefs);
    NotificationCenter::getInstance()->removeAllObservers(this);
}
