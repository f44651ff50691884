// The account service of a game that has no server to talk to: the player record and the
// invitation check go nowhere, and fetching account data fails a frame later, so that an
// outside login ends with the server error instead of waiting forever.
#pragma once

#include "net/AccountService.h"

class OfflineAccountService : public AccountService {
public:
    void PostPlayer() override {}
    void GetAccountData() override;
    bool localHasData() override { return false; }
    bool accountHasData() override { return false; }
    void MergeAccountData() override {}
    void postAccountDataSuc() override {}
    void getInviteMark(int32_t) override {}
};
