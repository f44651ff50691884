// The registered hooks and the values left for screens.
#include "net/NetHooks.h"

// Gives the shared hooks and results their state before anyone fills them: empty functions, null
// clocks, zeros and lowered flags. An empty function must be tested before it is called, as
// setRankPara does with rankSetPara.
std::function<DeviceProfile()> NetHooks::device;
std::function<int64_t()> NetHooks::gameClock;
MonotonicClock* NetHooks::monotonic = nullptr;
const DeviceClock* NetHooks::deviceClock = nullptr;
std::function<void(int64_t)> NetHooks::serverTimeTaken;

int NetResults::loginRes = 0;
int NetResults::rankPara = 0;
std::function<void(int)> NetResults::rankSetPara;
int NetResults::retTodayShareCoin = 0;
int NetResults::retTotalShareCoin = 0;
int NetResults::retNowShareCoin = 0;
std::vector<FriendData> NetResults::recFriend;
FriendData NetResults::friendData;
bool NetResults::recFriendReady = false;
bool NetResults::friendDataReady = false;
