// Server layer tests: a started preference store on a hand-set clock, the device values every
// request carries, and the HTTP layer pointed at a real orchard-server.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/HttpUtil.h"
#include "platform/clock/DeviceClock.h"
#include "store/PrefOutbox.h"
#include "store/TUserDefault.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"

class FixedClock : public DeviceClock {
public:
    int64_t now() const override { return t; }
    int64_t t = 1700000000;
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

    FixedClock clock_;
    QuietOutbox outbox_;
    std::vector<std::unique_ptr<LocalServer>> servers_;
    std::string deviceId_ = "0123456789abcdef0123456789abcdef";
};
