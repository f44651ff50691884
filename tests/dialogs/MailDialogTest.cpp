// The mail dialog on the real "game.db": the tab it opens on, the daily limit of twenty gifts
// for one row and for accept all, power requests always answered with power, returns offered
// once per friend, ignoring a return, and a sender without a picture.
#include <gtest/gtest.h>

#include "app/base/GameGlobals.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "social/MailLayer.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

constexpr int kMe = 10000007;
const std::string kDir = "publish/UI1204/Friends_ui/";

class Mail : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        store()->setIntegerForKeyT(prefs::kAccountId, kMe);
        // Bottles and the gifts taken today start at 0, so the tests can compare them with plain
        // numbers.
        store()->setIntegerForKeyT(prefs::kPowerBottle1, 0);
        store()->setIntegerForKeyT(prefs::kPowerGiftsToday, 0);
        // No head picture may be requested during a test; the static hook is restored in TearDown.
        saved_ = HeadPicture::requestDownload_;
        HeadPicture::requestDownload_ = nullptr;
    }
    void TearDown() override {
        HeadPicture::requestDownload_ = saved_;
        DialogTest::TearDown();
    }
    // A gift (type 4) arrives in state 1, other mail in state 0. The mail id is kept with the row,
    // which lets a test tell which mail was answered.
    static void receive(int from, int type, int mailId, const std::string& head = "NULL") {
        MsgData m;
        m.fromId = from;
        m.type = type;
        m.mailId = mailId;
        m.state = type == 4 ? 1 : 0;
        m.headImage = head;
        m.nickName = "6d6179";
        GameDao::GetInstance()->insertMsgData(m);
    }
    static void befriend(int id, int sentAt = 0) {
        FriendData f;
        f.userId = id;
        f.sendTime = sentAt;
        GameDao::GetInstance()->insertFriend(f);
        GameDao::GetInstance()->updateFriendTime(f);
    }
    MailLayer* openMail() {
        GameDao::lastDatabaseStep();
        MailLayer* d = MailLayer::open(scene());
        // Rows are built a few at a time over many frames. The limit of 400 steps makes a dialog
        // that never finishes fail the test instead of hanging it.
        for (int i = 0; i < 400 && d && !d->allRowsBuilt(); ++i) eng::HeadlessRunner::step();
        eng::HeadlessRunner::seconds(0.5);
        return d;
    }
    static bool shown(MailLayer* d, const char* name) {
        eng::ui::Widget* w = d->widget(name);
        return w && w->isVisible();
    }
    // An empty string stands for a button that is hidden or missing, so one comparison covers both
    // picture and visibility.
    static std::string agreePicture(const MsgList& row) {
        auto* b = eng::ui::seekWidgetByName<eng::ui::Button>(row.getUI(), "Button_agree");
        return b && b->isVisible() ? b->getNormalFile() : "";
    }
    // The replies and gifts written, as "from to type state mailId".
    static std::vector<std::string> written() {
        // Received mail is absent here until it is answered: an accepted gift appears in state 3
        // with its own mail id, and power sent by the player has the mail id 0.
        return dbRows(
            "select f1||' '||f2||' '||f3||' '||f4||' '||f10 from t12 where flag=0 order by id");
    }
    int key(int id) const { return store()->getIntegerForKey(id); }
    std::function<void(const std::string&)> saved_;
};

const std::string me = std::to_string(kMe);

TEST_F(Mail, TheDialogOpensOnTheTabThatHasMail) {
    MailLayer* empty = openMail();
    EXPECT_EQ(empty->tab(), 0);
    EXPECT_TRUE(shown(empty, "Image_no friends"));
    EXPECT_FALSE(shown(empty, "Button_All agree"));
    // The empty dialog has to be gone before the next one opens, since the tab is chosen from the
    // mail present at opening.
    empty->CloseFunc();
    eng::HeadlessRunner::step();
    receive(21, 4, 1);
    MailLayer* power = openMail();
    EXPECT_EQ(power->tab(), 1);
    ASSERT_EQ(power->rows().size(), 1u);
    EXPECT_TRUE(shown(power, "Button_All agree"));
    // No picture of its own: the stock face of id 21.
    auto* head =
        eng::ui::seekWidgetByName<eng::ui::ImageView>(power->rows()[0]->getUI(), "Image_2");
    EXPECT_EQ(head->getTextureFile(), "img/rank/2.png");
}

TEST_F(Mail, TheTwentiethGiftOfTheDayIsTheLast) {
    // Nineteen of the twenty gifts are used up, and the time is set with them so that they count
    // for today.
    store()->setIntegerForKeyT(prefs::kPowerGiftsToday, 19);
    store()->setTimeForKey(prefs::kPowerGiftTime);
    for (int from = 21; from <= 23; ++from) receive(from, 4, from);
    MailLayer* d = openMail();
    ASSERT_EQ(d->rows().size(), 3u);
    d->rows()[0]->agreeFunc();
    EXPECT_EQ(key(prefs::kPowerBottle1), 1);
    EXPECT_EQ(key(prefs::kPowerGiftsToday), 20);
    auto* hint = eng::ui::seekWidgetByName<eng::ui::Label>(d->rows()[0]->getUI(), "Label_left");
    // A text that is not loaded is replaced by its key, so the expected hint can be built either
    // way.
    auto text = [](const char* key) {
        auto found = g_localizable_string.find(key);
        return found != g_localizable_string.end() ? found->second : std::string(key);
    };
    EXPECT_EQ(hint->getStringValue(), text("left_free_power") + "0" + text("left_free_power1"));
    EXPECT_TRUE(hint->isVisible());
    // Taking the last gift must also change the other rows, which still wait: they now show the
    // picture for tomorrow.
    for (size_t i = 1; i < 3; ++i) EXPECT_EQ(agreePicture(*d->rows()[i]), kDir + "get_tom.png");
    d->rows()[1]->agreeFunc();  // over the limit: nothing
    EXPECT_EQ(key(prefs::kPowerBottle1), 1);
    EXPECT_FALSE(shown(d, "Button_All agree"));  // only gifts remain
    EXPECT_TRUE(shown(d, "Button_Ignore all"));
    // Only the gift from 21 is written; the refused second one leaves no trace in the table or in
    // the bottles.
    EXPECT_EQ(written(), std::vector<std::string>{"21 " + me + " 4 3 21"});
}

TEST_F(Mail, AcceptAllTakesTwentyGiftsAndLeavesTheRestOpen) {
    for (int from = 100; from < 125; ++from) receive(from, 4, from);
    GameDao::lastDatabaseStep();
    // Opened without openMail(), which would wait until every row is built, while this test needs
    // mail that has no row yet.
    MailLayer* d = MailLayer::open(scene());
    eng::HeadlessRunner::seconds(0.35);  // a few rows built, most mail still pending
    // If all 25 rows were already there, the test would say nothing about pending mail.
    ASSERT_LT(d->rows().size(), 25u);
    d->AgreeAllFunc();
    EXPECT_EQ(key(prefs::kPowerBottle1), 20);
    EXPECT_EQ(key(prefs::kPowerGiftsToday), 20);
    EXPECT_EQ(written().size(), 20u);
    for (int i = 0; i < 400 && !d->allRowsBuilt(); ++i) eng::HeadlessRunner::step();
    int open = 0;
    // Rows built after accept all must know what became of their mail: 25 gifts less the 20 taken
    // leave 5 open.
    for (const auto& row : d->rows()) open += !row->isSuccMsg();
    EXPECT_EQ(open, 5);
}

TEST_F(Mail, RequestsAreAlwaysAnsweredAndAReturnIsOfferedOncePerFriend) {
    const int now = static_cast<int>(GlobalSchedule::getCurrentTime());
    befriend(31, now);  // sent power today already
    befriend(32);
    // Type 3 asks for power and type 4 brings it. 31 asks and gives once, 32 gives twice, and the
    // rows keep this order.
    receive(31, 3, 1);
    receive(31, 4, 2);
    receive(32, 4, 3);
    receive(32, 4, 4);
    MailLayer* d = openMail();
    ASSERT_EQ(d->rows().size(), 4u);
    for (const auto& row : d->rows()) row->agreeFunc();
    // The request is answered with power although 31 had some today; 31 is offered no return,
    // 32 one return for its two gifts.
    EXPECT_EQ(d->rows()[0]->state(), MsgList::kDone);
    EXPECT_EQ(d->rows()[1]->state(), MsgList::kDone);
    EXPECT_EQ(d->rows()[2]->state(), MsgList::kReturnOffered);
    EXPECT_EQ(agreePicture(*d->rows()[2]), kDir + "returng.png");
    EXPECT_EQ(d->rows()[3]->state(), MsgList::kDone);
    // Answering the request writes two rows, the request as done and the power sent to 31. Each of
    // the three gifts writes one row, as an offered return is not sent yet.
    EXPECT_EQ(written(), (std::vector<std::string>{"31 " + me + " 3 1 1", me + " 31 4 1 0",
                                                   "31 " + me + " 4 3 2", "32 " + me + " 4 3 3",
                                                   "32 " + me + " 4 3 4"}));
    // The same button now has a second meaning: on a row that offers a return, agreeing sends the
    // power back to 32.
    d->rows()[2]->agreeFunc();  // the return
    EXPECT_EQ(written().back(), me + " 32 4 1 0");
}

TEST_F(Mail, IgnoringAReturnWritesNoMail) {
    befriend(32);
    receive(32, 4, 3);
    MailLayer* d = openMail();
    ASSERT_EQ(d->rows().size(), 1u);
    d->rows()[0]->agreeFunc();
    ASSERT_EQ(d->rows()[0]->state(), MsgList::kReturnOffered);
    // Accepting the gift has already written a row, so the count is taken after it and only the
    // ignoring is measured.
    const size_t before = written().size();
    d->rows()[0]->ignoreFunc();
    EXPECT_EQ(written().size(), before);
    // The ignored return closes the row, and with nothing left open the button to ignore all goes
    // too.
    EXPECT_TRUE(d->rows()[0]->isSuccMsg());
    EXPECT_FALSE(shown(d, "Button_Ignore all"));
}

}  // namespace
