// The account service in use.
#include "net/AccountService.h"

#include "net/OfflineAccountService.h"

// Holds the account service in use and the login progress callback, with the offline service as
// fallback.
std::function<void(int)> AccountService::loginProgress;

namespace {
AccountService* current_ = nullptr;
}  // namespace

AccountService* AccountService::get() {
    static OfflineAccountService offline;
    return current_ ? current_ : &offline;
}

// The pointer is borrowed: whoever sets a service keeps it alive until it is replaced.
void AccountService::set(AccountService* service) {
    current_ = service;
}
