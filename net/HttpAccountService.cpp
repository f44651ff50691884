// The start screen's account service over the real server layer.
#include "net/HttpAccountService.h"

#include "net/HttpUtil.h"
#include "net/Util.h"

// Forwards the start screen's requests to the shared HttpUtil, which holds the sessions and the
// account record between calls, so this class has no state of its own.
void HttpAccountService::PostPlayer() {
    HttpUtil::sharedHttpUtil()->PostPlayer();
}

void HttpAccountService::GetAccountData() {
    HttpUtil::sharedHttpUtil()->GetAccountData();
}

bool HttpAccountService::localHasData() {
    return HttpUtil::sharedHttpUtil()->localHasData();
}

bool HttpAccountService::accountHasData() {
    return HttpUtil::sharedHttpUtil()->accountHasData();
}

void HttpAccountService::MergeAccountData() {
    HttpUtil::sharedHttpUtil()->MergeAccountData();
}

void HttpAccountService::postAccountDataSuc() {
    HttpUtil::sharedHttpUtil()->postAccountDataSuc();
}

void HttpAccountService::getInviteMark(int32_t userId) {
    // An id of 0 means no account yet, so there is no invite code to ask with.
    if (userId == 0) return;
    HttpUtil::sharedHttpUtil()->getInviteMark(Util::getCodeById(uint32_t(userId)));
}
