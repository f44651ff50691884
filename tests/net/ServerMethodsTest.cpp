// Every server method on its path with its own and fixed fields, and the answers of the game
// methods, against orchard-server or as answers made here.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "net/Util.h"
#include "store/PrefKeys.h"
#include "tests/net/NetFixture.h"

using namespace prefs::account;

namespace {

const std::string kApi = "/gamecenter/backoffice/GameApi/";

// The tests use the server in two ways. Where request fields or the server's own bookkeeping
// matter, they send through HttpUtil, pump the network and read the server's log or the changed
// preferences; where only the reading of an answer matters, they hand a made-up answer to the
// handler. An account belongs to a device, so tests with two players switch the device hook and
// kUserId together. Results arrive in preferences and in static NetResults values, which are
// preset before a call so that an untouched value can be told from a written one.
class ServerMethods : public NetTest {
protected:
    std::map<std::string, std::string> fieldsOf(size_t n) {
        std::map<std::string, std::string> m;
        // The map drops the order of the fields, which is not the concern here; should a name
        // occur twice, the last value stays.
        for (auto& [k, v] : loggedFields(n)) m[k] = v;
        return m;
    }
    // Registers the device `device` with the server; its account id.
    int32_t registerDevice(const std::string& device) {
        std::string saved = deviceId_;
        useDevice(device);
        // With id 0 the login asks for the account of the device alone. A login that stores no id
        // leaves the 0, so callers can test the result for being above 0.
        prefs()->setIntegerForKey(kUserId, 0);
        http()->PostPlayer();
        pumpNetwork();
        int32_t id = prefs()->getIntegerForKey(kUserId);
        // Only the device is switched back. kUserId keeps the id just registered, so a caller that
        // wants to act as another player has to set it afterwards.
        useDevice(saved);
        return id;
    }
    void useDevice(const std::string& device) {
        deviceId_ = device;
        // Each call wraps the hook that was in place. The outermost wrapper sets deviceId last, so
        // the latest call wins, while the other device values still come from the first hook. Both
        // captures are copies because the hook outlives this call.
        auto before = NetHooks::device;
        NetHooks::device = [before, device] {
            DeviceProfile d = before();
            d.deviceId = device;
            return d;
        };
    }
};

struct MethodCase {
    const char* name;
    std::function<void(HttpUtil*)> send;
    const char* path;
    std::map<std::string, std::string> fields;  // a subset of what must be sent
    // Names that must not be in the request at all, not even with an empty value.
    std::vector<std::string> absent = {};
};

}  // namespace

TEST_F(ServerMethods, EachOperationSendsItsMethodOnItsPathWithItsFields) {
    startServer();
    // Easily recognised values: the cases look for 42 as userId and for 9 as bestlevel.
    prefs()->setIntegerForKey(kUserId, 42);
    prefs()->setIntegerForKey(kBestLevel, 9);
    prefs()->setIntegerForKey(kPowerBottle1, 3);
    const std::string k23 = "42";
    // Several expected values are not passed by the call but filled in by the method. PostBattle,
    // for example, gets an id and three logs, and isWin, battleTime and createTime are fixed. Some
    // operations share a method name and differ in one field: getmails is sent by only one of the
    // two getfriend calls, and getinvite carries type 1 or 2. The order matters for player alone,
    // whose answer can change the userId that the other cases expect to be 42.
    const MethodCase cases[] = {
        {"bestbattle",
         [](HttpUtil* h) { h->PostBestbattle(5, 3, "1500", "2"); },
         "post.do",
         {{"dataId", "5"},
          {"levelId", "3"},
          {"bestScore", "1500"},
          {"bestStar", "2"},
          {"userId", k23},
          {"headimage", "http://img/h.png"},
          {"nickname", "6162"}}},
        {"battle",
         [](HttpUtil* h) { h->PostBattle(6, "lv", "tl", "tg"); },
         "post.do",
         {{"dataId", "6"},
          {"userId", k23},
          {"levellog", "lv"},
          {"toollog", "tl"},
          {"targetlog", "tg"},
          {"isWin", "1"},
          {"battleTime", "1"},
          {"createTime", "2016-07-28 13:54:41"}}},
        {"buyprop",
         [](HttpUtil* h) { h->PostBuyprop(7, "lv", "bl"); },
         "post.do",
         {{"dataId", "7"},
          {"userId", k23},
          {"bestlevel", "9"},
          {"levellog", "lv"},
          {"buylog", "bl"},
          {"price", "1"},
          {"payType", "0"},
          {"dealTime", "2016-07-29 08:56:23"},
          {"gold", "0"}}},
        {"postmail",
         [](HttpUtil* h) { h->PostMassMsg("[]"); },
         "friend.do",
         {{"mass", "[]"}, {"dataId", ""}, {"fuid", ""}, {"mailid", ""}},
         {"userId"}},
        {"tool",
         [](HttpUtil* h) { h->postToolData(); },
         "acc.do",
         {{"userId", k23},
          {"f1", "10"},
          {"f8", "9"},
          {"f9", "1"},
          {"f13", "100"},
          {"f19", "3"},
          {"userdata", "payNum:0;btype:1;btime:0;"}},
         {"f11", "f12"}},
        {"getfriend",
         [](HttpUtil* h) { h->PostGetFriends(); },
         "friend.do",
         {{"userId", k23}},
         {"getmails"}},
        {"getfriend",
         [](HttpUtil* h) { h->PostGetFriendMail(); },
         "friend.do",
         {{"userId", k23}, {"getmails", "1"}}},
        {"getmail", [](HttpUtil* h) { h->PostGetMsg(); }, "friend.do", {{"userId", k23}}},
        {"check", [](HttpUtil* h) { h->PostCheckMsg(); }, "friend.do", {{"userId", k23}}},
        {"getrank", [](HttpUtil* h) { h->GetRank(7); }, "post.do", {{"levelId", "7"}}},
        {"redeem",
         [](HttpUtil* h) { h->postRedeem("ABC"); },
         "redeem.do",
         {{"redeemcode", "ABC"}, {"userId", k23}}},
        {"getinvite",
         [](HttpUtil* h) { h->postInvite("123"); },
         "friend.do",
         {{"invitecode", "123"}, {"userId", k23}, {"type", "1"}}},
        {"getinvite",
         [](HttpUtil* h) { h->getInviteMark("456"); },
         "friend.do",
         {{"invitecode", "456"}, {"userId", k23}, {"type", "2"}}},
        {"getshare", [](HttpUtil* h) { h->GetShareCoin(); }, "friend.do", {{"userId", k23}}},
        {"getacc", [](HttpUtil* h) { h->GetAccountData(); }, "acc.do", {}},
        {"postacc",
         [](HttpUtil* h) { h->postAccountData(); },
         "acc.do",
         {{"userId", k23}, {"f11", "http://img/h.png"}, {"f12", "6162"}}},
        // Last: its answer gives the player the server's id.
        {"player",
         [](HttpUtil* h) { h->PostPlayer(); },
         "post.do",
         {{"userId", k23}, {"f1", "10"}, {"f10", "0"}, {"f18", "0"}},
         {"f19", "f11"}},
    };
    size_t n = 0;
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.send(http());
        pumpNetwork();
        // Each operation must send exactly one request. This is fatal because the lines below read
        // log entry n, which would otherwise be missing.
        ASSERT_EQ(servers_.back()->requests().size(), n + 1);
        EXPECT_EQ(loggedPath(n), kApi + c.path);
        std::map<std::string, std::string> sent = fieldsOf(n);
        EXPECT_EQ(sent["method"], c.name);
        for (const auto& [k, v] : c.fields) EXPECT_EQ(sent[k], v) << k;
        // The lookup with sent[k] above adds a missing name to the map, so a case must not list
        // the same name in both fields and absent.
        for (const std::string& k : c.absent) EXPECT_EQ(sent.count(k), 0u) << k;
        ++n;
    }
}

TEST_F(ServerMethods, WithoutAnAccountIdTheChecksAreNotSent) {
    startServer();
    // 0 means no account yet. These three calls then return without a request, so the server's log
    // stays empty.
    prefs()->setIntegerForKey(kUserId, 0);
    http()->PostCheckMsg();
    http()->GetShareCoin();
    http()->getInviteMark("1");
    pumpNetwork();
    EXPECT_TRUE(servers_.back()->requests().empty());
}

TEST_F(ServerMethods, PlayerRegistersAndANewPlayerGetsItsHourOfPower) {
    startServer();
    http()->PostPlayer();
    pumpNetwork();
    EXPECT_EQ(NetResults::loginRes, 5);
    EXPECT_GT(prefs()->getIntegerForKey(kUserId), 0);
    // The start time comes from the fixture's fixed clock, so it can be compared exactly.
    EXPECT_EQ(prefs()->getIntegerForKey(kUnlimitedPowerStart), clock_.now());

    ASSERT_TRUE(servers_.back()->control("fault=nosuccess&count=1"));
    http()->PostPlayer();
    pumpNetwork();
    // The refused answer must replace the 5 of the first login.
    EXPECT_EQ(NetResults::loginRes, -5);
}

TEST_F(ServerMethods, PlayerAnswersThatLackAPartChangeNothingOrFail) {
    struct Case {
        const char* json;
        int loginRes;
        int32_t key23;
    } cases[] = {
        {R"({"success":true,"method":"player","userId":"77","timestamp":"1"})", 5, 77},
        {R"({"success":true,"method":"player","userId":"77"})", 0, 9},
        {R"({"success":true,"method":"player","userId":77,"timestamp":"1"})", 0, 9},
        {R"({"success":true,"method":"player","userId":"77","timestamp":1})", 0, 9},
        {R"({"success":true,"method":"player","userId":"99999999999","timestamp":"1"})", 0, 9},
        {R"({"success":true,"userId":"77","timestamp":"1"})", -5, 9},
        {R"({"success":true,"method":"tool","userId":"77","timestamp":"1"})", -5, 9},
    };
    for (const Case& c : cases) {
        // 0 and 9 are values that no answer here would write, so finding them afterwards means
        // that nothing was touched.
        NetResults::loginRes = 0;
        prefs()->setIntegerForKey(kUserId, 9);
        answer(&HttpUtil::onHttpRequestCompletedPlayer, c.json);
        EXPECT_EQ(NetResults::loginRes, c.loginRes) << c.json;
        EXPECT_EQ(prefs()->getIntegerForKey(kUserId), c.key23) << c.json;
    }
}

TEST_F(ServerMethods, RedeemCodesAddTheirAmountsOnce) {
    startServer({"--redeem", "FRUIT=gold:100,hammer:0,sliver:7"});
    // The code is redeemed by an account the server knows, so the device is registered first.
    registerDevice(deviceId_);
    int32_t coins = prefs()->getIntegerForKey(kGold), hammers = prefs()->getIntegerForKey(kHammer);
    http()->postRedeem("FRUIT");
    pumpNetwork();
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpSuccess);
    // The text lists eleven amounts in a fixed order, with 0 for what the code does not give: gold
    // is first, and the 7 of sliver is tenth.
    EXPECT_EQ(prefs()->getCallUpText(), "100 0 0 0 0 0 0 0 0 7 0");
    EXPECT_EQ(prefs()->getIntegerForKey(kGold), coins + 100);
    EXPECT_EQ(prefs()->getIntegerForKey(kHammer), hammers);
    EXPECT_EQ(prefs()->getIntegerForKey(kSliver), 7);
    // A code already used and an unknown code end the same way. The result is cleared before each,
    // since the success or failure of the previous call would otherwise still be there.
    for (const char* code : {"FRUIT", "NOSUCH"}) {
        prefs()->setCallUpResult(TUserDefault::kCallUpNone);
        http()->postRedeem(code);
        pumpNetwork();
        EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpFailure) << code;
    }
    // The failed second use of FRUIT must not have paid again.
    EXPECT_EQ(prefs()->getIntegerForKey(kGold), coins + 100);
    // Amounts of the wrong type or past 32 bits count as none.
    answer(&HttpUtil::onHttpRequestCompletedRedeem,
           R"({"success":true,"errorCode":"000","gold":"5","hammer":true,"flush":99999999999})");
    // A number written as a string still counts, so "5" gives 5 coins; true and 99999999999 give
    // 0.
    EXPECT_EQ(prefs()->getCallUpText(), "5 0 0 0 0 0 0 0 0 0 0");
}

TEST_F(ServerMethods, AnInviteCodeRewardsOnceAndItsOwnerCountsTheUse) {
    startServer();
    // The friend is registered first and the own device second, which leaves the own account's id
    // and device in use for the invite.
    int32_t friendId = registerDevice("friend-device-000000000000000000");
    int32_t me = registerDevice(deviceId_);
    ASSERT_GT(friendId, 0);
    ASSERT_NE(friendId, me);
    prefs()->setIntegerForKey(kUserId, me);
    int32_t coins = prefs()->getIntegerForKey(kGold);
    http()->postInvite(Util::getCodeById(uint32_t(friendId)));
    pumpNetwork();
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpSuccess);
    EXPECT_EQ(prefs()->getCallUpText(), "50");
    EXPECT_EQ(prefs()->getIntegerForKey(kGold), coins + 50);
    // Both must fail: the friend's code because it has been used by this account, and the own code
    // because a player cannot invite himself.
    for (uint32_t code : {uint32_t(friendId), uint32_t(me)}) {
        prefs()->setCallUpResult(TUserDefault::kCallUpNone);
        http()->postInvite(Util::getCodeById(code));
        pumpNetwork();
        EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpFailure);
    }
    // "000" without "reward": accepted, but the text says no coins came, and none did.
    answer(&HttpUtil::onHttpRequestCompletedInvite, R"({"success":true,"errorCode":"000"})");
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpSuccess);
    EXPECT_EQ(prefs()->getCallUpText(), "0");
    EXPECT_EQ(prefs()->getIntegerForKey(kGold), coins + 50);

    // The friend hears of one new use once.
    useDevice("friend-device-000000000000000000");
    // Device and id change together, so the request comes from the friend's account on the
    // friend's device.
    prefs()->setIntegerForKey(kUserId, friendId);
    int32_t friendCoins = prefs()->getIntegerForKey(kGold);
    http()->getInviteMark(Util::getCodeById(uint32_t(friendId)));
    pumpNetwork();
    // Net result 2 means that new uses were paid, at 50 coins each, and 1 that there was nothing
    // to pay. The second request finds the one use already reported.
    EXPECT_EQ(prefs()->getNetResult(), 2);
    EXPECT_EQ(prefs()->getCallUpText(), "1");
    EXPECT_EQ(prefs()->getIntegerForKey(kGold), friendCoins + 50);
    http()->getInviteMark(Util::getCodeById(uint32_t(friendId)));
    pumpNetwork();
    EXPECT_EQ(prefs()->getNetResult(), 1);
}

TEST_F(ServerMethods, InvitationCountAnswers) {
    struct Case {
        const char* json;
        int net;
        int coins;
    } cases[] = {
        {R"({"success":true,"errorCode":"000","mark":3})", 2, 150},
        {R"({"success":true,"errorCode":"000","mark":"3"})", 2, 150},
        {R"({"success":true,"mark":3})", 1, 0},
        {R"({"success":true,"errorCode":"001","mark":3})", 1, 0},
        {R"({"success":true,"errorCode":"000","mark":0})", 1, 0},
        {R"({"success":true,"errorCode":"000"})", 1, 0},
        {R"({"success":false,"errorCode":"000","mark":3})", 1, 0},
    };
    for (const Case& c : cases) {
        prefs()->setIntegerForKey(kGold, 10);
        prefs()->setNetResult(0);
        answer(&HttpUtil::onHttpRequestCompletedInviteMark, c.json);
        EXPECT_EQ(prefs()->getNetResult(), c.net) << c.json;
        EXPECT_EQ(prefs()->getIntegerForKey(kGold), 10 + c.coins) << c.json;
    }
    // The 3 is left from the last paid answer; the cases after it did not touch the text.
    EXPECT_EQ(prefs()->getCallUpText(), "3");
}

TEST_F(ServerMethods, ShareAnswersSetTheScreenValues) {
    startServer();
    registerDevice(deviceId_);
    // -1 is no possible total here, so the 0 below shows that the answer was taken.
    NetResults::retTotalShareCoin = -1;
    http()->GetShareCoin();
    pumpNetwork();
    EXPECT_EQ(NetResults::retTotalShareCoin, 0);
    prefs()->setIntegerForKey(kGold, 10);
    answer(&HttpUtil::onHttpRequestCompletedShareCoin,
           R"({"success":true,"errorCode":"000","total":30,"today":20,"now":"10"})");
    // Only "now" is added to the coins: 10 + 10 = 20, with the amount given as a string. The total
    // and today's sum are for display, so the next answer, which lacks "now", leaves the balance
    // at 20.
    EXPECT_EQ(prefs()->getIntegerForKey(kGold), 20);
    EXPECT_EQ(NetResults::retTodayShareCoin, 20);
    answer(&HttpUtil::onHttpRequestCompletedShareCoin,
           R"({"success":true,"errorCode":"000","total":30,"today":20})");
    EXPECT_EQ(prefs()->getIntegerForKey(kGold), 20);
}

TEST_F(ServerMethods, FriendSearchesFillTheAddFriendLists) {
    startServer();
    int32_t other = registerDevice("friend-device-000000000000000000");
    // The own device is registered last and its id stored, so the searches are made by this player
    // and not by the friend.
    prefs()->setIntegerForKey(kUserId, registerDevice(deviceId_));
    http()->GetUser(std::to_string(other));
    pumpNetwork();
    EXPECT_EQ(NetResults::friendData.userId, other);
    // The server knows no nickname for it yet: shown by id.
    EXPECT_EQ(NetResults::friendData.nickName, Util::EnCodeNickName("ID:" + std::to_string(other)));
    http()->GetUser("999");
    pumpNetwork();
    // An unknown id clears the previous result instead of leaving the friend on show.
    EXPECT_EQ(NetResults::friendData.userId, 0);
    http()->GetRecommend();
    pumpNetwork();
    // The server knows two accounts; the searching player is not recommended to himself, so one
    // remains.
    ASSERT_EQ(NetResults::recFriend.size(), 1u);
    EXPECT_EQ(NetResults::recFriend[0].userId, other);

    // Twelve entries, two more than the list takes. The first ten are kept in the order received,
    // so the last one kept is user 10.
    std::string twelve;
    for (int i = 1; i <= 12; ++i) {
        twelve += std::string(i > 1 ? "," : "") + R"({"uid":)" + std::to_string(i) +
                  R"(,"bestlevel":3,"starnum":7,"headurl":"h","nickname":"6162"})";
    }
    answer(&HttpUtil::onHttpRequestCompletedGetRecommend,
           R"({"success":true,"errorCode":"000","recommends":[)" + twelve + "]}");
    ASSERT_EQ(NetResults::recFriend.size(), 10u);
    EXPECT_EQ(NetResults::recFriend[9].userId, 10);
    EXPECT_EQ(NetResults::recFriend[0].nickName, "6162");
    EXPECT_EQ(NetResults::recFriend[0].starTotal, 7);
    answer(&HttpUtil::onHttpRequestCompletedGetRecommend, R"({"success":false})");
    // A failed answer empties the list, so old recommendations do not stay on the screen.
    EXPECT_TRUE(NetResults::recFriend.empty());
}

// What a hostile server sends is held to the bounds where it is read: amounts add up within
// the most coins can be, a searched player's level, stars and picture to the friend list's bounds.
TEST_F(ServerMethods, HostileAmountsAndPlayerValuesAreBounded) {
    // Each amount is the largest 32-bit value, so adding it to the 100 coins already there would
    // overflow a plain 32-bit sum. For the invite mark the product overflows too, since every use
    // is worth 50 coins.
    const struct {
        HttpUtil::Handler handler;
        const char* json;
    } gifts[] = {
        {&HttpUtil::onHttpRequestCompletedRedeem,
         R"({"success":true,"errorCode":"000","gold":2147483647})"},
        {&HttpUtil::onHttpRequestCompletedShareCoin,
         R"({"success":true,"errorCode":"000","total":1,"today":1,"now":2147483647})"},
        {&HttpUtil::onHttpRequestCompletedInviteMark,
         R"({"success":true,"errorCode":"000","mark":2147483647})"},
    };
    for (const auto& g : gifts) {
        SCOPED_TRACE(g.json);
        // Set again for each gift, because the one before has already filled the balance to its
        // limit.
        prefs()->setIntegerForKey(kGold, 100);
        answer(g.handler, g.json);
        EXPECT_EQ(prefs()->getIntegerForKey(kGold), 200000);  // the most coins can be
    }
    // One character over the bound, the shortest text that must be refused.
    std::string picture(GameDao::kMaxEntryText + 1, 'h');
    answer(&HttpUtil::onHttpRequestCompletedGetUser,
           R"({"success":true,"errorCode":"000","uid":"7","bestlevel":5000,"starnum":-3,)"
           R"("headurl":")" +
               picture + R"(","nickname":")" + picture + R"("})");
    EXPECT_EQ(NetResults::friendData.userId, 7);
    // Level 5000 is brought down to the last level and -3 stars up to 0. Overlong texts are not
    // cut but dropped: the picture becomes empty, and the name falls back to the id, as for a
    // player without a nickname.
    EXPECT_EQ(NetResults::friendData.bestLevel, GameDao::kLastLevel);
    EXPECT_EQ(NetResults::friendData.starTotal, 0);
    EXPECT_EQ(NetResults::friendData.headImage, "");
    EXPECT_EQ(NetResults::friendData.nickName, Util::EnCodeNickName("ID:7"));
}
