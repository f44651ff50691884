// The requests the start screen sends to the game and account servers, behind one interface:
// the HTTP layer implements it, tests put a fake in its place.
#pragma once

#include <cstdint>
#include <functional>

class AccountService {
public:
    virtual ~AccountService() = default;

    // Posts the player record; nothing waits for the answer.
    virtual void PostPlayer() = 0;
    // Fetches the logged-in account's data; progress comes back through `loginProgress`.
    virtual void GetAccountData() = 0;
    // Whether the device and the fetched account hold progress of their own.
    virtual bool localHasData() = 0;
    virtual bool accountHasData() = 0;
    // Merges both sides and posts the result to the account server.
    virtual void MergeAccountData() = 0;
    // The merged data reached the server: keep it as the device's own.
    virtual void postAccountDataSuc() = 0;
    // Asks whether invitation rewards wait for the player of this account id.
    virtual void getInviteMark(int32_t userId) = 0;

    // The service in use; without one set, the stand-in that reaches no server.
    static AccountService* get();
    // nullptr puts the stand-in back.
    static void set(AccountService* service);

    // Where answers report the login's progress (the start screen's codes 2 to 5 and their
    // failures); empty while no start screen listens.
    static std::function<void(int code)> loginProgress;
};
