// orchard-server's own rules seen from two devices: invitations make friends, mail waits until
// answered, checks tell what changed, results feed the ranking; orchard-db uploading to it.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/base/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/textures/Texture2D.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "platform/HeadFile.h"
#include "platform/desktop/DesktopHeadLoader.h"
#include "store/PrefKeys.h"
#include "tests/net/NetFixture.h"
#include "tests/support/ToolRun.h"

using namespace prefs::account;

namespace {

// The `method` field picks the operation and the path picks the service: kFriend takes postmail,
// getmail, check, getfriend, getrecommend and getuser, kPost takes player, bestbattle and getrank.
// A method is asked on the path it is listed under here.
const char kFriend[] = "/gamecenter/backoffice/GameApi/friend.do?en=1";
const char kPost[] = "/gamecenter/backoffice/GameApi/post.do?en=1";

// Plays several devices against one local server. A test must call startServer() before the first
// ask(), because ask() takes the address from servers_.back().
class ServerRules : public NetTest {
protected:
    // Sends `fields` as device `device`; the good answer's text or "".
    std::string ask(const std::string& device, HttpUtil::Fields fields, const char* path) {
        // Captured by value, because the hook stays installed after ask() returns and is replaced
        // only by the next ask(). The account id is the same for every device, so the device id
        // alone tells the players apart.
        NetHooks::device = [device] {
            DeviceProfile d;
            d.deviceId = device;
            d.accountId = std::string(32, '1');
            return d;
        };
        // The answer reaches HttpUtil through the callback, so getData() may be read only after
        // pumpNetwork(). An absent answer becomes "", which has() finds nothing in and both id
        // readers turn into 0.
        http()->PostHttpRequest(servers_.back()->base() + path, fields,
                                &HttpUtil::onHttpRequestCompleted);
        pumpNetwork();
        return HttpUtil::getData().value_or("");
    }
    // Skips the 10 characters of "userId":" and lets atoi stop at the closing quote. Tests rely on
    // the ids rising in the order in which the devices first ask, so they call this for A before
    // B.
    int32_t uidOf(const std::string& device) {
        std::string text = ask(device, {{"method", "player"}}, kPost);
        size_t at = text.find("\"userId\":\"");
        return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 10);
    }
    // One outbox row as the client uploads it.
    struct Row {
        // The row's number in the sender's own outbox. The server repeats it in dataIdList, each
        // id followed by a semicolon, to confirm that it took the row.
        int id;
        // An answer keeps the direction of the mail it answers: when B accepts A's invitation, B
        // posts a row that still runs from A to B.
        int32_t from, to;
        // New mail has mailId 0; an answer carries the id under which the mail was delivered. An
        // invitation is type 1, with state 0 when sent and state 1 when accepted. A gift repeated
        // under the same unionId is not delivered again.
        int type, state, mailId, unionId;
    };
    // Builds a list of one row by hand. The user ids go out in quotes and the other numbers bare,
    // so a row {12, 5, 6, 1, 0, 0, 1} starts with [{"id":12,"fid":"5","tid":"6","type":1.
    static std::string mail(const Row& r) {
        return "[{\"id\":" + std::to_string(r.id) + ",\"fid\":\"" + std::to_string(r.from) +
               "\",\"tid\":\"" + std::to_string(r.to) + "\",\"type\":" + std::to_string(r.type) +
               ",\"state\":" + std::to_string(r.state) + ",\"mailid\":" + std::to_string(r.mailId) +
               ",\"unionid\":" + std::to_string(r.unionId) +
               ",\"furl\":\"\",\"turl\":\"\",\"fname\":\"\",\"tname\":\"\"}]";
    }
    // The mail id of the first mail of a "getmail" answer, 0 when none.
    static int mailIdIn(const std::string& inbox) {
        // The inbox gives the mail id in quotes, unlike the bare number that mail() sends. The 10
        // added to the position is the length of "mailid":" with its opening quote.
        size_t at = inbox.find("\"mailid\":\"");
        return at == std::string::npos ? 0 : std::atoi(inbox.c_str() + at + 10);
    }
    // A plain substring search without parsing, so the expected parts must match the server's
    // quoting and spacing exactly.
    static bool has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

}  // namespace

// Follows one invitation through its life: sent, announced, delivered, delivered again, posted
// twice, accepted, and at last the friendship ended.
TEST_F(ServerRules, AnAcceptedInvitationMakesTwoFriendsAndOpenMailIsDeliveredUntilAnswered) {
    startServer();
    const std::string a = "device-a-0000000000000000000000", b = "device-b-0000000000000000000000";
    int32_t ida = uidOf(a), idb = uidOf(b);
    // uidOf() gives 0 when the answer has no id, so a failed request stops the test here instead
    // of sending mail from user 0.
    ASSERT_GE(ida, 10000001);
    ASSERT_GT(idb, ida);
    // State 0 and mail id 0 make this a new invitation. The "12;" in the answer is the row's own
    // id coming back.
    EXPECT_TRUE(
        has(ask(a, {{"method", "postmail"}, {"mass", mail({12, ida, idb, 1, 0, 0, 1})}}, kFriend),
            "\"dataIdList\":\"12;\""));
    EXPECT_TRUE(has(ask(b, {{"method", "check"}}, kFriend), "\"mail\":true"));
    // Fetching the mail also settles the check: the flag turns false below although the invitation
    // is still open. check reports what is new since the last fetch, getmail whatever still waits
    // for an answer.
    std::string inbox = ask(b, {{"method", "getmail"}}, kFriend);
    EXPECT_TRUE(has(inbox, "\"fuid\":\"" + std::to_string(ida) + "\"")) << inbox;
    const int invitation = mailIdIn(inbox);
    // The id goes into B's answer later; with 0 that row would count as new mail.
    ASSERT_GT(invitation, 0) << inbox;
    EXPECT_TRUE(has(ask(b, {{"method", "check"}}, kFriend), "\"mail\":false"));
    // Not answered yet: delivered again.
    EXPECT_EQ(mailIdIn(ask(b, {{"method", "getmail"}}, kFriend)), invitation);
    // The same list again, as after an answer that was lost: confirmed, not a second mail.
    EXPECT_TRUE(
        has(ask(a, {{"method", "postmail"}, {"mass", mail({12, ida, idb, 1, 0, 0, 1})}}, kFriend),
            "\"dataIdList\":\"12;\""));
    std::string again = ask(b, {{"method", "getmail"}}, kFriend);
    EXPECT_EQ(mailIdIn(again), invitation);
    // Equal first and last positions mean one single mail. Both would also be equal if there were
    // none, which the mail id compared just above rules out.
    EXPECT_EQ(again.find("\"fuid\""), again.rfind("\"fuid\"")) << again;

    // B accepts with state 1 and the delivered mail id. Row id 3 belongs to B's outbox and has
    // nothing to do with A's row 12.
    ask(b, {{"method", "postmail"}, {"mass", mail({3, ida, idb, 1, 1, invitation, 1})}}, kFriend);
    EXPECT_EQ(mailIdIn(ask(b, {{"method", "getmail"}}, kFriend)), 0);
    // The acceptance shows up on A's side as a friend change, although it was B who posted it.
    EXPECT_TRUE(has(ask(a, {{"method", "check"}}, kFriend), "\"friend\":true"));
    std::string friends = ask(a, {{"method", "getfriend"}}, kFriend);
    EXPECT_TRUE(has(friends, "\"friendUid\":\"" + std::to_string(idb) + "\"")) << friends;
    // Type 2 ends the friendship: A alone posts it, without an answer from B, and B is gone from
    // A's next list.
    ask(a, {{"method", "postmail"}, {"mass", mail({4, ida, idb, 2, 0, 0, 2})}}, kFriend);
    EXPECT_FALSE(has(ask(a, {{"method", "getfriend"}}, kFriend),
                     "\"friendUid\":\"" + std::to_string(idb) + "\""));
}

TEST_F(ServerRules, MailIsTakenOnlyFromItsSenderOrTheReceiverItWasDeliveredTo) {
    startServer();
    const std::string a = "device-a-0000000000000000000000", b = "device-b-0000000000000000000000",
                      c = "device-c-0000000000000000000000";
    int32_t ida = uidOf(a), idb = uidOf(b), idc = uidOf(c);
    auto post = [&](const std::string& device, const Row& r) {
        return ask(device, {{"method", "postmail"}, {"mass", mail(r)}}, kFriend);
    };
    // Looking is not free of effects: getmail delivers what it returns and settles the check flag
    // of that device.
    auto waiting = [&](const std::string& device) {
        return mailIdIn(ask(device, {{"method", "getmail"}}, kFriend)) != 0;
    };
    // Refused new mail, each still listed as taken.
    const struct {
        // Each row breaks one rule, all posted by A. Being listed in dataIdList therefore means
        // that the server is done with the row, not that it accepted it.
        Row row;
        const char* why;
    } refused[] = {{{1, idc, idb, 1, 0, 0, 1}, "another sender"},
                   {{2, ida, ida, 1, 0, 0, 2}, "to itself"},
                   {{3, ida, 99999999, 1, 0, 0, 3}, "unknown id"},
                   {{4, ida, idb, 4, 1, 0, 4}, "gift between strangers"},
                   {{5, ida, idb, 3, 0, 0, 5}, "request between strangers"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.why);
        EXPECT_TRUE(has(post(a, r.row), "\"dataIdList\":\"" + std::to_string(r.row.id) + ";\""));
        EXPECT_FALSE(waiting(b));
    }
    // The same kind of row as the refused ones but with A's own id and a real receiver, so B does
    // get it.
    post(a, {6, ida, idb, 1, 0, 0, 6});
    const int invitation = mailIdIn(ask(b, {{"method", "getmail"}}, kFriend));
    ASSERT_GT(invitation, 0);
    // Only B, to whom it was delivered, may answer it; C's answer changes nothing.
    post(c, {7, ida, idc, 1, 1, invitation, 1});
    // Row 7 carries the mail id delivered to B but names C as receiver and comes from C's device.
    // A's list must stay without C, and the invitation must stay open for B's answer below.
    EXPECT_FALSE(has(ask(a, {{"method", "getfriend"}}, kFriend), std::to_string(idc)));
    post(b, {8, ida, idb, 1, 1, invitation, 1});
    EXPECT_TRUE(has(ask(a, {{"method", "getfriend"}}, kFriend), std::to_string(idb)));
    // Between friends a gift goes through; the same union id again does nothing.
    post(a, {9, ida, idb, 4, 1, 0, 7});
    // Differs from row 9 only in the row id. The union id 7 is what marks it as the same gift, so
    // B's inbox must hold a single type 4 mail.
    post(a, {10, ida, idb, 4, 1, 0, 7});
    std::string inbox = ask(b, {{"method", "getmail"}}, kFriend);
    EXPECT_TRUE(has(inbox, "\"type\":4")) << inbox;
    EXPECT_EQ(inbox.find("\"type\":4"), inbox.rfind("\"type\":4")) << inbox;
    // The state 1 that the gift was posted with comes back under the name status.
    EXPECT_TRUE(has(inbox, "\"status\":1")) << inbox;
    // Heads: an account without a picture gets the server's.
    EXPECT_TRUE(has(inbox, "/head/" + std::to_string(ida) + ".jpg")) << inbox;
}

TEST_F(ServerRules, BestResultsFeedTheRankingAndOnlyTheOwnAccountMatches) {
    startServer();
    const std::string a = "device-a-0000000000000000000000", b = "device-b-0000000000000000000000";
    int32_t ida = uidOf(a), idb = uidOf(b);
    // The reporting device and the user id in the fields are separate arguments, so a test can let
    // one device report for another's account.
    auto best = [&](const std::string& device, int32_t user, const char* score) {
        return ask(device,
                   {{"method", "bestbattle"},
                    {"dataId", "1"},
                    {"levelId", "9"},
                    {"bestScore", score},
                    {"bestStar", "2"},
                    {"userId", std::to_string(user)}},
                   kPost);
    };
    EXPECT_TRUE(has(best(a, ida, "300"), "\"matched\":true"));
    EXPECT_TRUE(has(best(b, idb, "700"), "\"matched\":true"));
    // B reports for A's id. The answer is matched false, and the score must reach neither the
    // ranking nor A's account, which still holds 300 below.
    EXPECT_TRUE(has(best(b, ida, "9999"), "\"matched\":false"));
    std::string rank = ask(a, {{"method", "getrank"}, {"levelId", "9"}}, kPost);
    EXPECT_TRUE(has(rank, "\"interval\":\"1800\"")) << rank;
    // The order is read from the positions in the text: B's 700 must stand before A's 300, the
    // higher score first.
    size_t first = rank.find("\"s\":\"700\""), second = rank.find("\"s\":\"300\"");
    ASSERT_NE(first, std::string::npos) << rank;
    EXPECT_LT(first, second);
    EXPECT_FALSE(has(rank, "9999"));
    std::string account =
        ask(a, {{"method", "getacc"}}, "/gamecenter/backoffice/GameApi/acc.do?en=1");
    // One record is level, stars and score, closed by a semicolon: level 9 with 2 stars and 300
    // points gives 9|2|300;.
    EXPECT_TRUE(has(account, "\"best\":\"9|2|300;\"")) << account;
    EXPECT_TRUE(has(account, "\"gold\":10")) << account;
}

TEST_F(ServerRules, OrchardDbUploadsItsOutboxToTheServer) {
    LocalServer& server = startServer();
    // A directory of its own keeps the tool's data apart from what the test itself stores in
    // dataDir().
    std::string dir = dataDir() + "db/";
    // Several commands run in one call, separated by +. The battle and the played level have to be
    // uploaded during the cycles, so that the outbox command at the end finds nothing left to
    // print.
    ToolRun run = runTool("orchard-db", "--data-dir " + dir + " --device " + deviceId_ +
                                            " --server " + server.base() +
                                            " battlelog 1 1 100 1 + play 2 500 2 1 0 + cycles 12"
                                            " --step 15 + outbox");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "{\"level\":2,\"loaded\":true,\"score\":500,\"stars\":2,\"lost\":0,"
              "\"rank\":999,\"totalStars\":2}\n")
        << "cycles print nothing and nothing is left to send";
    std::string log;
    // All requests are joined into one text, so the checks below ask only whether each method was
    // sent, not when or how often.
    for (const std::string& line : server.requests()) log += line + "\n";
    EXPECT_TRUE(has(log, "\"method\":\"battle\""));
    EXPECT_TRUE(has(log, "\"method\":\"bestbattle\""));
    // A step that is not a number must end the tool with status 2. Its error text is discarded to
    // keep it out of the test's output.
    EXPECT_EQ(runTool("orchard-db", "--data-dir " + dir + " --device " + deviceId_ +
                                        " cycles 2 --step x 2>/dev/null")
                  .status,
              2);
}

TEST_F(ServerRules, TheDesktopKeepsTheServersHeadOnceWholeAndNothingElse) {
    startServer();
    const int32_t id = uidOf("device-a-0000000000000000000000");
    const std::string base = servers_.back()->base();
    const std::string head = base + "/head/" + std::to_string(id) + ".jpg";
    DesktopHeadLoader loader;
    loader.load(head);
    loader.load(head);  // already being fetched: not asked twice
    EXPECT_EQ(eng::HttpClient::getInstance()->pending(), 1u);
    pumpNetwork();
    EXPECT_FALSE(loader.isFetching(head));
    int w = 0, h = 0;
    // Reading the size from the stored file shows that a picture arrived under the name HeadFile
    // derives from the address.
    ASSERT_TRUE(eng::readImageSize(HeadFile::pathFor(head), w, h));
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 128);
    std::string first, second;
    eng::FileUtils::readFile(HeadFile::pathFor(head), first);
    // With the file gone, the second text can come only from a new download; otherwise the
    // comparison could pass on the old bytes.
    std::remove(HeadFile::pathFor(head).c_str());
    loader.load(head);
    pumpNetwork();
    eng::FileUtils::readFile(HeadFile::pathFor(head), second);
    EXPECT_EQ(first, second);  // the same face each time
    // Unknown account, no picture, not http: no file (nor a ".part"), one log line each.
    const std::string bad[] = {base + "/head/99999999.jpg", base + "/control?fault=none",
                               "ftp://127.0.0.1/head.jpg"};
    for (const std::string& url : bad) {
        SCOPED_TRACE(url);
        // Each address is tried twice, because the single log line must hold for repeated failures
        // as well.
        for (int i = 0; i < 2; ++i) {
            loader.load(url);
            pumpNetwork();
        }
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(HeadFile::pathFor(url)));
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(HeadFile::pathFor(url) + ".part"));
        int lines = 0;
        // Counts the lines that begin with this address: the comparison with 0 is true only for a
        // match at the very start, and true adds 1.
        for (const std::string& line : logLines()) lines += line.find("head " + url) == 0;
        EXPECT_EQ(lines, 1);
    }
}

TEST_F(ServerRules, FriendListsCountWhoTheyPassAndChecksTellOfAFriendsNewStars) {
    startServer();
    const std::string a = "device-a-0000000000000000000000", b = "device-b-0000000000000000000000",
                      c = "device-c-0000000000000000000000";
    int32_t ida = uidOf(a), idb = uidOf(b);
    ASSERT_GT(uidOf(c), idb);
    // Makes A and B friends in the short way: A invites, B fetches the mail for its id and accepts
    // with it.
    ask(a, {{"method", "postmail"}, {"mass", mail({1, ida, idb, 1, 0, 0, 1})}}, kFriend);
    const int invitation = mailIdIn(ask(b, {{"method", "getmail"}}, kFriend));
    ask(b, {{"method", "postmail"}, {"mass", mail({2, ida, idb, 1, 1, invitation, 1})}}, kFriend);
    // Fetching the list settles the friend flag that the acceptance raised. Without it, the true
    // expected after B's new stars could still come from the friendship itself.
    ask(a, {{"method", "getfriend"}}, kFriend);
    EXPECT_TRUE(has(ask(a, {{"method", "check"}}, kFriend), "\"friend\":false"));
    ask(b,
        {{"method", "bestbattle"},
         {"dataId", "1"},
         {"levelId", "5"},
         {"bestScore", "900"},
         {"bestStar", "3"}},
        kPost);
    EXPECT_TRUE(has(ask(a, {{"method", "check"}}, kFriend), "\"friend\":true"));
    const std::string list = ask(a, {{"method", "getfriend"}}, kFriend);
    const std::string self = "\"friendUid\":\"" + std::to_string(ida) + "\"";
    const std::string other = "\"friendUid\":\"" + std::to_string(idb) + "\"";
    // The checks below cut the list at B's entry, which separates the two friends only if A's
    // entry stands before it.
    ASSERT_LT(list.find(self), list.find(other)) << list;  // the requester first
    EXPECT_TRUE(has(list.substr(list.find(other)), "\"star\":3,\"type\":0")) << list;
    // B has 3 stars and A none, so B passes one player of the list and A passes nobody.
    EXPECT_TRUE(has(list.substr(list.find(other)), "\"surpass\":\"1\",\"honor\":\"\"")) << list;
    EXPECT_TRUE(has(list.substr(0, list.find(other)), "\"surpass\":\"0\"")) << list;
    // C knows neither: both are recommended, the lower id first; friends are not.
    const std::string offered = ask(c, {{"method", "getrecommend"}, {"pagesize", "10"}}, kFriend);
    // Recommendations give the uid as a bare number, while the getuser answer further down puts it
    // in quotes.
    const size_t first = offered.find("\"uid\":" + std::to_string(ida));
    ASSERT_NE(first, std::string::npos) << offered;
    EXPECT_LT(first, offered.find("\"uid\":" + std::to_string(idb))) << offered;
    EXPECT_FALSE(has(ask(a, {{"method", "getrecommend"}, {"pagesize", "10"}}, kFriend),
                     "\"uid\":" + std::to_string(idb)));
    const std::string user =
        ask(c, {{"method", "getuser"}, {"friendUid", std::to_string(idb)}}, kFriend);
    EXPECT_TRUE(has(user, "\"uid\":\"" + std::to_string(idb) + "\"")) << user;
    EXPECT_TRUE(has(user, "/head/" + std::to_string(idb) + ".jpg")) << user;
}

TEST_F(ServerRules, WithoutHeadsAddressesArePassedOnAsTheyAre) {
    // With heads switched off, the empty picture address comes back empty instead of being
    // replaced by one under /head/.
    startServer({"--no-heads"});
    const std::string a = "device-a-0000000000000000000000";
    const int32_t ida = uidOf(a);
    const std::string user =
        ask(a, {{"method", "getuser"}, {"friendUid", std::to_string(ida)}}, kFriend);
    EXPECT_TRUE(has(user, "\"headurl\":\"\"")) << user;
}
