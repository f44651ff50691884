// The friends and add-friend dialogs on the real "game.db": rows with badges and buttons by the
// day tests, rows that act by user id while the list is re-sorted, deletion by user id, the
// keypad and the search and recommendation results.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "net/NetHooks.h"
#include "screens/meta/LevelLayer1.h"
#include "social/AddFriendLayer.h"
#include "social/FriendLayer.h"
#include "social/SocialText.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

// The player's own id. Friend rows and mail are compared with it, so it must be in the store
// before a dialog opens.
constexpr int kMe = 10000007;
const std::string kDir = "publish/UI1204/Friends_ui/";

class Friends : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        store()->setIntegerForKeyT(prefs::kAccountId, kMe);
        // The download hook is static and outlives a test. It is emptied so that no head picture
        // is requested, and put back in TearDown for whatever runs next.
        saved_ = HeadPicture::requestDownload_;
        HeadPicture::requestDownload_ = nullptr;
    }
    void TearDown() override {
        HeadPicture::requestDownload_ = saved_;
        DialogTest::TearDown();
    }
    std::function<void(const std::string&)> saved_;
    // A time of 0 means that nothing was sent or asked yet. The nickname is in the hex form that
    // the game stores.
    static FriendData friendOf(int id, int stars, int sentAt = 0, int askedAt = 0) {
        FriendData f;
        f.userId = id;
        f.starTotal = stars;
        f.bestLevel = 3;
        f.sendTime = sentAt;
        f.getTime = askedAt;
        f.nickName = "6d6179";  // "may"
        return f;
    }
    void addFriends(const std::vector<FriendData>& list) {
        for (const FriendData& f : list) {
            GameDao::GetInstance()->insertFriend(f);
            GameDao::GetInstance()->updateFriendTime(f);
        }
        // The inserts run on the database thread; waiting here makes sure that a dialog opened
        // next finds all the friends.
        GameDao::lastDatabaseStep();
    }
    FriendLayer* openFriends() {
        FriendLayer* d = FriendLayer::open(scene());
        eng::HeadlessRunner::seconds(2.5);  // a row a tenth of a second, and the growing in
        return d;
    }
    // Rows share their widget names, so the search starts from the root of one row and not from
    // the whole dialog.
    static eng::ui::Widget* in(eng::ui::Widget* root, const char* name) {
        return eng::ui::seekWidgetByName(root, name);
    }
    // A missing widget counts as hidden, so a check for false also passes for a name that does not
    // exist.
    static bool shown(eng::ui::Widget* root, const char* name) {
        eng::ui::Widget* w = in(root, name);
        return w && w->isVisible();
    }
    static std::string picture(eng::ui::Widget* root, const char* name) {
        if (auto* b = dynamic_cast<eng::ui::Button*>(in(root, name))) return b->getNormalFile();
        auto* image = dynamic_cast<eng::ui::ImageView*>(in(root, name));
        return image ? image->getTextureFile() : "";
    }
    // The mail rows of "game.db" as "from to type state".
    static std::vector<std::string> mailRows() {
        return dbRows("select f1||' '||f2||' '||f3||' '||f4 from t12 where flag=0 order by id");
    }
};

TEST_F(Friends, RowsCarryBadgesAndOnlyTheActionsNotDoneToday) {
    const int now = static_cast<int>(GlobalSchedule::getCurrentTime());
    // The stars fall from 50 to 10, which fixes the order of the rows. The own row offers nothing,
    // 12 was asked today, 13 was both sent to and asked, and 11 and 14 have both actions open.
    addFriends({friendOf(kMe, 50), friendOf(11, 40), friendOf(12, 30, 0, now),
                friendOf(13, 20, now, now), friendOf(14, 10)});
    FriendLayer* d = openFriends();
    ASSERT_EQ(d->rows().size(), 5u);
    // The first three places have a picture each; from the fourth on they share one and show their
    // number. sendX is compared only where the send button shows: 276 - 145 = 131 beside the ask
    // button, 276 when alone.
    const struct {
        const char* badge;
        bool number;
        bool send, ask;
        float sendX;
    } rows[] = {{"publish/rank/no1.png", false, false, false, 0},
                {"publish/rank/no2.png", false, true, true, 276 - 145},
                {"publish/rank/no3.png", false, true, false, 276},  // asked today: send, centred
                {"publish/rank/paiwei.png", true, false, false, 0},
                {"publish/rank/paiwei.png", true, true, true, 276 - 145}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        FriendList& row = *d->rows()[i];
        eng::ui::Widget* ui = row.getUI();
        EXPECT_EQ(picture(ui, "Image_nonum"), rows[i].badge);
        EXPECT_EQ(shown(ui, "AtlasLabel_11"), rows[i].number);
        // The buttons belong to the opened part of a row, so it is opened before they are read.
        row.showDetail();
        EXPECT_EQ(shown(ui, "Button_Send out"), rows[i].send);
        EXPECT_EQ(shown(ui, "Button_Ask for"), rows[i].ask);
        if (rows[i].send) {
            EXPECT_FLOAT_EQ(in(ui, "Button_Send out")->getPositionX(), rows[i].sendX);
        }
    }
    EXPECT_EQ(picture(d->rows()[0]->getUI(), "Image_Friend information"),
              kDir + "Friend information_me.png");
}

TEST_F(Friends, ARowOpenWhileTheListIsReSortedSendsToItsOwnFriend) {
    addFriends({friendOf(11, 40), friendOf(12, 30)});
    FriendLayer* d = openFriends();
    // The row is kept by pointer across the change of the list, as an open row on the screen would
    // be.
    FriendList* second = d->rowOf(12);
    ASSERT_NE(second, nullptr);
    second->showDetail();
    // The database thread re-sorts: 12 now leads; the open row still means 12.
    GameDao::GetInstance()->insertFriend(friendOf(13, 90));
    GameDao::lastDatabaseStep();
    // With 90 stars 13 goes to the front, so index 1, where this row was built, now belongs to 11.
    // Sending by index would reach the wrong friend.
    second->SendFunc();
    EXPECT_EQ(mailRows(), std::vector<std::string>{std::to_string(kMe) + " 12 4 1"});
    // The list in memory must note the sending at once, and for 12 alone, since the send button
    // depends on that time.
    for (const FriendData& f : GameDao::GetInstance()->friends())
        EXPECT_EQ(f.sendTime != 0, f.userId == 12) << f.userId;
    eng::HeadlessRunner::seconds(1);
    EXPECT_EQ(d->rows().size(), 3u);  // rebuilt from the new list
    // The rows were rebuilt during the second above, so the old pointer must not be used any more
    // and the row is looked up again.
    second = d->rowOf(12);
    ASSERT_NE(second, nullptr);
    second->showDetail();
    EXPECT_FALSE(shown(second->getUI(), "Button_Send out"));  // done today
}

TEST_F(Friends, DeletingTheSecondAndThirdFindsEachByUserId) {
    addFriends({friendOf(kMe, 50), friendOf(11, 40), friendOf(12, 30), friendOf(13, 20)});
    FriendLayer* d = openFriends();
    d->DeleteFunc();
    EXPECT_TRUE(shown(d->root(), "Button_SuerDelete"));
    EXPECT_FALSE(shown(d->root(), "Button_Add"));
    EXPECT_EQ(d->rows()[0]->state(), FriendList::kNormal);  // the own row stays
    // Rows 11 and 12 are marked, and the own row is asked as well. Removing 11 moves 12 to index 1
    // and 13 to index 2, so deleting by the old indexes would take 13 in place of 12.
    d->rows()[1]->changeState();
    d->rows()[2]->changeState();
    d->rows()[0]->changeState();  // the own row is never checked for deletion
    d->SureDeFunc();
    std::vector<int> left;
    for (const FriendData& f : GameDao::GetInstance()->friends()) left.push_back(f.userId);
    EXPECT_EQ(left, (std::vector<int>{kMe, 13}));
    EXPECT_EQ(LevelLayer1::updateLevel, 1);
    EXPECT_TRUE(shown(d->root(), "Button_Add"));
}

TEST_F(Friends, TheKeypadTakesEightDigitsAndAShortIdFindsNobody) {
    AddFriendLayer* d = AddFriendLayer::open(scene());
    d->clickInputFunc();
    d->delNumFunc();  // nothing to delete
    EXPECT_EQ(d->typed(), "");
    // Nine digits are typed and the last is dropped, so the id ends in 2 and not in 9.
    for (int digit : {1, 0, 0, 0, 0, 0, 0, 2, 9}) d->numBtnFunc(digit);
    EXPECT_EQ(d->typed(), "10000002");  // the ninth digit has no effect
    // One digit less leaves "1000000", seven digits, which is too short for an id; the dialog then
    // reports that nobody was found.
    d->delNumFunc();
    d->sureSearchFunc();
    eng::HeadlessRunner::seconds(1.1);
    EXPECT_TRUE(shown(d->root(), "Image_nofriend"));
    EXPECT_FALSE(shown(d->root(), "search_result_addfriend"));
}

TEST_F(Friends, ASearchResultOffersAddingOnlyToSomeoneNew) {
    addFriends({friendOf(kMe, 5), friendOf(11, 40)});
    GameDao::GetInstance()->insertMsg(kMe, 12, 1, 0, 0, "", "", "", "");
    // The player and an existing friend get no button at all. 12 already has a request (type 1),
    // so the button shows as sent and is disabled. Only 13 can be added.
    const struct {
        int id;
        bool button;
        std::string picture;
        bool enabled;
    } cases[] = {{kMe, false, kDir + "addf1.png", false},
                 {11, false, kDir + "addf1.png", false},
                 {12, true, kDir + "alreadysend.png", false},
                 {13, true, kDir + "addf1.png", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        AddFriendLayer* d = AddFriendLayer::open(scene());
        // Seven digits ask no server; the answer is put in its place before the dialog looks.
        for (char digit : std::string("1234567")) d->numBtnFunc(digit - '0');
        d->sureSearchFunc();
        NetResults::friendData = friendOf(c.id, 0);
        NetResults::friendData.bestLevel = 12;
        // The ready flag is set last, when the whole answer is in place, because the dialog takes
        // the answer as soon as it sees the flag.
        NetResults::friendDataReady = true;
        eng::HeadlessRunner::seconds(1.1);
        auto* level = dynamic_cast<eng::ui::Label*>(d->widget("Label_4"));
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getStringValue(), SocialText::levelText(12));
        eng::ui::Button* add = d->button("search_result_addfriend");
        EXPECT_EQ(add->isVisible(), c.button);
        EXPECT_EQ(add->isEnabled(), c.enabled);
        EXPECT_EQ(add->getNormalFile(), c.picture);
        // Only 13 gets this far, so its request is the newest mail row at the end. The picture
        // must change at once to show that it was sent.
        if (c.enabled) {
            d->AddFriendFunc();
            EXPECT_EQ(add->getNormalFile(), kDir + "alreadysend.png");
        }
        // The dialog is closed and gets a frame to go before the next case opens its own.
        d->CloseFunc();
        eng::HeadlessRunner::step();
    }
    EXPECT_EQ(mailRows().back(), std::to_string(kMe) + " 13 1 0");
}

TEST_F(Friends, RecommendedPlayersAreOfferedUnlessFriendsOrAlreadyAsked) {
    addFriends({friendOf(kMe, 5), friendOf(11, 40)});
    GameDao::GetInstance()->insertMsg(kMe, 12, 1, 0, 0, "", "", "", "");
    AddFriendLayer* d = AddFriendLayer::open(scene());
    d->showRecommend();
    // The server's answer, taken before the request is even made.
    NetResults::recFriend = {friendOf(11, 0), friendOf(12, 0), friendOf(13, 0)};
    NetResults::recFriendReady = true;
    // The check is called directly, so the answer is taken without waiting for the timer.
    d->checkRecommend(0);
    // Unlike in the search, known players stay visible here; their rows only lose the touch and
    // get another background.
    const struct {
        bool touchable;
        const char* back;
    } rows[] = {{false, "resultbg_no.png"}, {false, "resultbg_no.png"}, {true, "resultbg.png"}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        eng::ui::Button* row = d->button("Button_recommend_add" + std::to_string(r + 1));
        EXPECT_TRUE(row->isVisible());
        EXPECT_EQ(row->isTouchEnabled(), rows[r].touchable);
        EXPECT_EQ(row->getNormalFile(), kDir + rows[r].back);
    }
    // Three players were recommended, so the fourth row has nothing to show.
    EXPECT_FALSE(d->button("Button_recommend_add4")->isVisible());
    // The index counts from 0 while the widget names count from 1, so 2 means the third row,
    // player 13. The second call must not write another request: the mail ends with one row each
    // for 12 and 13.
    d->RecAddFriendFunc(2);
    d->RecAddFriendFunc(2);  // once sent, no more
    EXPECT_FALSE(d->button("Button_recommend_add3")->isTouchEnabled());
    EXPECT_EQ(mailRows(), (std::vector<std::string>{std::to_string(kMe) + " 12 1 0",
                                                    std::to_string(kMe) + " 13 1 0"}));
}

}  // namespace
