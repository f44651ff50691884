// The pause dialog's buttons, switches, clicks and advertisement; the pause refused once the
// level is decided; the prop help's rows, taps and drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "board/BoardOverlays.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "screens/level/HintLayer.h"
#include "screens/level/LevelOverlays.h"
#include "screens/level/PauseLayer.h"
#include "screens/meta/BuyCoinLayer.h"
#include "tests/dialogs/DialogFixture.h"
#include "tests/support/SoundLog.h"

// Every test here runs with a sound backend that logs into `sounds` and a search path headed by a
// folder of stub sound files. The helpers open the pause dialog from chosen preferences and count
// entries in a log.
class PauseHint : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The open-dialog counter is static and outlives a test, so it has to start from zero for
        // the checks against 0 and 1 below.
        ZhuyanLayer::addLayer = 0;
        // The engine plays only the sounds it finds.
        std::string root = dataDir() + "sounds/";
        eng::FileUtils::createDirectories(root + "music/layer");
        // Empty contents are enough, since the tests compare the names of sounds and not their
        // audio.
        for (const char* name : {"music/layer/button.mp3", "music/layer/gamebg.mp3"})
            eng::FileUtils::writeFileAtomically(root + name, "");
        auto* files = eng::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        // The new root goes in front of the existing paths instead of replacing them, so what the
        // base fixture made reachable stays reachable.
        paths.insert(paths.begin(), root);
        files->setSearchPaths(paths);
        eng::AudioEngine::getInstance()->setBackend(std::make_unique<SoundLog>(sounds));
    }
    void TearDown() override {
        // The logging backend writes into this fixture's `sounds`, which dies with the fixture. It
        // has to be replaced before that, or a later sound would be logged into freed memory.
        eng::AudioEngine::getInstance()->setBackend(std::make_unique<eng::AudioBackend>());
        // This also runs after tests that installed nothing; without it the overlays of one test
        // would still be hooked up in the next.
        LevelOverlays::uninstall();
        DialogTest::TearDown();
    }
    // The preferences are stored before create() so that the dialog is built from them, and three
    // frames pass so that it has opened before a test presses anything. The default for `reached`
    // is not past level five, so it brings no advertisement.
    PauseLayer* openPause(int music, int effects, int reached = 3) {
        store()->setIntegerForKey(prefs::kMusic, music);
        store()->setIntegerForKey(prefs::kEffect, effects);
        store()->setIntegerForKey(prefs::kLevel, reached);
        PauseLayer* dialog = PauseLayer::create();
        dialog->openIn(scene(), 1.0f, 0.01f);
        eng::HeadlessRunner::frames(3);
        return dialog;
    }
    // Entries must match as a whole: "bg music/layer/gamebg.mp3" is not counted as
    // "music/layer/gamebg.mp3".
    static int count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }
    std::vector<std::string> sounds;
};

TEST_F(PauseHint, SwitchesShowTheStateAndClickByTheEffectsTheyLeave) {
    const std::string click = "music/layer/button.mp3";
    // music and effects are the values stored before the press, key10 and key11 the same two
    // preferences after it. In each row a click is expected exactly when key11 is 1, so the
    // effects state left by the press decides, not the one before it.
    struct Case {
        int music, effects;
        const char* button;
        bool clicks;
        int key10, key11;
    } cases[] = {
        {1, 1, "Button_effect_on", false, 1, 0},  // effects go off: no click
        {1, 0, "Button_effect_off", true, 1, 1},  // effects go on: a click at once
        {1, 1, "Button_music_on", true, 0, 1},    // music off with effects on
        {1, 0, "Button_music_on", false, 0, 0},   // music off, effects off: silent
        {0, 1, "Button_music_off", true, 1, 1},   // music on with effects on
        {2, -3, "Button_music_on", false, 0, 0},  // odd stored values: above 0 is on
    };
    for (const Case& c : cases) {
        sounds.clear();
        PauseLayer* d = openPause(c.music, c.effects);
        // The enabled button of a pair shows the current state and is the one to press. With music
        // 2 and effects -3, Button_music_on is enabled and Button_effect_on is not.
        EXPECT_EQ(d->find("Button_music_on")->isEnabled(), c.music > 0) << c.button;
        EXPECT_EQ(d->find("Button_music_off")->isEnabled(), c.music <= 0) << c.button;
        EXPECT_EQ(d->find("Button_effect_on")->isEnabled(), c.effects > 0) << c.button;
        press(d->find(c.button));
        EXPECT_EQ(count(sounds, click), c.clicks ? 1 : 0) << c.button;
        // Both preferences are checked whichever switch was pressed, because the untouched one is
        // brought to 0 or 1 as well: in the last row a press on the music switch also turns the
        // stored -3 into 0.
        EXPECT_EQ(store()->getIntegerForKey(prefs::kMusic), c.key10) << c.button;
        EXPECT_EQ(store()->getIntegerForKey(prefs::kEffect), c.key11) << c.button;
        EXPECT_EQ(d->find("Button_music_on")->isEnabled(), c.key10 == 1) << c.button;
        EXPECT_EQ(d->find("Button_effect_off")->isEnabled(), c.key11 == 0) << c.button;
        // The dialog is closed and a frame passes before the next case, so that the cases do not
        // pile up in the scene.
        d->closeContainer();
        eng::HeadlessRunner::step();
    }
    sounds.clear();
    PauseLayer* d = openPause(0, 1);
    press(d->find("Button_music_off"));
    // Switching music on must start the background track once; a second start would show as a
    // count of 2.
    EXPECT_EQ(count(sounds, "bg music/layer/gamebg.mp3"), 1);
}

TEST_F(PauseHint, AnInterstitialIsAskedForPastLevelFiveEachTimeThePauseOpens) {
    // 5 is the last level without an advertisement, 6 the first with one. The repeated 6 shows
    // that a second opening asks again.
    for (int reached : {5, 6, 6}) {
        // The log is not cleared between rounds, so the requests are counted before and after, and
        // the difference belongs to this opening alone.
        size_t before = std::count_if(logLines().begin(), logLines().end(),
                                      [](const std::string& l) { return l == "showInter 0"; });
        openPause(1, 1, reached)->closeContainer();
        eng::HeadlessRunner::step();
        size_t after = std::count_if(logLines().begin(), logLines().end(),
                                     [](const std::string& l) { return l == "showInter 0"; });
        EXPECT_EQ(after - before, reached > 5 ? 1u : 0u) << reached;
    }
}

TEST_F(PauseHint, TheButtonsContinueLeaveOrRestartThroughTheEntryDialog) {
    // The restart further down is expected to name this level: "enter 7 2".
    store()->setIntegerForKey(prefs::kSelectLevel, 7);
    press(openPause(1, 1)->find("Button_close"));
    EXPECT_TRUE(called("timer"));
    // The counter is back at 0, so closing by the button has released the pause as well as
    // restarting the board's clock.
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    press(openPause(1, 1)->find("Button_menu"));
    EXPECT_TRUE(called("trans 6"));
    sounds.clear();
    press(openPause(1, 1)->find("Button_reset"));
    EXPECT_TRUE(called("enter 7 2"));
    EXPECT_EQ(count(sounds, "stop effects"), 1);
    // "timer" was already recorded by the close button above; without clearing, the check after
    // the back key would pass whatever that key did.
    calls.clear();
    openPause(1, 1);
    eng::HeadlessRunner::back();
    eng::HeadlessRunner::step();
    EXPECT_TRUE(called("timer"));
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
}

// During the bonus play is still active; the decided level can not be left from a pause.
TEST_F(PauseHint, NothingPausesOnceTheLevelIsDecided) {
    // With the overlays installed a pause request on the board opens a real dialog, so a counter
    // that stays at 0 means the request was refused.
    LevelOverlays::install();
    GameLayer* board =
        play({{"1 1 2 1 3", "3 4 5 3 4", "4 5 3 4 5", "5 3 4 5 3", "3 4 5 3 4"}, {}});
    struct Case {
        bool levelOver, resultShown;
    } cases[] = {{true, false}, {false, true}};
    // Either flag alone has to block the pause, and each is tried with the back key as well as
    // with the pause button.
    for (const Case& c : cases) {
        board->attempt.levelOver = c.levelOver;
        board->attempt.resultShown = c.resultShown;
        eng::HeadlessRunner::back();
        EXPECT_TRUE(board->backClick()) << "the board's container never closes";
        board->PauseFunc(board->hud.get("Button_pause"), eng::ui::TouchEventType::ENDED);
        EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    }
    // The same board with both flags cleared does pause. This shows that the zeros above come from
    // the flags and not from a board that could not pause at all.
    board->attempt.levelOver = board->attempt.resultShown = false;
    eng::HeadlessRunner::back();
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);
}

TEST_F(PauseHint, HelpListsSevenRowsStoppedOnTheirFirstFrame) {
    HintLayer* help = HintLayer::create();
    help->openIn(scene(), 1.0f, 0.01f);
    eng::HeadlessRunner::frames(3);
    ASSERT_EQ(help->getRowCount(), 7);
    // Seven rows of 242 make 1694; a change of the row height or the row count has to be carried
    // into both figures.
    EXPECT_EQ(help->getScroll()->getInnerContainerSize().height, 1694);
    for (int i = 0; i < 7; ++i) {
        // Rows are stacked upwards from the bottom: row 0 sits at 0 and row 6, the topmost, at
        // 1452.
        EXPECT_EQ(help->getRow(i).layout->getPositionY(), i * 242) << i;
        EXPECT_FALSE(help->getRow(i).animation->getAnimation()->isPlaying()) << i;
    }
    EXPECT_EQ(help->getRow(4).movement, "swap");
    // -1 means that no row is playing; 0 would be the first row.
    EXPECT_EQ(help->playingRow(), -1);
}

TEST_F(PauseHint, ATapPlaysOneDemonstrationAndADragPlaysNone) {
    HintLayer* help = HintLayer::create();
    help->openIn(scene(), 1.0f, 0.01f);
    eng::HeadlessRunner::frames(3);
    // The raw touches below are sent in world coordinates, so the button's local centre has to be
    // converted after the list has been scrolled.
    auto centreOf = [&](int i) {
        eng::ui::Button* play = help->getRow(i).play;
        return play->convertToWorldSpace(
            eng::Vec2(play->getContentSize().width / 2, play->getContentSize().height / 2));
    };
    // Scroll so that rows 0 to 2 are in view, then tap them.
    help->getScroll()->jumpToBottom();
    eng::HeadlessRunner::step();
    press(help->getRow(0).play);
    EXPECT_EQ(help->playingRow(), 0);
    EXPECT_FALSE(help->getRow(0).play->isEnabled());
    // Starting row 2 has to stop row 0 and enable its button again, so that one demonstration at
    // most is running.
    press(help->getRow(2).play);
    EXPECT_EQ(help->playingRow(), 2);
    EXPECT_TRUE(help->getRow(0).play->isEnabled());
    EXPECT_FALSE(help->getRow(0).animation->getAnimation()->isPlaying());
    // The finger moves 11 units, sideways or down, but is lifted where it started. The movement in
    // between must therefore disqualify the tap; comparing the start and end points would still
    // see one. Row 2 keeps playing.
    for (eng::Vec2 drag : {eng::Vec2(11, 0), eng::Vec2(0, -11)}) {
        eng::Vec2 from = centreOf(1);
        eng::HeadlessRunner::touchBegan(from);
        eng::HeadlessRunner::touchMoved(from + drag);
        eng::HeadlessRunner::touchEnded(from);
        eng::HeadlessRunner::step();
        EXPECT_EQ(help->playingRow(), 2) << drag.x << " " << drag.y;
    }
}

TEST_F(PauseHint, ThePreLevelListKeepsItsThreeRowsAtTheTopOfTheView) {
    HintLayer* help = HintLayer::create();
    help->openIn(scene(), 1.0f, 0.01f);
    help->selectKaishiItem();
    ASSERT_EQ(help->getRowCount(), 3);
    // Three rows of 242 make 726, but the container is never shorter than the view. In a view 900
    // high it is 900, and the rows start at 174, which puts the top one against the upper edge; in
    // a view of 600 it is 726 and they start at 0.
    EXPECT_EQ(help->getScroll()->getInnerContainerSize().height,
              std::max(726.0f, help->getScroll()->getContentSize().height));
    float base = std::max(0.0f, help->getScroll()->getContentSize().height - 726);
    const char* movements[] = {"ls_magic", "fresh", "ls_add_step3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(help->getRow(i).layout->getPositionY(), base + i * 242) << i;
        EXPECT_EQ(help->getRow(i).movement, movements[i]);
    }
    EXPECT_TRUE(help->find("Image_item2")->isVisible());
    EXPECT_FALSE(help->find("Image_item1")->isVisible());
}

TEST_F(PauseHint, TheBoardsHintButtonStopsItsPulseAndOpensTheHelp) {
    LevelOverlays::install();
    GameLayer* board =
        play({{"1 1 2 1 3", "3 4 5 3 4", "4 5 3 4 5", "5 3 4 5 3", "3 4 5 3 4"}, {}});
    eng::Node* button = board->hud.get("Button_hint");
    ASSERT_NE(button, nullptr);
    // The growth stands for the button's pulse. Ten frames into it the scale has left 1.0, so the
    // check below sees a real reset and not an untouched value.
    button->runAction(eng::ScaleTo::create(1.0f, 1.3f));
    eng::HeadlessRunner::frames(10);
    board->HintFunc();
    EXPECT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    ASSERT_EQ(ZhuyanLayer::addLayer, 1);
    bool found = false;
    // The help is not a direct child of the board but sits inside a container, so the search goes
    // two levels down.
    for (eng::Node* child : board->getChildren()) {
        for (eng::Node* inner : child->getChildren())
            found |= dynamic_cast<HintLayer*>(inner) != nullptr;
    }
    EXPECT_TRUE(found);
}

TEST_F(PauseHint, TheCoinPurchaseDialogOpensTheFullHelp) {
    BuyCoinLayer* dialog = BuyCoinLayer::create();
    scene()->addChild(dialog);
    dialog->InitType(201, 6);
    dialog->HelpFunc();
    HintLayer* help = nullptr;
    for (eng::Node* child : dialog->getChildren()) {
        for (eng::Node* inner : child->getChildren()) {
            if (auto* h = dynamic_cast<HintLayer*>(inner)) help = h;
        }
    }
    ASSERT_NE(help, nullptr);
    // Seven rows mean the full list, not the three-row list shown before a level.
    EXPECT_EQ(help->getRowCount(), 7);
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);
}
