// The request frame against a real orchard-server: body bytes and order, the answer check with
// every spoiled answer, the server time, sessions, time-outs.
#include <gtest/gtest.h>

#include "engine/network/HttpClient.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "net/Util.h"
#include "tests/net/NetFixture.h"

namespace {

const char kPost[] = "/gamecenter/backoffice/GameApi/post.do?en=1";
const char kFriend[] = "/gamecenter/backoffice/GameApi/friend.do?en=1";

// Two ways lead to the answer check. exchange() sends a real request, lets pumpNetwork() deliver
// the answer and reads what the handler left in HttpUtil::getData(); check() builds the response
// by hand and calls checkData directly, which allows any host name and any body without a server.
// In both, an empty string means that the answer was refused.
class RequestFrame : public NetTest {
protected:
    // Sends `method` through the outbox handler; the answer text when it was good, else "".
    std::string exchange(const LocalServer& server, const std::string& method,
                         const char* path = kPost) {
        http()->PostHttpRequest(server.base() + path, {{"method", method}},
                                &HttpUtil::onHttpRequestCompleted);
        pumpNetwork();
        return HttpUtil::getData().value_or("");
    }
    // checkData of an answer made here, as if it came from `url`.
    std::string check(const std::string& json, const std::string& url) {
        eng::HttpResponse r;
        r.succeeded = true;
        r.status = 200;
        r.url = url;
        // checkData expects the encoded form and returns the plain text, so the JSON has to be
        // wrapped first.
        r.body = Util::httpEnData(json);
        return http()->checkData(&r);
    }
};

}  // namespace

TEST_F(RequestFrame, SendsCommonAndOwnFieldsInKeyByteOrder) {
    LocalServer& server = startServer();
    // The fields are passed out of order on purpose, and appId collides with a common field: the
    // common value "zelka" wins over "mine". The "=" inside invitecode must reach the server as
    // part of the value.
    http()->PostHttpRequest(server.base() + kFriend,
                            {{"userId", "7"},
                             {"type", "1"},
                             {"method", "getinvite"},
                             {"invitecode", "a=b"},
                             {"appId", "mine"}},
                            &HttpUtil::onHttpRequestCompleted);
    pumpNetwork();
    // Both hashes cover the id followed by the appId and appType values, "zelka" and "ads".
    std::string hash = Util::hashCode(std::string(32, '1') + "zelkaads");
    std::string deviceHash = Util::hashCode(deviceId_ + "zelkaads");
    std::vector<std::pair<std::string, std::string>> expected = {
        {"accountHash", hash},     {"accountId", std::string(32, '1')},
        {"appId", "zelka"},        {"appType", "ads"},
        {"appVersion", "1.0"},     {"deviceHash", deviceHash},
        {"deviceId", deviceId_},   {"deviceSys", "Linux"},
        {"deviceType", "desktop"}, {"invitecode", "a=b"},
        {"method", "getinvite"},   {"type", "1"},
        {"userId", "7"},
    };
    EXPECT_EQ(loggedFields(0), expected);
    // The query part "?en=1" is not in the logged path.
    EXPECT_EQ(loggedPath(0), "/gamecenter/backoffice/GameApi/friend.do");
    EXPECT_TRUE(logged("end"));
}

TEST_F(RequestFrame, EverySpoiledAnswerIsNoAnswer) {
    LocalServer& server = startServer();
    // A good exchange first, so that the empty results below come from the faults and not from a
    // server that never answered.
    ASSERT_NE(exchange(server, "player"), "");
    for (const char* fault :
         {"status500", "garbage", "badsum", "lastbyte", "notjson", "nosuccess", "short"}) {
        SCOPED_TRACE(fault);
        // With count=1 only the next answer is spoiled; the exchange after it must succeed, which
        // shows that a refused answer leaves nothing behind that blocks later ones.
        ASSERT_TRUE(server.control(std::string("fault=") + fault + "&method=player&count=1"));
        EXPECT_EQ(exchange(server, "player"), "");
        EXPECT_NE(exchange(server, "player"), "");
    }
    // An unknown method, or one on a path it does not belong to, is answered with success false.
    EXPECT_EQ(exchange(server, "nosuch"), "");
    // getacc is a known method, but it belongs to acc.do.
    EXPECT_EQ(exchange(server, "getacc", kPost), "");
    EXPECT_TRUE(logged("response failed"));
}

TEST_F(RequestFrame, TheServerTimeIsTakenOnceFromTheFirstGoodAnswer) {
    LocalServer& first = startServer({"--time", "1000"});
    LocalServer& second = startServer({"--time", "2000"});
    // -1 stands for a server time not yet known.
    EXPECT_EQ(http()->serverTime(), -1);
    // An answer with "success" false still carries the server time.
    EXPECT_EQ(exchange(first, "nosuch"), "");
    EXPECT_EQ(http()->serverTime(), 1000);
    exchange(second, "player");
    EXPECT_EQ(http()->serverTime(), 1000);
    EXPECT_TRUE(logged("get servertime 1000"));
    EXPECT_FALSE(logged("get servertime 2000"));
}

TEST_F(RequestFrame, SessionsAreKeptPerServerAndReplaced) {
    LocalServer& a = startServer();
    LocalServer& b = startServer();
    LocalServer& rotating = startServer({"--rotate-session"});
    exchange(a, "player");
    exchange(b, "player");
    // Sessions are looked up by server base, without the path.
    std::string idA = http()->sessionId(a.base()), idB = http()->sessionId(b.base());
    EXPECT_FALSE(idA.empty());
    EXPECT_NE(idA, idB);
    // The server keeps an id only when the cookie came back with the next request.
    exchange(a, "player");
    EXPECT_EQ(http()->sessionId(a.base()), idA);

    exchange(rotating, "player");
    std::string before = http()->sessionId(rotating.base());
    exchange(rotating, "player");
    // This server hands out a new id with each answer, and the newest must replace the old one
    // without touching the entry of another server.
    EXPECT_NE(http()->sessionId(rotating.base()), before);
    EXPECT_EQ(http()->sessionId(a.base()), idA);
}

TEST_F(RequestFrame, SessionIdsThatWouldBreakTheHeaderAreRefused) {
    const std::string url = "http://game.example:80/gamecenter/backoffice/GameApi/post.do?en=1";
    check("{\"success\":true,\"jsessionid\":\"good1\"}", url);
    ASSERT_EQ(http()->sessionId("http://game.example:80"), "good1");
    // The doubled backslashes leave JSON escapes in the text, so the parser turns them into real
    // control characters before the id is judged. A refused id keeps the earlier one, "good1".
    for (const char* bad : {"a\\r\\nSet: x", "a\\nb", "a\\u0001b", "a;b"}) {
        check(std::string("{\"success\":true,\"jsessionid\":\"") + bad + "\"}", url);
        EXPECT_EQ(http()->sessionId("http://game.example:80"), "good1") << bad;
    }
    // Twenty bases at most: the last entry is reused.
    for (int i = 0; i < 25; ++i) {
        check("{\"success\":true,\"jsessionid\":\"s" + std::to_string(i) + "\"}",
              "http://h" + std::to_string(i) + "/gamecenter/x");
    }
    EXPECT_EQ(http()->sessionId("http://game.example:80"), "good1");
    EXPECT_EQ(http()->sessionId("http://h24"), "s24");
    EXPECT_EQ(http()->sessionId("http://h23"), "");
}

TEST_F(RequestFrame, CheckDataWantsAnObjectWithSuccessTrue) {
    const std::string url = "http://x/gamecenter/y";
    EXPECT_EQ(check("{\"success\":true,\"a\":1}", url), "{\"success\":true,\"a\":1}");
    // The string "true" does not count as true, and neither an array, a bare number, a cut-off
    // object nor an empty body is accepted.
    for (const char* bad : {"{\"success\":false}", "{\"success\":\"true\"}", "{}", "[1]", "3",
                            "{\"success\":true", ""}) {
        EXPECT_EQ(check(bad, url), "") << bad;
    }
    EXPECT_EQ(http()->checkData(nullptr), "");
    EXPECT_TRUE(logged("GetParseError"));
}

TEST_F(RequestFrame, AStalledServerEndsInNoAnswerAfterTheTimeOut) {
    LocalServer& server = startServer({"--stall", "5", "--fault", "stall:player"});
    // The client is shared, so its settings are put back before the next request. The check in
    // between is an EXPECT, since an ASSERT would leave the test early with the short limits still
    // set.
    eng::HttpClientSettings saved = eng::HttpClient::getInstance()->settings(), quick = saved;
    quick.connectTimeoutMs = 500;
    quick.readTimeoutMs = 500;
    eng::HttpClient::getInstance()->setSettings(quick);
    EXPECT_EQ(exchange(server, "player"), "");
    eng::HttpClient::getInstance()->setSettings(saved);
    EXPECT_TRUE(logged("response failed"));
    // Only player stalls; another method is answered as usual.
    EXPECT_NE(exchange(server, "getrank"), "");
}

TEST_F(RequestFrame, WithoutAServerEveryRequestIsNoAnswer) {
    http()->setServerBases("", "");
    http()->PostPlayer();
    pumpNetwork();
    // The handler runs even with no server to ask, so the caller gets its failure code instead of
    // waiting.
    EXPECT_EQ(NetResults::loginRes, -5);
}
