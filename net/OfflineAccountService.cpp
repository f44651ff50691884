// The stand-in account service.
#include "net/OfflineAccountService.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace {
// The code of a failed fetch of account data.
constexpr int kFetchFailed = -2;
}  // namespace

void OfflineAccountService::GetAccountData() {
    eng::log("GetAccountData: no account server");
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([] {
        if (AccountService::loginProgress) AccountService::loginProgress(kFetchFailed);
    });
}
