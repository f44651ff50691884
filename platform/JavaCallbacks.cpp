// The Java side's callbacks: each posts its work to the game thread, where the mailboxes and the
// store belong.
#include "platform/JavaCallbacks.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "platform/DeiceInfo.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
void onGameThread(std::function<void()> work) {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(std::move(work));
}

TUserDefault* store() {
    return TUserDefault::GetInstance();
}
}  // namespace

namespace java_callbacks {

void paySuccess() {
    onGameThread([] {
        store()->setCallUpResult(TUserDefault::kCallUpSuccess);
        store()->getCommentCoin(true);
    });
}

void addCoin(int code) {
    onGameThread([code] {
        store()->setCallUpResult(code);
        // A share may have rewritten the pending call since the payment began: credit the
        // purchase the bridge started, not whatever key 25 holds now.
        DeiceInfo* device = DeiceInfo::GetInstance();
        std::optional<int> pending = device->takePendingPurchase();
        int recorded = store()->getIntegerForKey(prefs::kPendingCall);
        if (code == TUserDefault::kCallUpSuccess && pending) {
            store()->flushPayBack(*pending / 1000);
        } else if (code == TUserDefault::kCallUpSuccess && device->purchaseSettled(recorded)) {
            // A second success for a purchase already credited: the player paid once.
            eng::log("addCoin %d: purchase %d was credited already", code, recorded / 1000);
        } else {
            store()->flushPayBack(code);
        }
    });
}

void shareResult(int code) {
    onGameThread([code] {
        eng::log("type1 %d", code);
        store()->setCallUpResult(code);
    });
}

void loginResult(int code) {
    onGameThread([code] { store()->setCallUpResult(code); });
}

void addCoin_FromWall(int n) {
    onGameThread([n] {
        int64_t sum = int64_t(store()->getIntegerForKey(prefs::kCoins)) + n;
        sum = std::clamp<int64_t>(sum, 0, INT32_MAX);
        store()->setIntegerForKey(prefs::kCoins, static_cast<int32_t>(sum));
    });
}

void inputResult(const std::string& text) {
    onGameThread([text] { store()->postCallUp(TUserDefault::kCallUpSuccess, text); });
}

void checkUpdateResult(int) {
    onGameThread([] { store()->setCallUpResult(TUserDefault::kCallUpSuccess); });
}

}  // namespace java_callbacks
