// Bridge and scheduler test fixture.
#include "tests/support/PlatformFixture.h"

#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"

// The base set-up comes first because it provides the writable directory. The clock and the outbox
// are in place before initData, so the store is initialised with the test's own.
void PlatformTest::SetUp() {
    EngineFixture::SetUp();
    prefs()->setClock(&device_);
    prefs()->setOutbox(&outbox_);
    prefs()->initData("0123456789abcdef0123456789abcdef");
    DeiceInfo* device = DeiceInfo::GetInstance();
    device->reset();
    device->setClocks(&device_, &mono_);
    useAppState(DesktopOptions().appState);
    GlobalSchedule::resetState();
    GlobalSchedule::setDeviceClock(&device_);
}

// Undoes the set-up in reverse. The device and the store hold plain pointers to members of this
// fixture, so these are cleared before the members go; side_ is released only after
// setJavaSide(nullptr).
void PlatformTest::TearDown() {
    GlobalSchedule::resetState();
    DeiceInfo* device = DeiceInfo::GetInstance();
    device->setJavaSide(nullptr);
    device->setClocks(nullptr, nullptr);
    device->setOverlays(PlatformOverlays());
    device->reset();
    side_.reset();
    prefs()->setClock(nullptr);
    prefs()->setOutbox(nullptr);
    EngineFixture::TearDown();
}

void PlatformTest::useAppState(const std::string& state) {
    DesktopOptions options;
    options.appState = state;
    options.payOk = true;
    auto side = std::make_unique<DesktopJavaSide>(options);
    // The device is pointed at the new side first. The move in the next line then deletes the old
    // one, which nobody uses any more.
    DeiceInfo::GetInstance()->setJavaSide(side.get());
    side_ = std::move(side);
}

// Each callback carries its own copy of `line`, which writes through this fixture's pointer.
// Events therefore keep the order of the calls, with the argument behind the name: loginResult(1)
// adds "login 1".
void PlatformTest::recordReceivers() {
    auto line = [this](std::string text) { events.push_back(std::move(text)); };
    CallUpReceivers& r = GlobalSchedule::receivers();
    r.loginResult = [line](int v) { line("login " + std::to_string(v)); };
    r.newPlayerPackPaid = [line] { line("new-player pack"); };
    r.storePackPaid = [line] { line("store pack"); };
    r.commentReturned = [line] { line("comment"); };
    r.redeemInput = [line](const std::string& t) { line("redeem input " + t); };
    r.inviteInput = [line](const std::string& t) { line("invite input " + t); };
    r.redeemAnswer = [line](const std::string& t) { line("redeem answer " + t); };
    r.inviteAnswer = [line](const std::string& t) { line("invite answer " + t); };
    r.showUpdate = [line] { line("update"); };
    r.showInviteReward = [line](int n) { line("invite reward " + std::to_string(n)); };
    PlatformOverlays overlays;
    overlays.showLoading = [line] { line("loading"); };
    overlays.leaveLoading = [line] { line("leave loading"); };
    overlays.showPaySelect = [line] { line("pay select"); };
    DeiceInfo::GetInstance()->setOverlays(overlays);
}

// The first tick starts the schedule and later ones reuse it. globalUpdate is called directly, so
// a test gets its tick without running frames.
void PlatformTest::tick() {
    if (!GlobalSchedule::getInstance()) GlobalSchedule::start(1.0f, 0.0f);
    GlobalSchedule::getInstance()->globalUpdate(1.0f);
}
