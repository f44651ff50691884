// The global tick's mailbox dispatch: each platform result goes to the screen that waits for it,
// chosen by the kind of the call under way (key 25 mod 10).
#include <cstdlib>

#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
constexpr int kInviteRewardResult = 2;
// Products whose purchase answer the screens show: the new-player pack, the store's packs, and
// the in-level props that may offer another payment method after a failure.
constexpr int kNewPlayerPack = 119;
bool isStorePack(int product) {
    return (product >= 101 && product <= 105) || (product >= 111 && product <= 118);
}
bool isLevelProp(int product) {
    return product >= 201 && product <= 209;
}
}  // namespace

void GlobalSchedule::checkNetResult() {
    TUserDefault* prefs = TUserDefault::GetInstance();
    int32_t net = prefs->getNetResult();
    if (net == 0) return;
    if (net == kInviteRewardResult) {
        receivers_.showInviteReward(std::atoi(prefs->getCallUpText().c_str()));
    }
    prefs->setNetResult(0);
}

void GlobalSchedule::checkJavaRes() {
    checkNetResult();
    int32_t result = 0;
    std::string text;
    // Taking the result puts "nothing pending" back first, so a result posted while this one is
    // handled waits for the next tick instead of being wiped.
    if (!TUserDefault::GetInstance()->takeCallUp(result, text)) return;
    dispatchCallUp(result, text);
}

void GlobalSchedule::dispatchCallUp(int32_t result, const std::string& text) {
    DeiceInfo::GetInstance()->leaveLoadingLayer();
    int32_t pending = TUserDefault::GetInstance()->getIntegerForKey(prefs::kPendingCall);
    bool success = result == TUserDefault::kCallUpSuccess;
    switch (pending % 10) {
        case 2:  // an outside login
            receivers_.loginResult(success ? 1 : -1);
            break;
        case 3:
            dispatchPayment(result, pending);
            break;
        case 4:  // back from the rating page
            receivers_.commentReturned();
            break;
        case 5:  // typed or pasted text
            if (success) {
                receivers_.redeemInput(text);
                receivers_.inviteInput(text);
            }
            break;
        case 6:
            receivers_.redeemAnswer(success ? text : std::string());
            break;
        case 7:
            receivers_.showUpdate();
            break;
        case 8:
            receivers_.inviteAnswer(success ? text : std::string());
            break;
        default:  // a share, or nothing recorded
            break;
    }
}

void GlobalSchedule::dispatchPayment(int32_t result, int32_t pending) {
    int product = pending / 1000;
    DeiceInfo* device = DeiceInfo::GetInstance();
    if (result == TUserDefault::kCallUpFailure && isLevelProp(product)) {
        // A failed prop purchase may be tried again with the other payment method (the cached
        // application state: no call of the Java side here).
        if (device->appStateFlag(0) != '1' && device->appStateFlag(1) == '1' &&
            device->appStateFlag(2) == '1') {
            device->addPaySelectLayer();
        }
    } else if (result == TUserDefault::kCallUpSuccess) {
        if (product == kNewPlayerPack) receivers_.newPlayerPackPaid();
        if (isStorePack(product)) receivers_.storePackPaid();
    }
}
