// Start screen: the outside login's progress, polled every 0.7 s.
#include "app/base/GameGlobals.h"
#include "net/AccountService.h"
#include "platform/DeiceInfo.h"
#include "screens/meta/AccountLoginSuccLayer.h"
#include "screens/meta/MergeDataHintLayer.h"
#include "screens/meta/ServerErrorLayer.h"
#include "screens/meta/StartLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
// Carries an outside login from its first answer to the map. At each poll checkLogin takes the
// code from loginRes, passes it to reactToLogin while the saved state is 2, and refreshes the
// buttons. The usual path is code 1, then 2, then 4, with the merge dialog between when both sides
// hold progress; a failure saves state 1, which ends the reactions.
constexpr int kLoginUnderWay = 2;

void backToGuest() {
    TUserDefault::GetInstance()->setIntegerForKey(prefs::kLoginState, 1);
}
}  // namespace

// The code is cleared before the reaction, so it is handled once, and a new code written during
// the reaction waits for the next poll.
void StartLayer::checkLogin(float) {
    const int code = loginRes;
    loginRes = 0;
    if (TUserDefault::GetInstance()->getIntegerForKey(prefs::kLoginState) == kLoginUnderWay)
        reactToLogin(code);
    // The reaction may just have opened the map, and then the buttons are left alone.
    if (!leaving_) updateButtonState(DeiceInfo::GetInstance()->getAppState(false));
}

void StartLayer::reactToLogin(int code) {
    AccountService* account = AccountService::get();
    switch (code) {
        case 1:  // the outside login succeeded
            DeiceInfo::GetInstance()->flushUserInfo();
            account->GetAccountData();
            break;
        case 2:  // the account data arrived: ask only when both sides hold progress
            // With progress on one side only there is nothing to choose between, so the merge
            // starts unasked.
            if (account->localHasData() && account->accountHasData()) {
                MergeDataHintLayer::open();
            } else {
                account->MergeAccountData();
            }
            break;
        case 3:
            account->MergeAccountData();
            break;
        case 4:  // the merged data is on the server: the login is complete
            account->postAccountDataSuc();
            TUserDefault::GetInstance()->setIntegerForKey(prefs::kLoginState, 3);
            AccountLoginSuccLayer::show = true;
            GameDao::GetInstance()->insertGetFriendMail();
            GameDao::GetInstance()->insertGetMsg();
            stopTimers();
            // Set here directly, since enterGame would also post the player record; a later call
            // to enterGame now returns at once.
            leaving_ = true;
            if (openMap_) openMap_();
            break;
        case -1:
        case -3:
            backToGuest();
            showErrHint();
            break;
        case -2:
        case -4:
            backToGuest();
            showServerErrorHint();
            break;
        default:  // 0 (nothing new) and the registration's answers 5 and -5
            break;
    }
}

void StartLayer::showServerErrorHint() {
    if (auto* dialog = ServerErrorLayer::create()) dialog->openInContainer(0.8f, 1.0f, 0.5f, false);
}
