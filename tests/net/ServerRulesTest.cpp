// orchard-server's own rules seen from two devices: invitations make friends, mail is delivered
// once, the checks tell what changed, results feed the ranking; and orchard-db uploading to it.
#include <gtest/gtest.h>

#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "store/PrefKeys.h"
#include "tests/net/NetFixture.h"
#include "tests/support/ToolRun.h"

using namespace prefs::account;

namespace {

const char kFriend[] = "/gamecenter/backoffice/GameApi/friend.do?en=1";
const char kPost[] = "/gamecenter/backoffice/GameApi/post.do?en=1";

class ServerRules : public NetTest {
protected:
    // Sends `fields` as device `device`; the good answer's text or "".
    std::string ask(const std::string& device, HttpUtil::Fields fields, const char* path) {
        NetHooks::device = [device] {
            DeviceProfile d;
            d.deviceId = device;
            d.accountId = std::string(32, '1');
            return d;
        };
        http()->PostHttpRequest(servers_.back()->base() + path, fields,
                                &HttpUtil::onHttpRequestCompleted);
        pumpNetwork();
        return HttpUtil::getData().value_or("");
    }
    int32_t uidOf(const std::string& device) {
        std::string text = ask(device, {{"method", "player"}}, kPost);
        size_t at = text.find("\"userId\":\"");
        return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 10);
    }
    std::string mail(int id, int32_t to, int type, int state) {
        return "[{\"id\":" + std::to_string(id) + ",\"fid\":\"0\",\"tid\":\"" + std::to_string(to) +
               "\",\"type\":" + std::to_string(type) + ",\"state\":" + std::to_string(state) +
               ",\"mailid\":0,\"unionid\":1,\"furl\":\"\",\"turl\":\"\",\"fname\":\"\",\"tname\":"
               "\"\"}]";
    }
    static bool has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

}  // namespace

TEST_F(ServerRules, AnAcceptedInvitationMakesTwoFriendsAndMailIsDeliveredOnce) {
    startServer();
    const std::string a = "device-a-0000000000000000000000", b = "device-b-0000000000000000000000";
    int32_t ida = uidOf(a), idb = uidOf(b);
    ASSERT_GT(ida, 0);
    ASSERT_GT(idb, 0);
    EXPECT_TRUE(has(ask(a, {{"method", "postmail"}, {"mass", mail(12, idb, 1, 0)}}, kFriend),
                    "\"dataIdList\":\"12;\""));
    EXPECT_TRUE(has(ask(b, {{"method", "check"}}, kFriend), "\"mail\":true"));
    std::string inbox = ask(b, {{"method", "getmail"}}, kFriend);
    EXPECT_TRUE(has(inbox, "\"fuid\":\"" + std::to_string(ida) + "\"")) << inbox;
    EXPECT_TRUE(has(ask(b, {{"method", "check"}}, kFriend), "\"mail\":false"));
    EXPECT_FALSE(has(ask(b, {{"method", "getmail"}}, kFriend), "fuid"));

    ask(b, {{"method", "postmail"}, {"mass", mail(3, ida, 1, 1)}}, kFriend);
    EXPECT_TRUE(has(ask(a, {{"method", "check"}}, kFriend), "\"friend\":true"));
    std::string friends = ask(a, {{"method", "getfriend"}}, kFriend);
    EXPECT_TRUE(has(friends, "\"friendUid\":\"" + std::to_string(idb) + "\"")) << friends;
    ask(a, {{"method", "postmail"}, {"mass", mail(4, idb, 2, 0)}}, kFriend);
    EXPECT_FALSE(has(ask(a, {{"method", "getfriend"}}, kFriend),
                     "\"friendUid\":\"" + std::to_string(idb) + "\""));
}

TEST_F(ServerRules, BestResultsFeedTheRankingAndOnlyTheOwnAccountMatches) {
    startServer();
    const std::string a = "device-a-0000000000000000000000", b = "device-b-0000000000000000000000";
    int32_t ida = uidOf(a), idb = uidOf(b);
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
    EXPECT_TRUE(has(best(b, ida, "9999"), "\"matched\":false"));
    std::string rank = ask(a, {{"method", "getrank"}, {"levelId", "9"}}, kPost);
    EXPECT_TRUE(has(rank, "\"interval\":\"1800\"")) << rank;
    size_t first = rank.find("\"s\":\"700\""), second = rank.find("\"s\":\"300\"");
    ASSERT_NE(first, std::string::npos) << rank;
    EXPECT_LT(first, second);
    EXPECT_FALSE(has(rank, "9999"));
    std::string account =
        ask(a, {{"method", "getacc"}}, "/gamecenter/backoffice/GameApi/acc.do?en=1");
    EXPECT_TRUE(has(account, "\"best\":\"9|2|300;\"")) << account;
    EXPECT_TRUE(has(account, "\"gold\":10")) << account;
}

TEST_F(ServerRules, OrchardDbUploadsItsOutboxToTheServer) {
    LocalServer& server = startServer();
    std::string dir = dataDir() + "db/";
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
    for (const std::string& line : server.requests()) log += line + "\n";
    EXPECT_TRUE(has(log, "\"method\":\"battle\""));
    EXPECT_TRUE(has(log, "\"method\":\"bestbattle\""));
    EXPECT_EQ(runTool("orchard-db", "--data-dir " + dir + " --device " + deviceId_ +
                                        " cycles 2 --step x 2>/dev/null")
                  .status,
              2);
}
