// What the server layer needs from the layers above it and leaves for them: registered at
// start-up by the bridge, the scheduler and the screens, read by them on the game thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/FriendData.h"

class DeviceClock;
class MonotonicClock;

// The device and account values every request carries (the bridge's answers).
struct DeviceProfile {
    std::string appVersion, deviceSys, deviceId, deviceType, accountId;
    std::string headImageUrl;
    std::string nickName;  // hex-encoded
};

struct NetHooks {
    // The bridge's values; unset: all empty.
    static std::function<DeviceProfile()> device;
    // The game clock in seconds (`GlobalSchedule::getCurrentTime`); unset: the device clock.
    static std::function<int64_t()> gameClock;
    // Told the server time of the first good answer that carried one (the game clock takes it).
    static std::function<void(int64_t)> serverTimeTaken;
    // The monotonic clock stamped beside the server time; nullptr: the machine's.
    static MonotonicClock* monotonic;
    // The device clock (request stamps, the login's first-run time); nullptr: the machine's.
    static const DeviceClock* deviceClock;
};

// Values the answer handlers leave for screens (`StartLayer::loginRes`, `RankLayer::SetPara`,
// `ShareCoinLayer`, `AddFriendLayer`), which read them or register their handler here.
struct NetResults {
    // The login progress codes of the start screen: 2/−2 account fetched, 4/−4 merge posted,
    // 5/−5 player registered.
    // Also told to `AccountService::loginProgress`, where the start screen listens.
    static int loginRes;
    // A level whose ranking is ready, or −1 when none could be had; `rankSetPara` runs with it.
    static int rankPara;
    static std::function<void(int)> rankSetPara;
    static int retTodayShareCoin, retTotalShareCoin, retNowShareCoin;
    // The add-friend screen's lists (`AddFriendLayer::recFriend`, `AddFriendLayer::friendData`):
    // the recommended players (at most 10) and the player a search found (user id 0: none).
    static std::vector<FriendData> recFriend;
    static FriendData friendData;
    // Raised with each answer (or failure) of the two requests; the dialog clears them.
    static bool recFriendReady;
    static bool friendDataReady;
};
