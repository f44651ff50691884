// The native side of the platform bridge: device values, payments, sharing, logins and codes, each
// a call of the Java side (or its desktop stand-in) with the cache, default and pending-call record
// the game relies on.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "platform/JavaSide.h"
#include "platform/PlatformOverlays.h"

class DeviceClock;
class MonotonicClock;

class DeiceInfo {
public:
    // What the Java side gives when it gives nothing: every flag off.
    static constexpr const char* kNoAppState = "0000000000000000000";

    static DeiceInfo* GetInstance();

    // The Java side that answers; nullptr puts back the desktop stand-in with its defaults.
    void setJavaSide(JavaSide* side);
    JavaSide* javaSide() const { return side_; }
    // Clocks for the pay guard and the offer time; nullptr puts the machine's own back.
    void setClocks(DeviceClock* device, MonotonicClock* monotonic);
    void setOverlays(PlatformOverlays overlays) { overlays_ = std::move(overlays); }
    // The localized guest name ("nickyouke"), handed over by the start-up.
    void setGuestNickName(const std::string& name) { guestName_ = name; }
    // Forgets every cache and the purchase under way, as a new process would.
    void reset();

    const std::string& getDeviceID();
    const std::string& getAppState(bool fresh);
    // Character i of the cached state; characters past its end read as '0'.
    char appStateFlag(int i);
    std::string getVer();
    std::string getCodeVer();
    std::string getModel();
    std::string getSys() const { return "android"; }
    std::string getAccountID();
    std::string getHeadImageUrl();
    // Hex-encoded, as nicknames travel.
    std::string getNickName();
    void flushUserInfo();
    void setAccountId(const std::string& id) { c_.accountId = id; }
    std::string getUmengMeta();
    std::string getOutTradNo();
    int getShowNewLevel();
    int64_t getBuyLimitT();

    std::string payMoney(int code);
    std::string AccountLogin(int a);
    std::string openInput(int a);
    std::string checkClipboard(int a);
    std::string toClipboard(const std::string& text);
    std::string shareGame(int kind);
    // The link a share carries: empty while the player has no account id.
    std::string shareLink();
    std::string commentF(int a);
    std::string showUmengUpdate(int a);
    std::string checkUpdate(int a);
    std::string installUpdate(int a);
    std::string haveGetCoin(int a);
    std::string showAd(int a);
    std::string showInter(int a);
    std::string hideAd(int a);
    std::string loadWebView(const std::string& address);
    std::string joinQQGroup();
    std::string loadHeadImg(const std::string& address);
    std::string Android_Log(int a);
    std::string checkRedeemCode(const std::string& text);
    std::string checkInviteCode(const std::string& text);

    int64_t getSysOpenTime() const;
    int64_t deviceTime() const;
    void init();
    void addLoadingLayer();
    // Removes the busy layer when it is showing.
    void leaveLoadingLayer();
    void addPaySelectLayer();
    void addNotNetLayer();
    bool screenShoot();

    // The pending-call record (key 25) of the purchase under way, taken once by the purchase
    // callback; nothing when no purchase was started in this process.
    std::optional<int> takePendingPurchase();
    // The purchase of this pending-call record was credited in this process already.
    bool purchaseSettled(int pendingCall) const { return c_.settledPurchase == pendingCall; }

private:
    DeiceInfo();
    // The Java answer; nothing (logged once per method) when it is missing or overlong.
    std::optional<std::string> ask(const JavaCall& c);
    std::string answerOr(const JavaCall& c, const std::string& fallback);
    // Asks only while the cache is empty; the default when the answer is empty too.
    std::string cached(std::string& cache, const char* method, const std::string& fallback);
    // Records the call under way (key 25) and calls the one-int method.
    std::string startCall(int64_t pending, const char* method, int a);
    bool isGuest();

    JavaSide* side_;
    DeviceClock* deviceClock_;
    MonotonicClock* monotonic_;
    PlatformOverlays overlays_;
    std::string guestName_ = "Guest";

    // What the bridge learns in a process: the answers it caches, the methods it found missing,
    // the last accepted payment and the purchase under way.
    struct Learned {
        std::string deviceId, accountId, version, model, codeVersion, headImage, nickname, appState;
        std::set<std::string> loggedMissing;
        std::optional<int64_t> lastPayTime;
        std::optional<int> pendingPurchase;
        std::optional<int> settledPurchase;  // the last one taken by the purchase callback
    };
    Learned c_;
};
