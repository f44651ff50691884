// Friends and mail: the server's friend list, the once-a-day sent list, the inbox, their limits
// and what a new start keeps of t12.
#include <gtest/gtest.h>

#include <map>

#include "net/Util.h"
#include "store/DBUtil.h"
#include "store/TUserDefault.h"
#include "tests/db/DbFixture.h"

namespace {
// Feeds server answers as JSON into the response queue, runs the worker by hand and compares the
// friend and mail lists of the dao with the rows in t11 and t12. Changes made directly on the dao
// show in its lists at once and in the file after a cycle. Several tests build a new dao on the
// same file to see which entries a start loads, drops or still recognises.
constexpr int kMe = 77;

// The user id goes out as a string, level and stars as numbers. Nicknames are expected in hex, so
// callers encode them first.
std::string friendJson(int id, int stars, const std::string& nick, int level = 5) {
    return R"({"bestlevel":)" + std::to_string(level) + R"(,"friendUid":")" + std::to_string(id) +
           R"(","headurl":"h)" + std::to_string(id) + R"(","surpass":"","honor":"","nickname":")" +
           nick + R"(","star":)" + std::to_string(stars) + R"(,"type":1})";
}

std::string friendList(const std::vector<std::string>& friends, const std::string& mails = "") {
    std::string list;
    for (const std::string& f : friends) list += (list.empty() ? "" : ",") + f;
    return R"({"success":true,"method":"getfriend","errorCode":"000","friends":[)" + list +
           R"(],"mails":[)" + mails + "]}";
}

std::string hex(const std::string& text) {
    return Util::EnCodeNickName(text);
}
}  // namespace

class FriendsMailTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The dao recognises the player's own entry and own mail by this account id, so it is set
        // before any answer arrives.
        TUserDefault::GetInstance()->setIntegerForKeyT(prefs::kAccountId, kMe);
        TUserDefault::GetInstance()->setIntegerForKeyT(prefs::kLevel, 40);
        GameDao::setPlaceholderNames({"Guest", "Computer"});
    }
    void TearDown() override {
        // The names are static and would otherwise reach into later tests.
        GameDao::setPlaceholderNames({});
        DbTest::TearDown();
    }
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (const FriendData& f : dao_->friends()) out.push_back(std::to_string(f.userId));
        return out;
    }
    void answer(const std::string& json) {
        respond(json);
        // Two cycles give the worker time to take the answer and to write the rows that follow
        // from it.
        cycles(2);
    }
};

TEST_F(FriendsMailTest, TheServersListReplacesTheFriendsSortedByStars) {
    // The counter is static and keeps its value between tests, so only the difference counts.
    const int redraws = GameDao::updateLevel;
    answer(friendList({friendJson(1, 10, hex("Ann")), friendJson(2, 30, ""),
                       friendJson(3, 20, hex("Guest"), 999), friendJson(kMe, 0, hex("x"))}));
    // Sorted by falling stars: 30, 20, 10 and 0.
    EXPECT_EQ(ids(), (std::vector<std::string>{"2", "3", "1", "77"}));
    auto friends = dao_->friends();
    EXPECT_EQ(friends[0].nickName, hex("ID:2"));
    // Guest is one of the placeholder names, so it is replaced by the id just like an empty name.
    EXPECT_EQ(friends[1].nickName, hex("ID:3"));
    // The level 999 sent by the server is cut to the last level.
    EXPECT_EQ(friends[1].bestLevel, 301);
    EXPECT_EQ(friends[2].nickName, hex("Ann"));
    // The player's own entry takes level, name and image from the device: 40 instead of the 5 in
    // the answer, and the bridge's name without hex encoding.
    EXPECT_EQ(friends[3].bestLevel, 40);
    EXPECT_EQ(friends[3].nickName, "Me");
    EXPECT_EQ(friends[3].headImage, "me.png");
    EXPECT_EQ(GameDao::updateLevel, redraws + 1);
    EXPECT_EQ(rows("select f1 from t11 order by id"),
              (std::vector<std::string>{"1", "2", "3", "77"}));

    // A list without friend 1, a friend of the wrong shape, and 2 with new stars.
    answer(friendList({friendJson(2, 50, ""), friendJson(3, 20, ""), friendJson(kMe, 0, ""),
                       R"({"friendUid":"4","star":9})"}));
    // Friend 1 is missing from the new list and goes; friend 4 lacks most fields and is skipped
    // without spoiling the rest of the answer.
    EXPECT_EQ(ids(), (std::vector<std::string>{"2", "3", "77"}));
    EXPECT_EQ(rows("select f1, f5 from t11 order by id"),
              (std::vector<std::string>{"2|50", "3|20", "77|0"}));
    restart();
    // The list loaded from the file must come out in star order again.
    EXPECT_EQ(ids(), (std::vector<std::string>{"2", "3", "77"}));
}

TEST_F(FriendsMailTest, AFriendsStarsAreHeldToWhatTheLevelsCanGive) {
    answer(
        friendList({friendJson(1, -4, ""), friendJson(2, 2000000000, ""), friendJson(3, 903, "")}));
    std::map<int, int> stars;
    for (const FriendData& f : dao_->friends()) stars[f.userId] = f.starTotal;
    // Values outside the range are moved to its nearest end and the friend is kept. 903, three
    // stars on each of 301 levels, must pass unchanged.
    EXPECT_EQ(stars, (std::map<int, int>{{1, 0}, {2, GameDao::kMaxStars}, {3, 903}}));
}

TEST_F(FriendsMailTest, ThePlayersOwnEntryStaysOnTheMap) {
    // One level below and one above the range: 0 becomes 1, and 302 becomes the last level.
    for (int level : {0, 302}) {
        TUserDefault::GetInstance()->setIntegerForKeyT(prefs::kLevel, level);
        answer(friendList({friendJson(kMe, 0, "")}));
        ASSERT_EQ(dao_->friends().size(), 1u);
        EXPECT_EQ(dao_->friends()[0].bestLevel, level == 0 ? 1 : GameDao::kLastLevel) << level;
    }
}

TEST_F(FriendsMailTest, OverlongTextsFromTheServerAreRefused) {
    // The limit itself is still accepted; a single character more is too long.
    const std::string longest(GameDao::kMaxEntryText, 'a'), over = longest + "a";
    answer(friendList({friendJson(1, 1, longest), friendJson(2, 1, over)}));
    EXPECT_EQ(ids(), std::vector<std::string>{"1"});
    answer(R"({"success":true,"method":"getmail","errorCode":"000","mails":[)"
           R"({"fuid":"8","mailid":"31","status":0,"type":3,"fnickname":")" +
           over + R"(","fheadurl":")" + longest + R"("}]})");
    ASSERT_EQ(dao_->inbox().size(), 1u);
    // An overlong name drops a friend but not a mail: the mail stays and gets the name made from
    // the sender's id.
    EXPECT_EQ(dao_->inbox()[0].nickName, hex("ID:8"));
    EXPECT_EQ(dao_->inbox()[0].headImage, longest);
}

TEST_F(FriendsMailTest, AFriendListThatIsNotGoodKeepsTheFriends) {
    answer(friendList({friendJson(1, 10, "")}));
    // An error code other than 000, no friends field, a numeric error code, and an object instead
    // of an array. None of them may be taken for an empty list, which would remove every friend.
    for (const char* bad :
         {R"({"success":true,"method":"getfriend","errorCode":"001","friends":[]})",
          R"({"success":true,"method":"getfriend","errorCode":"000"})",
          R"({"success":true,"method":"getfriend","errorCode":0,"friends":[]})",
          R"({"success":true,"method":"getfriend","errorCode":"000","friends":{}})"}) {
        answer(bad);
        EXPECT_EQ(ids(), std::vector<std::string>{"1"}) << bad;
    }
}

TEST_F(FriendsMailTest, TheServersMailOfTodayFillsTheSentListAndTheFriendsTimes) {
    const std::string t = std::to_string(kTestNow - 60);
    answer(friendList({friendJson(5, 1, "")}, R"({"tuid":"5","createtime":")" + t +
                                                  R"(","status":0,"type":3},)"
                                                  R"({"tuid":"5","createtime":")" +
                                                  t +
                                                  R"(","status":0,"type":4},)"
                                                  R"({"tuid":5,"status":0,"type":4})"));
    auto sent = dao_->sentList();
    // The third mail has no time and a number for the receiver, so it is not taken. The other two
    // differ in type and both count.
    ASSERT_EQ(sent.size(), 2u);
    auto friends = dao_->friends();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].getTime, kTestNow - 60);
    EXPECT_EQ(friends[0].sendTime, kTestNow - 60);
    // After the mail of today nothing more can be sent to this friend until the next day.
    EXPECT_FALSE(friends[0].canSendPower(kTestNow));
    EXPECT_TRUE(friends[0].canSendPower(kTestNow + kTestDay));
    // Mail that the server already knows is stored with flag 1, with the player as sender in f1.
    EXPECT_EQ(count("t12", "flag=1 and f1='77'"), 2);
    // The same mail again is the same mail.
    dao_->InsertAlSendMsg(5, 3, 0, 1, true);
    EXPECT_EQ(dao_->sentList().size(), 2u);
}

TEST_F(FriendsMailTest, RemovingAFriendTellsTheServerByMail) {
    answer(friendList({friendJson(1, 10, ""), friendJson(2, 5, "")}));
    // The argument is a position in the sorted list and not a user id: 0 is friend 1 with 10
    // stars. Position 5 is past the end and changes nothing.
    dao_->deleteFriend(0);
    dao_->deleteFriend(5);
    EXPECT_EQ(ids(), std::vector<std::string>{"2"});
    cycles(1);
    // The removal leaves a mail of type 2 from 77 to 1, with flag 0 because it still waits for its
    // upload.
    EXPECT_EQ(rows("select f1 from t11"), std::vector<std::string>{"2"});
    EXPECT_EQ(rows("select f1, f2, f3, f4, f10, flag from t12"),
              std::vector<std::string>{"77|1|2|0|0|0"});
}

TEST_F(FriendsMailTest, ReceivedMailIsHeldOnceUpToTheLimit) {
    respond(R"({"success":true,"method":"getmail","errorCode":"000","mails":[)"
            R"({"fuid":"8","mailid":"31","status":0,"type":3,"fnickname":"","fheadurl":"p"},)"
            R"({"fuid":"8","mailid":"31","status":0,"type":3},)"
            R"({"fuid":"9","mailid":32,"status":1,"type":4,"fnickname":"6a6f"},)"
            R"({"fuid":"x","mailid":"33","status":0,"type":1}]})");
    cycles(2);
    auto inbox = dao_->inbox();
    // The second mail repeats id 31 and the fourth has a sender that is not a number, so two
    // remain. The third shows that a mail id may also come as a number.
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox[0].nickName, hex("ID:8"));
    EXPECT_EQ(inbox[0].headImage, "p");
    EXPECT_EQ(inbox[1].nickName, "6a6f");
    EXPECT_EQ(count("t12", "flag=1"), 2);
    EXPECT_EQ(rows("select flag from t7 where f1='getmsg'"), std::vector<std::string>{"1"});

    dao_->deleteMsg(inbox[0]);
    // Deleting only marks the entry in memory; its row goes with the next cycle.
    EXPECT_TRUE(dao_->inbox()[0].deleted);
    cycles(1);
    EXPECT_EQ(count("t12"), 1);

    // The two entries already held count towards the limit, even the deleted one, so the last two
    // of these mails are refused.
    for (int i = 0; i < GameDao::kMaxMails; ++i) {
        MsgData m;
        m.fromId = 1000 + i;
        m.type = 3;
        dao_->insertMsgData(m);
    }
    EXPECT_EQ(dao_->inbox().size(), static_cast<size_t>(GameDao::kMaxMails));
    cycles(1);
    // The two held before (one of them handled, its row gone) and 1998 new ones.
    EXPECT_EQ(count("t12"), GameDao::kMaxMails - 1);
}

TEST_F(FriendsMailTest, ANewStartKeepsTodaysSentMailAndRecentReceivedMail) {
    struct Row {
        int from, type, state;
        int64_t time;
        int flag;
        bool kept;
        const char* name;
    };
    // Confirmed sent mail is kept only for the day it was sent, since it serves the once-a-day
    // rule. Mail still waiting for its upload outlives the day but not four days, and received
    // mail is kept at three days and dropped at four.
    const std::vector<Row> table = {
        {kMe, 4, 0, kTestNow - 3600, 1, true, "sent today, confirmed"},
        {kMe, 4, 0, kTestNow - kTestDay, 1, false, "sent yesterday, confirmed"},
        {kMe, 3, 0, kTestNow - kTestDay, 0, true, "sent yesterday, waiting"},
        {kMe, 3, 0, kTestNow - 4 * kTestDay, 0, false, "sent 4 days ago, waiting"},
        {8, 3, 0, kTestNow - 3 * kTestDay, 1, true, "received 3 days ago"},
        {8, 1, 0, kTestNow - 4 * kTestDay, 1, false, "received 4 days ago"},
    };
    // The rows are written past the dao, because old mail is sorted out at a start and the running
    // dao must not know them.
    DBUtil::initDB(dbFile());
    for (const Row& r : table) {
        DBUtil::insertData(
            "insert into t12 (f1,f2,f3,f4,f5,f10,flag) values (?,9,?,?,?,0,?)",
            {int64_t{r.from}, int64_t{r.type}, int64_t{r.state}, r.time, int64_t{r.flag}});
    }
    DBUtil::closeDB();
    restart();
    auto kept = rows("select id from t12 order by id");
    std::vector<std::string> expected;
    for (size_t i = 0; i < table.size(); ++i) {
        // The ids count up from 1 in table order, so entry i has id i + 1; here 1, 3 and 5 stay.
        if (table[i].kept) expected.push_back(std::to_string(i + 1));
    }
    EXPECT_EQ(kept, expected);
    // Two sent mails stay in the file, but only the one of today is on the sent list.
    EXPECT_EQ(dao_->sentList().size(), 1u);
    ASSERT_EQ(dao_->inbox().size(), 1u);
    EXPECT_EQ(dao_->inbox()[0].fromId, 8);
}

TEST_F(FriendsMailTest, TheFriendListStopsAt210) {
    for (int id = 1; id <= 215; ++id) {
        FriendData f;
        f.userId = id;
        f.starTotal = id;
        dao_->insertFriend(f);
    }
    // 215 friends are offered, and those beyond the limit are refused in memory, so their rows
    // never reach the file.
    EXPECT_EQ(dao_->friends().size(), static_cast<size_t>(GameDao::kMaxFriends));
    cycles(1);
    EXPECT_EQ(count("t11"), GameDao::kMaxFriends);
    FriendData f;
    f.userId = 3;
    f.sendTime = 5;
    f.getTime = 6;
    dao_->updateFriendTime(f);
    cycles(1);
    // f10 holds the time of getting and f11 the time of sending, so 6 comes before 5.
    EXPECT_EQ(rows("select f10, f11 from t11 where f1='3'"), std::vector<std::string>{"6|5"});
}

TEST_F(FriendsMailTest, AGiftDeliveredAgainAfterARestartBeforeItsReplyWasSentIsNotListed) {
    const std::string gift =
        R"({"success":true,"method":"getmail","errorCode":"000","mails":[)"
        R"({"fuid":"8","mailid":"41","status":1,"type":4,"fnickname":"6a6f"}]})";
    respond(gift);
    cycles(2);
    ASSERT_EQ(dao_->inbox().size(), 1u);
    // Accepted: the reply waits in t12 and the received mail goes.
    MsgData reply;
    // The copy carries over the details of the received mail, among them what later ties the reply
    // to it.
    reply.copy(dao_->inbox()[0]);
    reply.toId = kMe;
    reply.state = 3;
    dao_->insertMsg(reply);
    dao_->deleteMsg(dao_->inbox()[0]);
    // The same mail again in this run, then after a restart before any upload.
    respond(gift);
    cycles(2);
    // In the same run the deleted entry is still in the list, and the repeated mail is recognised
    // by it.
    EXPECT_TRUE(dao_->inbox()[0].deleted);
    // The new dao has lost that entry. Only the reply waiting in t12 can now show that the gift
    // was already accepted, so a start has to take it into account.
    restart();
    respond(gift);
    cycles(2);
    // The gift may be missing from the inbox or be there as deleted; both keep the player from
    // accepting it twice.
    for (const MsgData& m : dao_->inbox()) EXPECT_TRUE(m.deleted) << m.mailId;
    EXPECT_EQ(count("t12", "flag=1"), 0);
}
