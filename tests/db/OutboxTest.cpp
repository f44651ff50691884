// The outbox: records one per interval in their priority, mail in batches of ten, special
// requests longest name first, the mail check, and the server's confirmations.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "store/DBUtil.h"
#include "store/TUserDefault.h"
#include "tests/db/DbFixture.h"

class OutboxTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The start phase's first round finds nothing; every send below is on its timer.
        cycles(1);
        // Drops the calls already recorded, so that run() reports only what its own seconds
        // produce.
        uploader_.take();
    }
    // Runs `seconds` one-second cycles and returns the calls made, each prefixed with the
    // second of the run it was made in ("15 battle 1").
    std::vector<std::string> run(int seconds) {
        // Seconds count from 1 in each run, while the worker's timers carry on from the run
        // before.
        std::vector<std::string> out;
        for (int s = 1; s <= seconds; ++s) {
            cycles(1);
            for (auto& call : uploader_.take()) out.push_back(std::to_string(s) + " " + call);
        }
        return out;
    }
    void mails(int n) {
        for (int i = 0; i < n; ++i) {
            // Receivers are numbered from 100, so the twelfth mail goes to 111.
            dao_->insertMsg(77, 100 + i, 4, 0, 0, "f.png", "t.png", "6d65", "796f75");
        }
    }
};

TEST_F(OutboxTest, AnImprovedLevelIsSentWithinOneIntervalAndConfirmed) {
    // Keeps the mail check out of the list of calls, since it runs only while levelScene is true.
    GameDao::levelScene = false;
    dao_->updateBestBattle(12, 5000, 3, 1, 60);
    auto sent = run(15);
    // The call carries the row id, level, points and stars. The id comes back as dataId and picks
    // the row to confirm.
    EXPECT_EQ(sent, std::vector<std::string>{"15 bestbattle 1 12 5000 3"});
    respond(R"({"success":true,"method":"bestbattle","dataId":"1"})");
    cycles(1);
    EXPECT_EQ(rows("select flag from t4"), std::vector<std::string>{"1"});
    EXPECT_FALSE(dao_->accountMismatch);
}

TEST_F(OutboxTest, RecordsGoOnePerIntervalBestResultsFirst) {
    GameDao::levelScene = false;
    BattleLogData log;
    log.levelId = 3;
    // Queued in the reverse of the sending order, so the result shows priority and not insertion
    // order. Four records at one per 15 seconds fill the 60 seconds exactly.
    dao_->insertBuyprop(10, 1, 0, 5);
    dao_->insertBattle(log);
    dao_->insertBattle(log);
    dao_->updateBestBattle(3, 700, 1, 1, 10);
    auto sent = run(60);
    EXPECT_EQ(sent, (std::vector<std::string>{"15 bestbattle 1 3 700 1", "30 battle 1",
                                              "45 battle 2", "60 buyprop 1"}));
    // Unconfirmed rows come round again once the lists are walked and read anew.
    sent = run(15);
    EXPECT_EQ(sent, std::vector<std::string>{"15 bestbattle 1 3 700 1"});
    EXPECT_TRUE(logged("search db data wait"));
    EXPECT_TRUE(logged("send data wait 15"));
}

TEST_F(OutboxTest, TheIntervalFollowsTheFailureCount) {
    GameDao::levelScene = false;
    // The failure count is read from the uploader, and with 5 failures the repeats move from 15 to
    // 80 seconds apart: 2, 82, 162.
    uploader_.errors = 5;  // 80 s
    dao_->insertTool();
    // A new request goes out in the cycle after it is written; a repeat waits its interval.
    auto sent = run(162);
    EXPECT_EQ(sent, (std::vector<std::string>{"2 tool", "82 tool", "162 tool"}));
    // A negative count falls back to the normal 15 seconds, and a long series of failures still
    // gives a bounded wait of 360.
    EXPECT_EQ(DbWorker::waitTime(-3), 15);
    EXPECT_EQ(DbWorker::waitTime(2), 20);
    EXPECT_EQ(DbWorker::waitTime(42), 360);
}

TEST_F(OutboxTest, MailGoesInBatchesOfTenWithItsListText) {
    GameDao::levelScene = false;
    mails(12);
    // The first cycle writes the mails and the second sends ten of them; the other two follow 15
    // seconds later, at 17.
    auto sent = run(30);
    ASSERT_EQ(sent.size(), 2u);
    // The first mail was written as the ring's first t12 row: id 1, union id from the clock.
    const std::string unionId = std::to_string(dao_->msgUnionId - 12);
    const std::string first =
        R"({"id":1,"fid":"77","tid":"100","type":4,"state":0,"mailid":0,"unionid":)" + unionId +
        R"(,"furl":"f.png","turl":"t.png","fname":"6d65","tname":"796f75"})";
    // The 8 is the length of "2 mail [", the text in front of the first object.
    EXPECT_EQ(sent[0].substr(0, 8 + first.size()), "2 mail [" + first);
    rapidjson::Document batch;
    batch.Parse(sent[0].substr(7).c_str());
    ASSERT_TRUE(batch.IsArray());
    EXPECT_EQ(batch.Size(), 10u);
    EXPECT_EQ(sent[1].substr(0, 8), "17 mail ");
    // One character more is skipped than for the first batch, because the second is now 17 and has
    // two digits.
    batch.Parse(sent[1].substr(8).c_str());
    ASSERT_TRUE(batch.IsArray());
    ASSERT_EQ(batch.Size(), 2u);
    EXPECT_EQ(batch[1]["id"].GetInt(), 12);
    EXPECT_TRUE(logged("from 77 to 111 type 4 state 0 mailid 0"));
}

TEST_F(OutboxTest, SpecialRequestsGoLongestNameFirst) {
    GameDao::levelScene = false;
    // Inserted from the shortest name to the longest, the opposite of the expected order. The
    // first goes out at second 2 and the rest every 15 seconds.
    dao_->insertTool();
    dao_->insertGetMsg();
    dao_->insertGetFriend();
    dao_->insertGetFriendMail();
    auto sent = run(60);
    EXPECT_EQ(sent, (std::vector<std::string>{"2 getfriend_mail", "17 getfriend", "32 getmsg",
                                              "47 tool"}));
    EXPECT_TRUE(logged("send special type getmsg"));
}

TEST_F(OutboxTest, TheMailCheckRunsEvery30SecondsOnTheMapOnly) {
    GameDao::levelScene = true;
    auto sent = run(60);
    EXPECT_EQ(sent, (std::vector<std::string>{"30 checkmsg", "60 checkmsg"}));
    GameDao::levelScene = false;
    // A full 60 seconds would hold two checks, so the empty list shows that the scene stops them
    // and not the timer.
    EXPECT_TRUE(run(60).empty());
}

TEST_F(OutboxTest, InTheBackgroundNothingIsSentButWorkIsWritten) {
    // backGround is static and outlives this test's objects, so it is set back at the end;
    // otherwise later tests could find sending switched off.
    GameDao::backGround = true;
    dao_->updateBestBattle(2, 10, 1, 1, 1);
    dao_->insertTool();
    // These 120 seconds span eight normal intervals, enough for both the result and the request to
    // have been sent.
    EXPECT_TRUE(run(120).empty());
    EXPECT_EQ(count("t4"), 1);
    // Answers are still handled in the background, so a request sent earlier can be settled there.
    respond(R"({"success":true,"method":"tool"})");
    cycles(1);
    EXPECT_EQ(rows("select flag from t7 where f1='tool'"), std::vector<std::string>{"1"});
    GameDao::backGround = false;
}

TEST_F(OutboxTest, UploadsKeepTheirPaceWhenTheDeviceClockJumps) {
    GameDao::levelScene = false;
    dao_->insertTool();
    cycles(2);
    EXPECT_EQ(uploader_.take(), std::vector<std::string>{"tool"});
    clock_.game -= 10 * kTestDay;  // set back: no stall
    // Fourteen cycles end one second short of the interval and the next one completes it. The pace
    // is therefore counted apart from the game clock, which has just jumped.
    cycles(14);
    EXPECT_TRUE(uploader_.take().empty());
    cycles(1);
    EXPECT_EQ(uploader_.take(), std::vector<std::string>{"tool"});
    clock_.game += 100 * kTestDay;  // set forward: no flood
    cycles(14);
    EXPECT_TRUE(uploader_.take().empty());
    cycles(1);
    EXPECT_EQ(uploader_.take(), std::vector<std::string>{"tool"});
}

TEST_F(OutboxTest, ConfirmationsMarkOrDeleteTheirRows) {
    BattleLogData log;
    dao_->insertBattle(log);
    dao_->insertBuyprop(1, 1, 0, 1);
    // Eight mails give the rows ids 1 to 8, so that the ids named in the answers exist.
    for (int i = 0; i < 8; ++i) dao_->insertMsg(1, 2 + i, 3, 0, 0, "", "", "", "");
    dao_->updateBestBattle(4, 100, 1, 1, 1);
    dao_->insertGetFriend();
    dao_->insertGetFriendMail();
    dao_->insertGetMsg();
    // The rows have to be in the file before the answers come, since the answers refer to them by
    // id.
    cycles(1);
    const char* answers[] = {
        R"({"success":true,"method":"battle","dataId":1})",
        R"({"success":true,"method":"buyprop","dataId":"1"})",
        R"({"success":true,"method":"postmail","dataIdList":"5;7;x;-2;;8"})",
        R"({"success":true,"method":"postmail","dataId":2})",
        R"({"success":true,"method":"bestbattle","dataId":1,"matched":true})",
        R"({"success":true,"method":"getfriend","errorCode":"001"})",
        R"({"success":true,"method":"getmail","errorCode":"000"})",
    };
    for (const char* a : answers) respond(a);
    cycles(1);
    // Battles and purchases are deleted once confirmed, while mails, best results and requests
    // stay and only get flag 1.
    EXPECT_EQ(count("t13"), 0);
    EXPECT_EQ(count("t14"), 0);
    // Rows 5 and 7 come from the list and row 2 from the single dataId. Row 8 stays open.
    EXPECT_EQ(rows("select id from t12 where flag=1 order by id"),
              (std::vector<std::string>{"2", "5", "7"}));
    EXPECT_EQ(rows("select flag from t4"), std::vector<std::string>{"1"});
    // Two answers settle all three requests, and an errorCode of 001 does not prevent it.
    EXPECT_EQ(count("t7", "flag=0"), 0);
    EXPECT_FALSE(dao_->accountMismatch);
    // Only matched set to false raises the mismatch; the true in the earlier bestbattle answer
    // left it alone. It counts for tool too, where no such request is queued.
    respond(R"({"success":true,"method":"tool","matched":false})");
    cycles(1);
    EXPECT_TRUE(dao_->accountMismatch);
}

TEST_F(OutboxTest, AnswersThatAreNotGoodChangeNothing) {
    BattleLogData log;
    dao_->insertBattle(log);
    dao_->updateBestBattle(4, 100, 1, 1, 1);
    cycles(1);
    // Nearly all of these name row 1, which exists and which a good answer would delete. They fail
    // by broken JSON, an array at the top, success missing, false or a string, an absent, numeric
    // or unknown method, or an id that is no whole number. The bestbattle answer names a row that
    // does not exist, and its "no" is not a boolean, so it must not raise the mismatch.
    const char* answers[] = {
        R"({"success":true,"method":"battle","dataId":1)",
        R"([{"success":true,"method":"battle","dataId":1}])",
        R"({"method":"battle","dataId":1})",
        R"({"success":"true","method":"battle","dataId":1})",
        R"({"success":false,"method":"battle","dataId":1})",
        R"({"success":true,"dataId":1})",
        R"({"success":true,"method":7,"dataId":1})",
        R"({"success":true,"method":"battle","dataId":1.5})",
        R"({"success":true,"method":"battle","dataId":"1x"})",
        R"({"success":true,"method":"battle","dataId":[1]})",
        R"({"success":true,"method":"bestbattle","dataId":9,"matched":"no"})",
        R"({"success":true,"method":"nothing","dataId":1})",
        "",
    };
    for (const char* a : answers) respond(a);
    cycles(1);
    EXPECT_EQ(count("t13"), 1);
    EXPECT_EQ(rows("select flag from t4"), std::vector<std::string>{"0"});
    EXPECT_FALSE(dao_->accountMismatch);
}

TEST_F(OutboxTest, TextsFromOutsideAreStoredAndSentAsTheyAre) {
    GameDao::levelScene = false;
    // The quote, semicolon and comment dashes would break a statement built by joining text, and
    // the double quote, backslash and line break would break unescaped JSON.
    const std::string url = "http://x/a.png'); drop table t11;--\"\\\n";
    FriendData f;
    f.userId = 5;
    f.headImage = url;
    dao_->insertFriend(f);
    dao_->insertMsg(1, 5, 3, 0, 0, url, "", "", "");
    cycles(1);
    // The cycle before has already written the mail, so it goes out in the first second of this
    // run.
    auto sent = run(1);
    EXPECT_EQ(rows("select f4 from t11"), std::vector<std::string>{url});
    EXPECT_EQ(rows("select f6 from t12"), std::vector<std::string>{url});
    ASSERT_EQ(sent.size(), 1u);
    rapidjson::Document batch;
    batch.Parse(sent[0].substr(7).c_str());
    ASSERT_TRUE(batch.IsArray()) << sent[0];
    // Parsing undoes the escaping, so equality here means the text reached the batch without loss.
    EXPECT_EQ(std::string(batch[0]["furl"].GetString()), url);
}
