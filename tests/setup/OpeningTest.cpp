// The head-up display of a level and the opening sequence that ends with the level in play.
#include <algorithm>
#include <set>

#include "board/ShoujiSprite.h"
#include "engine/nodes/Label.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LabelAtlas.h"
#include "tests/setup/LevelBoardFixture.h"

namespace {

// Without holes, cellPos[0][0] is the place of a real cell, so a tap there that selects nothing
// was refused by the board and did not merely miss.
const std::vector<std::string> kSmall = {"- - - -", "- - - -", "- - - -", "- - - -"};

// "fruit_type1" replaces the default of 10 in tinyLevelXml and the further goals are appended, so
// each goal asks for 7. Entries are applied in order: a key pushed again by the caller wins over
// the one set here.
TinyLevel withGoals(int goals) {
    TinyLevel level = {kSmall, {}};
    for (int i = 1; i <= goals; ++i)
        level.entries.push_back({"fruit_type" + std::to_string(i), "7"});
    return level;
}

std::string textOf(const GameLayer* board, const char* name) {
    auto* label = board->hud.get<eng::ui::LabelAtlas>(name);
    // A missing widget yields a text that matches no expected value, so the comparison fails with
    // a readable message instead of a null access.
    return label ? label->getStringValue() : "(none)";
}

// The layout is looked for on the search paths. Tests that read widgets skip themselves without
// it, while the timing test and the one without display run either way.
bool hasLayout() {
    return eng::FileUtils::getInstance()->isFileExist(HudWidgets::kLayoutFile);
}

}  // namespace

using OpeningTest = LevelBoardTest;

// Slide-in 0.4 s, fruits 0.5 s, the icons showing themselves one after another, 0.5 s, the
// flights, the banner leaving in 0.4 s.
TEST_F(OpeningTest, LastsByTheNumberOfGoalsAndRefusesTouchesUntilItEnds) {
    // Each goal adds 0.3 s to a fixed 2.5 s: 2.5 + 0.3 is 2.8, 2.5 + 0.6 is 3.1 and 2.5 + 1.2 is
    // 3.7.
    const std::pair<int, double> cases[] = {{1, 2.8}, {2, 3.1}, {4, 3.7}};
    for (auto [goals, seconds] : cases) {
        GameLayer* board = build(withGoals(goals), 100 + goals);
        uint64_t start = eng::Director::getInstance()->getTotalFrames();
        // Halfway through, the opening is surely still running, so the tap below has to leave the
        // selection empty.
        eng::HeadlessRunner::seconds(seconds / 2);
        EXPECT_FALSE(board->canTouchBegan());
        eng::HeadlessRunner::tap(board->cellPos[0][0]);
        EXPECT_FALSE(board->selection.hasSelection);
        ASSERT_TRUE(waitForPlay(board));
        // Time is taken from the director's frames at 60 a second, counted from before the first
        // half, so it covers the whole opening. The tolerance below is two and a half frames.
        double took = (eng::Director::getInstance()->getTotalFrames() - start) / 60.0;
        EXPECT_NEAR(took, seconds, 2.5 / 60) << goals << " goals";
        EXPECT_TRUE(board->attempt.playActive);
        EXPECT_TRUE(board->isTimerOn());
        EXPECT_TRUE(board->isScheduled("ShowCanXiaochu"));
        EXPECT_TRUE(board->canTouchBegan());
    }
}

TEST_F(OpeningTest, GoalIconsLandInTheirSlots) {
    if (!hasLayout()) GTEST_SKIP() << "no head-up display layout";
    GameLayer* board = play(withGoals(2));
    for (int i = 0; i < 2; ++i) {
        // Once landed, the flying icon is hidden but keeps its place on the slot, and the
        // display's own image takes over its picture, as the texture check further down shows.
        EXPECT_FALSE(board->getGoalIcon(i)->isVisible());
        EXPECT_EQ(board->getGoalIcon(i)->getPosition(), GameLayer::goalSlotPoint(2, i));
        EXPECT_EQ(board->attempt.goalLeft[i], 7);
        EXPECT_EQ(textOf(board, i ? "AtlasLabel_shouji_2" : "AtlasLabel_shouji_1"), "7");
    }
    auto* icon = board->hud.get<eng::ui::ImageView>("Image_shouji_1");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureFile(), board->getGoalIcon(0)->getPath());
    // Two goals use two of the slots: the second background shows, the third is hidden and its
    // image is the blank picture.
    EXPECT_TRUE(board->hud.get("Image_shouji_bg_2")->isVisible());
    EXPECT_FALSE(board->hud.get("Image_shouji_bg_3")->isVisible());
    EXPECT_EQ(board->hud.get<eng::ui::ImageView>("Image_shouji_3")->getTextureFile(),
              "img/image_null.png");
}

TEST_F(OpeningTest, DisplayShowsLevelMovesOrTimeAndAFreshScore) {
    if (!hasLayout()) GTEST_SKIP() << "no head-up display layout";
    GameLayer* moves = play(withGoals(1), 37);
    EXPECT_EQ(textOf(moves, "AtlasLabel_level"), "37");
    EXPECT_EQ(textOf(moves, "AtlasLabel_moves"), "20");
    EXPECT_EQ(textOf(moves, "AtlasLabel_score"), "0");
    EXPECT_TRUE(moves->hud.get("Image_title_bushu")->isVisible());
    EXPECT_FALSE(moves->hud.get("AtlasLabel_time")->isVisible());

    TinyLevel timed = withGoals(1);
    // These replace the default 20 moves and 0 seconds, which makes the level a timed one. 65
    // seconds are one minute and five, shown as "1:05".
    timed.entries.push_back({"moves", "0"});
    timed.entries.push_back({"time", "65"});
    // The board is built but not played, so no second has run off the clock when its text is read.
    GameLayer* clock = build(timed, 38);
    EXPECT_EQ(textOf(clock, "AtlasLabel_time"), "1:05");
    EXPECT_TRUE(clock->hud.get("Image_title_time")->isVisible());
    EXPECT_FALSE(clock->hud.get("AtlasLabel_moves")->isVisible());
}

TEST_F(OpeningTest, PropBarSlidesInFromBelow) {
    if (!hasLayout()) GTEST_SKIP() << "no head-up display layout";
    GameLayer* board = build(withGoals(1));
    eng::Node* hammer = board->hud.get("Image_hammer");
    // While the bar is sliding, the widget's own position is not its resting place, so the target
    // comes from homeOf. After one frame the hammer is still more than 200 points below it, and
    // after about a second it stands exactly there.
    eng::Vec2 home = board->hud.homeOf("Image_hammer");
    eng::HeadlessRunner::step();
    EXPECT_LT(hammer->getPosition().y, home.y - 200);
    eng::HeadlessRunner::seconds(1.05);
    EXPECT_EQ(hammer->getPosition(), home);
}

TEST_F(OpeningTest, EveryWidgetTheBoardKeepsIsInTheLayout) {
    if (!hasLayout()) GTEST_SKIP() << "no head-up display layout";
    GameLayer* board = build(withGoals(1));
    // Without a loaded layout every lookup would miss, so the test stops here rather than report
    // each name in turn.
    ASSERT_TRUE(board->hud.isLoaded());
    for (const std::string& name : HudWidgets::names())
        EXPECT_NE(board->hud.get(name), nullptr) << name;
}

TEST_F(OpeningTest, AWidgetNameTheLayoutLacksIsLoggedOnce) {
    if (!hasLayout()) GTEST_SKIP() << "no head-up display layout";
    GameLayer* board = build(withGoals(1));
    // The layout has Button_pause but no Button_paws. Three lookups of the wrong name must leave
    // exactly one log line, and the right name must leave none.
    const std::string line = "game ui publish/game_ui_zelka.json has no widget Button_paws";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(board->hud.get("Button_paws"), nullptr);
    EXPECT_EQ(std::count(logLines().begin(), logLines().end(), line), 1);
    EXPECT_NE(board->hud.get("Button_pause"), nullptr);
    EXPECT_FALSE(logged("has no widget Button_pause"));
}

TEST_F(OpeningTest, WithoutItsLayoutTheBoardPlaysWithoutDisplay) {
    // SetUp put the test's own level directory first, so keeping entry 0 alone still finds the
    // level file but no longer the layout. This has to happen before the board is built, which is
    // when the layout is loaded.
    eng::FileUtils::getInstance()->setSearchPaths(
        {eng::FileUtils::getInstance()->getSearchPaths()[0]});
    GameLayer* board = play(withGoals(2));
    EXPECT_TRUE(logged("game ui publish/game_ui_zelka.json not loaded"));
    EXPECT_FALSE(board->hud.isLoaded());
    EXPECT_TRUE(board->initFinish());
    EXPECT_TRUE(board->canTouchBegan());
    EXPECT_FALSE(logged("has no widget")) << "without a layout, lookups miss without a word";
}

// While the banner is open, the Collect column shows each goal's picture with its count, drawn
// over the banner (not hidden under the display).
TEST_F(OpeningTest, BannerShowsEachGoalWithItsCount) {
    if (!hasLayout()) GTEST_SKIP() << "no head-up display layout";
    TinyLevel level = withGoals(2);
    // This replaces the 7 that withGoals gave the second goal. With two different counts, the set
    // compared below can tell whether each label shows its own.
    level.entries.push_back({"fruit_type2", "12"});
    GameLayer* board = build(level);
    // The icons appear one after another, so once the last is fully opaque the first is too, and
    // the banner is still open.
    ASSERT_TRUE(eng::HeadlessRunner::runUntil(
        [board] {
            ShoujiSprite* last = board->getGoalIcon(1);
            return last->isVisible() && last->getOpacity() == 255;
        },
        5));
    eng::RecordingRenderer recorder;
    // The recorder is in place for a single frame and is taken off straight after, because it is a
    // local object that the director must not use once the test returns.
    eng::Director::getInstance()->setRenderer(&recorder);
    eng::HeadlessRunner::step();
    eng::Director::getInstance()->setRenderer(nullptr);

    // Returns the index of the first quad with this texture at or after `from`, or the number of
    // quads if there is none, so "less than size" means found. Quads are recorded in drawing
    // order: a search that starts at the banner finds what lies over it.
    auto drawnAt = [&recorder](const std::string& texture, size_t from) {
        const auto& quads = recorder.quads();
        for (size_t i = from; i < quads.size(); ++i) {
            if (quads[i].texture && quads[i].texture->getName() == texture) return i;
        }
        return quads.size();
    };
    size_t banner = drawnAt("img/hud/goal_banner.png", 0);
    ASSERT_LT(banner, recorder.quads().size());
    std::set<std::string> counts;
    for (int i = 0; i < 2; ++i) {
        ShoujiSprite* icon = board->getGoalIcon(i);
        EXPECT_LT(drawnAt(icon->getPath(), banner), recorder.quads().size()) << i;
        ASSERT_NE(icon->getCountLabel(), nullptr);
        counts.insert(icon->getCountLabel()->getString());
    }
    EXPECT_EQ(counts, (std::set<std::string>{"7", "12"}));
    EXPECT_LT(drawnAt("img/num/num_goal.png", banner), recorder.quads().size());

    ASSERT_TRUE(waitForPlay(board));
    // The count belongs to the banner alone; once the level is in play the icon has no label left.
    EXPECT_EQ(board->getGoalIcon(0)->getCountLabel(), nullptr);
}
