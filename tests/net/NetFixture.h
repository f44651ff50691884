// Server layer tests: a started preference store on a hand-set clock, the device values every
// request carries, and the HTTP layer pointed at a real orchard-server.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/HttpUtil.h"
#include "platform/clock/DeviceClock.h"
#include "store/DbClock.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"
#include "store/PrefOutbox.h"
#include "store/TUserDefault.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"

class FixedClock : public DeviceClock {
public:
    int64_t now() const override { return t; }
    int64_t t = 1700000000;
};

class HandDbClock : public DbClock {
public:
    int64_t monotonic() const override { return mono; }
    int64_t gameTime() const override { return game; }
    int64_t deviceTime() const override { return game; }
    int64_t deviceMillis() const override { return game * 1000; }
    int64_t mono = 5000;
    int64_t game = 1700000000;
};

class QuietOutbox : public PrefOutbox {
public:
    void insertTool() override { ++tools; }
    void insertBuyprop(int, int, int, int) override {}
    int tools = 0;
};

class NetTest : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    HttpUtil* http() const { return HttpUtil::sharedHttpUtil(); }
    TUserDefault* prefs() const { return TUserDefault::GetInstance(); }
    // Starts a server (arguments after the fixed ones) and points both bases at it.
    LocalServer& startServer(const std::vector<std::string>& args = {});
    // The fields of the n-th logged request, in the order the server received them.
    std::vector<std::pair<std::string, std::string>> loggedFields(size_t n) const;
    std::string loggedPath(size_t n) const;

    // The database on its own file with its worker, uploading through the HTTP layer.
    void startDatabase();
    // Database cycles, the clock moving `step` seconds before each; answers are pumped after.
    void cycles(int n, int64_t step = 1);
    // An answer as the server would send it, handed to `handler` as if it came from `url`.
    void answer(HttpUtil::Handler handler, const std::string& json,
                const std::string& url = "http://127.0.0.1:1/gamecenter/x");

    FixedClock clock_;
    HandDbClock dbClock_;
    std::unique_ptr<GameDao> dao_;
    std::unique_ptr<DbWorker> worker_;
    QuietOutbox outbox_;
    std::vector<std::unique_ptr<LocalServer>> servers_;
    std::string deviceId_ = "0123456789abcdef0123456789abcdef";
};
