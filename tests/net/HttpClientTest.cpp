// The engine's HTTP client against real servers on 127.0.0.1: bytes, statuses, limits, HTTPS.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "net/Util.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ToolRun.h"

namespace {

const char kPost[] = "/gamecenter/backoffice/GameApi/post.do?en=1";

class HttpClientTest : public EngineFixture {
protected:
    // The client is shared by the whole process. Without this the 16-byte limit or the short
    // time-outs set by one test would apply to the next.
    void TearDown() override {
        eng::HttpClient::getInstance()->setSettings(saved_);
        EngineFixture::TearDown();
    }
    // Sends through the shared client and pumps until the answer is in. The callback writes to
    // locals by reference, so it has to run before this returns, and the check on done reports a
    // callback that did not.
    eng::HttpResponse post(const std::string& url, const std::string& body) {
        eng::HttpResponse got;
        bool done = false;
        eng::HttpRequest r;
        r.url = url;
        r.body = body;
        r.tag = "test";
        r.callback = [&](const eng::HttpResponse& response) {
            got = response;
            done = true;
        };
        eng::HttpClient::getInstance()->send(r);
        pumpNetwork();
        EXPECT_TRUE(done);
        return got;
    }
    // Read when the fixture is built, before a test body can change the settings.
    eng::HttpClientSettings saved_ = eng::HttpClient::getInstance()->settings();
};

}  // namespace

TEST_F(HttpClientTest, PostsBodyBytesAndHandsTheAnswerToTheGameThread) {
    LocalServer server(dataDir());
    ASSERT_TRUE(server.running());
    // 12 bytes, the zero byte and 14 more make 27. The length has to be given, or the body would
    // stop at the zero.
    std::string body("appId=zelka&\0method=player&", 27);
    eng::HttpResponse r = post(server.base() + kPost, Util::httpEnData(body));
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.tag, "test");
    EXPECT_EQ(r.url, server.base() + kPost);
    std::string text;
    ASSERT_TRUE(Util::httpDeData(r.body, text));
    // The exchange succeeds with status 200 although the answer itself says false. The client
    // judges the transfer, and callers have to read the body.
    EXPECT_NE(text.find("\"success\":false"), std::string::npos);
    // The server decoded the zero byte as part of the body.
    ASSERT_EQ(server.requests().size(), 1u);
    // The log is JSON, which writes the zero byte as an escape. The doubled backslash here matches
    // that escape as text.
    EXPECT_NE(server.requests()[0].find("\\u0000method"), std::string::npos);
}

TEST_F(HttpClientTest, ErrorStatusesRefusedPortsAndOversizedAnswersFail) {
    LocalServer server(dataDir());
    eng::HttpResponse bad = post(server.base() + kPost, "not a frame");
    EXPECT_FALSE(bad.succeeded);
    // A failed answer still carries its HTTP status, unlike a refused connection, which has status
    // 0 and an error text.
    EXPECT_EQ(bad.status, 400);
    EXPECT_FALSE(post(server.base() + "/nowhere", "").succeeded);

    eng::HttpResponse refused = post("http://127.0.0.1:1/x", "");
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());

    eng::HttpClientSettings s = saved_;
    s.maxBodyBytes = 16;
    eng::HttpClient::getInstance()->setSettings(s);
    eng::HttpResponse big = post(server.base() + kPost, Util::httpEnData("method=player&"));
    EXPECT_FALSE(big.succeeded);
    // An answer over the limit is dropped whole. No first 16 bytes are handed on.
    EXPECT_TRUE(big.body.empty());
}

TEST_F(HttpClientTest, TheWorkerThreadMakesTheExchanges) {
    LocalServer server(dataDir());
    // A separate client, so that the shared one, which the other tests pump themselves, gets no
    // worker thread.
    eng::HttpClient client;
    int answered = 0;
    for (int i = 0; i < 3; ++i) {
        eng::HttpRequest r;
        r.url = server.base() + kPost;
        r.body = Util::httpEnData("method=getrank&");
        // The counter needs no lock, because the handlers run on this thread inside the
        // scheduler's update.
        r.callback = [&](const eng::HttpResponse& response) { answered += response.succeeded; };
        client.send(r);
    }
    client.startWorker();
    // Handlers only ever run inside the game thread's update.
    for (long spins = 0; answered < 3 && spins < 50000000; ++spins) {
        eng::Director::getInstance()->getScheduler()->update(0);
        std::this_thread::yield();
    }
    client.stopWorker();
    EXPECT_EQ(answered, 3);
}

// A TLS server with a certificate of its own: refused against the system store, accepted with
// the certificate as the trusted bundle.
TEST_F(HttpClientTest, HttpsChecksTheCertificateAgainstTheBundle) {
    std::string dir = dataDir();
    ToolRun made = runCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout " + dir +
                              "k.pem -out " + dir +
                              "c.pem -days 2 -subj /CN=localhost -addext "
                              "subjectAltName=IP:127.0.0.1 2>&1");
    ASSERT_EQ(made.status, 0) << made.out;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // The child's standard output becomes the pipe, from which the parent learns the port.
        dup2(out[1], 1);
        close(out[0]);
        freopen("/dev/null", "w", stderr);
        // Port 0 lets the system choose a free port, so parallel runs do not collide.
        execlp("openssl", "openssl", "s_server", "-accept", "127.0.0.1:0", "-cert",
               (dir + "c.pem").c_str(), "-key", (dir + "k.pem").c_str(), "-www", nullptr);
        // Reached when openssl could not be started. _exit skips the exit handlers and buffered
        // output that the child copied from the test process.
        _exit(127);
    }
    // The parent must give up its writing end. Otherwise fgets would see no end of file if the
    // server died early, and the test would hang.
    close(out[1]);
    struct Stop {
        pid_t pid;
        // Stops the server and collects the process on every way out of the test, including a
        // failed ASSERT.
        ~Stop() {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    } stop{pid};
    FILE* f = fdopen(out[0], "r");
    char line[128] = {0};
    int port = 0;
    // "ACCEPT 127.0.0.1:P" once it listens.
    while (port == 0 && fgets(line, sizeof line, f))
        std::sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
    ASSERT_GT(port, 0);
    std::string url = "https://127.0.0.1:" + std::to_string(port) + "/gamecenter/x";

    eng::HttpClientSettings s = saved_;
    s.connectTimeoutMs = 1000;
    // Kept short because the accepted case below runs into this limit on purpose.
    s.readTimeoutMs = 500;
    eng::HttpClient::getInstance()->setSettings(s);
    eng::HttpResponse refused = post(url, "x");
    EXPECT_FALSE(refused.succeeded);
    EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;

    s.caFile = dir + "c.pem";
    // The client has to be given the changed settings again; editing s alone does not reach it.
    eng::HttpClient::getInstance()->setSettings(s);
    // This test server answers only GET: past the handshake the POST waits for its time-out.
    eng::HttpResponse trusted = post(url, "x");
    // The request fails either way, so the error text decides: a time-out instead of a certificate
    // error shows that the handshake went through.
    EXPECT_EQ(trusted.error.find("certificate"), std::string::npos) << trusted.error;
    EXPECT_NE(trusted.error.find("timed out"), std::string::npos) << trusted.error;
    fclose(f);
}
