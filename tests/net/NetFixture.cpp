// Server layer test fixture.
#include "tests/net/NetFixture.h"

#include <rapidjson/document.h>

#include "engine/base/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "net/NetHooks.h"
#include "net/Util.h"
#include "store/DBUtil.h"
#include "store/ResponseQueue.h"
#include "tests/support/LocalServer.h"

// Puts the shared preferences and the shared HTTP object on test clocks, a test outbox and a fresh
// database. These objects outlive the fixture, so whatever is hooked in here has to be taken out
// again in TearDown.
void NetTest::SetUp() {
    EngineFixture::SetUp();
    prefs()->setClock(&clock_);
    prefs()->setOutbox(&outbox_);
    prefs()->initData(deviceId_);
    // A copy for the device hook, which holds it by value and so does not depend on the fixture.
    std::string device = deviceId_;
    NetHooks::device = [device] {
        DeviceProfile d;
        d.appVersion = "1.0";
        d.deviceSys = "Linux";
        d.deviceId = device;
        d.deviceType = "desktop";
        d.accountId = std::string(32, '1');
        d.headImageUrl = "http://img/h.png";
        d.nickName = "6162";
        return d;
    };
    NetHooks::gameClock = [this] { return clock_.now(); };
    http()->init();
    // The database runs on its own clock, which cycles() moves on without touching the game clock.
    dao_ = std::make_unique<GameDao>(dbClock_, dataDir() + "game.db");
    http()->setDao(dao_.get());
    http()->setServerBases("", "");
    // Static results survive from test to test and would otherwise show an earlier test's code.
    NetResults::loginRes = 0;
    NetResults::rankPara = 0;
}

// The order follows who refers to whom: the worker uses the dao, and so does the HTTP object, so
// both let go before the dao is destroyed. The clock hook holds this fixture's address and has to
// be cleared as well.
void NetTest::TearDown() {
    servers_.clear();
    worker_.reset();
    http()->setDao(nullptr);
    dao_.reset();
    DBUtil::closeDB();
    NetHooks::device = nullptr;
    NetHooks::gameClock = nullptr;
    // Empties the shared queues, here and in the loop below, so that nothing left by this test is
    // handled in the next one.
    while (HttpUtil::getData()) {
    }
    while (eng::HttpClient::getInstance()->runOnce()) {
    }
    prefs()->setClock(nullptr);
    prefs()->setOutbox(nullptr);
    EngineFixture::TearDown();
}

// Each server gets its own directory by number, server0/ and then server1/, and both base
// addresses move to the newest. The returned reference stays valid when more servers start,
// because the list holds pointers. TearDown ends it.
LocalServer& NetTest::startServer(const std::vector<std::string>& args) {
    std::string dir = dataDir() + "server" + std::to_string(servers_.size()) + "/";
    eng::FileUtils::createDirectories(dir);
    servers_.push_back(std::make_unique<LocalServer>(dir, args));
    http()->setServerBases(servers_.back()->base(), servers_.back()->base());
    return *servers_.back();
}

// Fields come in logged order with repeated names kept. An index past the end, or a line without a
// fields object, gives an empty list. A server must have been started.
std::vector<std::pair<std::string, std::string>> NetTest::loggedFields(size_t n) const {
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> lines = servers_.back()->requests();
    if (n >= lines.size()) return fields;
    rapidjson::Document d;
    d.Parse(lines[n].c_str());
    if (!d.IsObject() || !d.HasMember("fields") || !d["fields"].IsObject()) return fields;
    for (const auto& m : d["fields"].GetObject()) {
        // The value is copied with its length, so zero bytes inside it survive.
        fields.emplace_back(m.name.GetString(),
                            std::string(m.value.GetString(), m.value.GetStringLength()));
    }
    return fields;
}

std::string NetTest::loggedPath(size_t n) const {
    std::vector<std::string> lines = servers_.back()->requests();
    if (n >= lines.size()) return "";
    rapidjson::Document d;
    d.Parse(lines[n].c_str());
    return d.IsObject() && d.HasMember("path") && d["path"].IsString() ? d["path"].GetString() : "";
}

// Needs the dao from SetUp, and has to come before cycles(), which uses the worker without
// checking for it.
void NetTest::startDatabase() {
    worker_ = std::make_unique<DbWorker>(*dao_, dbClock_, *http(), ResponseQueue::shared());
    ASSERT_TRUE(worker_->startPhase());
}

void NetTest::cycles(int n, int64_t step) {
    for (int i = 0; i < n; ++i) {
        // Time moves before the worker runs, so work that falls due at this step is done in this
        // cycle, and the network is pumped last to carry what it sent.
        dbClock_.mono += step;
        worker_->runOnce();
        pumpNetwork();
    }
}

// Calls the handler directly, with no server involved. The exchange is marked as successful and
// the text is properly framed, so even garbage gets past the transport checks and tests the
// handler's own reading of the JSON.
void NetTest::answer(HttpUtil::Handler handler, const std::string& json, const std::string& url) {
    eng::HttpResponse r;
    r.succeeded = true;
    r.status = 200;
    r.url = url;
    r.body = Util::httpEnData(json);
    (http()->*handler)(r);
}
