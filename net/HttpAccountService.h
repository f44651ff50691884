// The start screen's account service over the real server layer.
#pragma once

#include "net/AccountService.h"

class HttpAccountService : public AccountService {
public:
    void PostPlayer() override;
    void GetAccountData() override;
    bool localHasData() override;
    bool accountHasData() override;
    void MergeAccountData() override;
    void postAccountDataSuc() override;
    // Asks with the player's own invite code; not while the player has no account id.
    void getInviteMark(int32_t userId) override;
};
