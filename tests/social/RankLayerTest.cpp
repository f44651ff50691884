// The ranking panel: its layouts, the small view's four places and the player's own place, the
// big view's rows, the rest heights, the moves and clipping switches, and the panel's life.
#include <gtest/gtest.h>

#include "app/base/GameGlobals.h"
#include "engine/ui/ScrollView.h"
#include "tests/social/RankFixture.h"
#include "tests/support/LayoutWidgets.h"

namespace {

// Checks what the ranking panel shows for a given list and how it moves between hidden, small and
// big view. A test usually opens the panel on a host dialog, feeds it a list through the server
// layer and reads the widgets back by name. The panel is one shared instance, so a loop hides it
// before the next round opens it, and several tests check that nothing of the previous showing is
// left. Positions are read only after enough simulated seconds have let the moves end.
class RankPanelTest : public RankTest {};

// The application state with character 11 set as given.
std::string stateWith11(char c) {
    std::string state = DesktopOptions().appState;
    // Overwrites the twelfth character in place, so the default state has to be at least twelve
    // long.
    state[11] = c;
    return state;
}

TEST_F(RankPanelTest, BothLayoutsHoldEveryNameAndOnlyDrawnPictures) {
    struct Layout {
        const char* file;
        const std::vector<std::string>& names;
    } layouts[] = {{RankLayer::kLayoutFile, RankLayer::widgetNames()},
                   {RankLayer::kRowLayoutFile, RankLayer::rowWidgetNames()}};
    for (const Layout& layout : layouts) {
        expectLayoutWidgets(layout.file, layout.names);
    }
    EXPECT_EQ(RankLayer::widgetNames().size(), 35u);
    EXPECT_FALSE(logged("missing picture"));
}

// An entry that is not listed leaves its place empty and the later ones keep theirs: with score 0
// in second place the player stays third. A player below fourth takes over the fourth place with
// the true rank, so at 7 of 12 it shows 7, 9993 and n77.
TEST_F(RankPanelTest, TheSmallViewShowsTheFourBestAndThePlayersPlace) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<int> places;  // the places shown
        int me;                   // the place marked as the player, 0: none
        const char* pm;           // the player's rank, "" when hidden
        const char* num4;         // the fourth place's number, "" when hidden
        const char* score4;
        const char* name4;
    } cases[] = {
        {"7th of 12", ranking(12, 7), {1, 2, 3, 4}, 4, "7", "7", "9993", "n77"},
        {"2nd of 12", ranking(12, 2), {1, 2, 3, 4}, 2, "2", "4", "9996", "n1004"},
        {"3rd of 3", ranking(3, 3), {1, 2, 3}, 3, "3", "", "", ""},
        {"absent", ranking(5), {1, 2, 3, 4}, 0, "", "4", "9996", "n1004"},
        {"a gap",
         {"9999/1001", "0/1002", "9998/77", "9997/1004"},
         {1, 3, 4},
         3,
         "3",
         "4",
         "9997",
         "n1004"},
        // The fourth entry is not listed; the player at 5 still fills the fourth place whole.
        {"own below a gap",
         {"9999/1001", "9998/1002", "9997/1003", "5/1004", "9995/77"},
         {1, 2, 3, 4},
         4,
         "5",
         "5",
         "9995",
         "n77"},
        {"letters are no score", {"9999/1001", "99x/1002", "9997/1003"}, {1, 3}, 0, "", "", "", ""},
        {"31st is not listed", ranking(31, 31), {1, 2, 3, 4}, 0, "", "4", "9996", "n1004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(8, 1);
        feed(8, c.rows);
        for (int k = 1; k <= 4; ++k) {
            bool on = std::find(c.places.begin(), c.places.end(), k) != c.places.end();
            for (const char* stem :
                 {"Image_no", "Image_", "Image_id", "AtlasLabel_score", "Label_id"}) {
                EXPECT_EQ(shown(stem + std::to_string(k)), on) << stem << k;
            }
            EXPECT_EQ(shown("Image_me" + std::to_string(k)), k == c.me) << k;
        }
        // A hidden widget counts as "", so one comparison covers both the visibility and the
        // number.
        EXPECT_EQ(shown("Image_pm") ? text("AtlasLabel_pm") : "", c.pm);
        EXPECT_EQ(shown("AtlasLabel_num4") ? text("AtlasLabel_num4") : "", c.num4);
        // An empty score4 means that the fourth place is hidden, and its labels are then not
        // compared.
        if (*c.score4) {
            EXPECT_EQ(text("AtlasLabel_score4"), c.score4);
            EXPECT_EQ(text("Label_id4"), c.name4);
        }
        EXPECT_EQ(shown("Image_npm"), !*c.pm);
        EXPECT_FALSE(shown("image_getranking"));
        panel()->hideLayer();
    }
}

TEST_F(RankPanelTest, APlayerNotListedRecordsRank999) {
    GameDao::GetInstance()->updateLevelBestRank(9, 3);
    // Without this file open() would write an empty list, and the panel would first show one that
    // lacks the player.
    writeRankFile(9, entries(ranking(12, 7)));
    open(9, 1);
    feed(9, ranking(12, 7));
    EXPECT_EQ(GameDao::GetInstance()->getLevelBestRank(9), "3");
    feed(9, ranking(12));
    // 999 replaces the 3 although it is the worse rank. Being listed at 7 left the 3 alone.
    EXPECT_EQ(GameDao::GetInstance()->getLevelBestRank(9), "999");
}

TEST_F(RankPanelTest, NamesAndDefaultHeads) {
    // The table is global, so it is saved here and put back before the panel is opened.
    StringDict kept = g_localizable_string;
    g_localizable_string["nickyouke"] = "Guest";
    g_localizable_string["nickcomputer"] = "Robot";
    struct Case {
        std::string nickname, userId, name, head;
    } cases[] = {
        {"6162", "7", "ab", "img/rank/3.png"},
        {"", "7", "ID:7", "img/rank/3.png"},
        {hex("Guest"), "10", "ID:10", "img/rank/1.png"},
        {hex("Robot"), "9", "ID:9", "img/rank/5.png"},
        {"6162", "-4", "ab", "img/rank/1.png"},
        {"6162", "abc", "ab", "img/rank/1.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RankLayer::displayName(c.nickname, c.userId), c.name) << c.nickname;
        EXPECT_EQ(RankLayer::defaultHead(c.userId), c.head) << c.userId;
    }
    g_localizable_string = kept;
    // The small place's picture and name follow the same rules.
    open(3, 1);
    // The slash after 12 gives an empty nickname; without it entries() would make up "n12". 12
    // leaves 2 when divided by 5, hence 3.png.
    feed(3, {"9999/12/", "9998/abc/6162"});
    EXPECT_EQ(text("Label_id1"), "ID:12");
    EXPECT_EQ(text("Image_no1"), "img/rank/3.png");
    EXPECT_EQ(text("Image_no2"), "img/rank/1.png");
}

// The player is found by the id's text: a name that is no number is nobody, even for a player
// without an account (id 0).
TEST_F(RankPanelTest, TheOwnEntryIsFoundByItsText) {
    store()->setIntegerForKeyT(prefs::kAccountId, 0);
    open(4, 1);
    // Read as a number, "abc" could become 0 and match the account, so only a comparison of the
    // text keeps the player unlisted here.
    feed(4, {"9999/abc", "9998/077", "9997/1003"});
    EXPECT_TRUE(shown("Image_npm"));
    feed(4, {"9999/abc", "9998/0"});
    EXPECT_EQ(text("AtlasLabel_pm"), "2");
}

// A panel made before the player registered still finds the player later.
TEST_F(RankPanelTest, TheOwnIdIsReadAtEveryShowing) {
    store()->setIntegerForKeyT(prefs::kAccountId, 0);
    open(4, 1);
    feed(4, ranking(6, 2));
    EXPECT_TRUE(shown("Image_npm"));
    panel()->hideLayer();
    // The account changes while the panel is hidden, so an id remembered from the first showing
    // would miss entry 77 below.
    store()->setIntegerForKeyT(prefs::kAccountId, kMe);
    open(4, 1);
    feed(4, ranking(6, 2));
    EXPECT_TRUE(shown("Image_me2"));
    EXPECT_FALSE(shown("Image_npm"));
}

// Type 1 rests at 45 whatever the state says. The other types tried rest at 135 when character 11
// is '1', and those tried with '0' rest at 45.
TEST_F(RankPanelTest, RestHeightByTypeAndTheApplicationState) {
    struct Case {
        int type;
        char flag11;
        float rest;
    } cases[] = {{1, '1', 45}, {1, '0', 45},  {2, '1', 135}, {2, '0', 45},  {3, '1', 135},
                 {3, '0', 45}, {4, '1', 135}, {5, '1', 135}, {8, '1', 135}, {8, '0', 45}};
    for (const Case& c : cases) {
        // The state is set before the panel opens, as the showing picks its rest height from it.
        useAppState(stateWith11(c.flag11));
        open(2, c.type);
        EXPECT_FLOAT_EQ(w("Image_small")->getPositionY(), -157) << c.type;
        // Long enough for the small panel to rise from -157 to its rest height; the big one stays
        // parked at -223.
        eng::HeadlessRunner::seconds(0.9);
        EXPECT_FLOAT_EQ(panel()->getRestHeight(), c.rest) << c.type << c.flag11;
        EXPECT_FLOAT_EQ(w("Image_small")->getPositionY(), c.rest) << c.type << c.flag11;
        EXPECT_FLOAT_EQ(w("Image_big")->getPositionY(), -223);
        panel()->hideLayer();
    }
}

// After a level the cached list is shown whatever its age; from the map an old one is fetched.
TEST_F(RankPanelTest, ResultsShowTheCachedListWhateverItsAge) {
    writeRankFile(6, entries(ranking(3, 1)));
    clock_.t += 100000;  // long past the list's hour
    struct Case {
        int type;
        bool fetched;
    } cases[] = {{3, false}, {8, false}, {1, true}, {2, true}};
    for (const Case& c : cases) {
        // Only log lines written after this point count, so a request of an earlier round is not
        // taken for this one.
        size_t before = logLines().size();
        open(6, c.type, false);
        bool posted = false;
        for (size_t i = before; i < logLines().size(); ++i)
            posted = posted || logLines()[i].find("post getrank") != std::string::npos;
        EXPECT_EQ(posted, c.fetched) << c.type;
        EXPECT_EQ(shown("Image_me1"), !c.fetched) << c.type;
        panel()->hideLayer();
        // One frame lets the failed request of this round finish before the next round opens the
        // panel.
        eng::HeadlessRunner::step();
    }
}

TEST_F(RankPanelTest, WithoutAnAnswerTheNoInternetSignShows) {
    open(11, 1, false);  // no file and no server: the request fails a frame later
    EXPECT_TRUE(shown("image_getranking"));
    eng::HeadlessRunner::step();
    EXPECT_FALSE(shown("image_getranking"));
    EXPECT_TRUE(shown("image_no_internet"));
    // Having no list is not the same as being absent from one, so the sign for an unlisted player
    // stays hidden.
    EXPECT_FALSE(shown("Image_npm"));
}

TEST_F(RankPanelTest, ALateSetParaIsIgnored) {
    GameDao::GetInstance()->updateLevelBestRank(12, 4);
    writeRankFile(12, entries(ranking(5, 1)));
    open(12, 1);
    panel()->hideLayer();
    // The new list lacks the player. If the hidden panel took it, the player's mark would go and
    // 999 would replace the recorded 4.
    ASSERT_TRUE(http()->parseRankJsonData(document(12, entries(ranking(5)))));
    panel()->SetPara(12);
    EXPECT_EQ(panel()->getViewMode(), RankLayer::kInactive);
    EXPECT_TRUE(shown("Image_me1"));
    EXPECT_FALSE(shown("Image_npm"));
    EXPECT_EQ(GameDao::GetInstance()->getLevelBestRank(12), "4");
    EXPECT_EQ(panel()->getParent(), nullptr);
}

// A dialog taken away with its container, without hiding the panel, leaves it ready for the
// next dialog.
TEST_F(RankPanelTest, LeavingTheStageEndsTheShowing) {
    open(5, 1);
    ASSERT_TRUE(panel()->isShowing());
    host_->getParent()->removeFromParent();
    EXPECT_FALSE(panel()->isShowing());
    eng::Node* second = open(5, 1);
    EXPECT_TRUE(panel()->isShowing());
    // A node has one parent at a time, so the panel must have left the first dialog to be added to
    // this one.
    EXPECT_EQ(panel()->getParent(), second);
    feed(5, ranking(4, 1));
    EXPECT_TRUE(shown("Image_me1"));
}

// The list takes up the last of the 30 rows, with room for at least five at 63 each: 3 entries
// start at 30 - 5 = 25 with height 315, 10 start at 20 with 630. Entries past the thirtieth are
// dropped, so 35 give the same as 30.
TEST_F(RankPanelTest, TheBigViewPlacesTheListFromRow25Down) {
    struct Case {
        int n;
        int first, last;  // the rows shown
        float height;     // the list's content height
    } cases[] = {{3, 25, 27, 315}, {10, 20, 29, 630}, {30, 0, 29, 1890}, {35, 0, 29, 1890}};
    for (const Case& c : cases) {
        open(7, 1);
        std::vector<std::string> rows = ranking(c.n, 2);
        feed(7, rows);
        panel()->rankBigFunc();
        EXPECT_EQ(panel()->getViewMode(), RankLayer::kBig);
        EXPECT_EQ(panel()->getFirstBigRow(), c.first) << c.n;
        std::vector<std::string> shownRows = bigRows();
        // Stops the test on a wrong count, because the checks below read the first, second and
        // last row.
        ASSERT_EQ(int(shownRows.size()), c.last - c.first + 1) << c.n;
        EXPECT_EQ(shownRows.front(), std::to_string(c.first) + ":medal1 9999 n1001");
        EXPECT_EQ(shownRows[1], std::to_string(c.first + 1) + ":medal2 9998 n77");
        // With 3 entries this builds "27:medal3 9997 n1003", with 10 "29:#10 9990 n1010": the
        // first three ranks carry a medal, the later ones a number.
        EXPECT_EQ(shownRows.back(), std::to_string(c.last) + ":" +
                                        (c.last - c.first >= 3 ? "#" : "medal") +
                                        std::to_string(c.last - c.first + 1) + " " +
                                        std::to_string(9999 - (c.last - c.first)) + " n" +
                                        std::to_string(1000 + c.last - c.first + 1));
        auto* list = dynamic_cast<eng::ui::ScrollView*>(w("ScrollView_rank"));
        EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, c.height) << c.n;
        panel()->hideLayer();
    }
}

TEST_F(RankPanelTest, TheBigViewKeepsTheGapAndBuildsItsRowsOnce) {
    open(7, 1);
    feed(7, {"9999/1001", "1/1002", "9997/1003", "9996/1004"});
    EXPECT_EQ(panel()->getRow(0), nullptr) << "rows wait for the first expansion";
    panel()->rankBigFunc();
    eng::ui::Widget* first = panel()->getRow(0);
    // The second entry is not listed, so row 26 stays hidden and the entries after it keep ranks 3
    // and 4.
    EXPECT_EQ(bigRows(), (std::vector<std::string>{"25:medal1 9999 n1001", "27:medal3 9997 n1003",
                                                   "28:#4 9996 n1004"}));
    panel()->rankSmallFunc();
    panel()->rankBigFunc();
    EXPECT_EQ(panel()->getRow(0), first);
    int rows = 0;
    // Counts the rows in the list itself, since a second set left there would not be noticed
    // through getRow().
    for (eng::Node* child : dynamic_cast<eng::ui::ScrollView*>(w("ScrollView_rank"))
                                ->getInnerContainer()
                                ->getChildren())
        rows += child->getName() == "Panel_bar";
    EXPECT_EQ(rows, RankLayer::kRows);
}

TEST_F(RankPanelTest, ExpandAndFoldMoveThePanelsAndSwitchTheClipping) {
    useAppState(stateWith11('1'));
    open(7, 3);
    feed(7, ranking(6, 2));
    // Lets the opening rise end, so that the press starts from the resting position.
    eng::HeadlessRunner::seconds(1);
    auto* list = dynamic_cast<eng::ui::ScrollView*>(w("ScrollView_rank"));
    EXPECT_EQ(list->getClippingType(), eng::ui::ClippingType::SCISSOR);
    press(w("Button_zhankai"));
    EXPECT_EQ(list->getClippingType(), eng::ui::ClippingType::STENCIL);
    eng::HeadlessRunner::seconds(0.45);
    EXPECT_FLOAT_EQ(w("Image_big")->getPositionY(), -223) << "the big panel waits half a second";
    eng::HeadlessRunner::seconds(0.7);
    // 0.45 + 0.7 seconds after the press both moves are over: the big panel is up and the small
    // one is back at its starting height.
    EXPECT_FLOAT_EQ(w("Image_big")->getPositionY(), 223);
    EXPECT_FLOAT_EQ(w("Image_small")->getPositionY(), -157);

    press(w("Button_zhedie"));
    EXPECT_EQ(panel()->getViewMode(), RankLayer::kSmall);
    eng::HeadlessRunner::seconds(0.45);
    // The view mode changes at the press, but the clipping goes back to scissor only once the
    // panels have stopped.
    EXPECT_EQ(list->getClippingType(), eng::ui::ClippingType::STENCIL) << "until the move ends";
    eng::HeadlessRunner::seconds(0.7);
    EXPECT_EQ(list->getClippingType(), eng::ui::ClippingType::SCISSOR);
    EXPECT_FLOAT_EQ(w("Image_big")->getPositionY(), -223);
    EXPECT_FLOAT_EQ(w("Image_small")->getPositionY(), 135);
    // The rows' medals share the first places' names: the small view still fills its own.
    feed(7, ranking(6, 2));
    for (int k = 1; k <= 4; ++k) {
        eng::ui::Widget* head = w("Image_no" + std::to_string(k));
        // The parent is checked too, because a lookup by name could find a row's medal instead of
        // the small view's picture.
        EXPECT_EQ(head->getParent(), w("Image_small")) << k;
        EXPECT_TRUE(shown("Image_no" + std::to_string(k))) << k;
    }
}

TEST_F(RankPanelTest, HidingTakesThePanelAwayAndAShowingStartsSmallAndLoading) {
    open(7, 1);
    feed(7, ranking(6, 2));
    panel()->rankBigFunc();
    RankPanel::hideLayer();
    EXPECT_FALSE(panel()->isShowing());
    EXPECT_EQ(panel()->getViewMode(), RankLayer::kInactive);
    EXPECT_EQ(panel()->getParent(), nullptr);
    // Level 70 has no cached file and none is written here, so the panel has to wait for an answer
    // with its loading sign.
    open(70, 1, false);
    EXPECT_EQ(panel()->getViewMode(), RankLayer::kSmall);
    EXPECT_TRUE(shown("image_getranking"));
    // The player stood second in the list of level 7; neither that mark nor the big rows may
    // survive into this showing.
    EXPECT_FALSE(shown("Image_me2"));
    EXPECT_TRUE(bigRows().empty());
    EXPECT_FLOAT_EQ(w("Image_big")->getPositionY(), -223);
}

}  // namespace
