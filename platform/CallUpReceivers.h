// Where the scheduler hands platform and server results. The screens live above this library:
// a dialog fills its slot while it is open and empties it when it closes, and the application
// frame fills the slots that open a dialog. An empty slot drops the result.
#pragma once

#include <functional>
#include <string>

// One handler and the owner that filled it. Only that owner's `empty` clears it, so a dialog that
// closes after a newer one took the slot leaves the newer one's handler in place, and a handler
// never outlives the dialog it captures.
template <typename... Args>
class ReceiverSlot {
public:
    using Handler = std::function<void(Args...)>;

    void fill(const void* owner, Handler handler) {
        owner_ = owner;
        handler_ = std::move(handler);
    }
    void empty(const void* owner) {
        if (owner_ != owner) return;
        owner_ = nullptr;
        handler_ = nullptr;
    }
    // A handler for the whole process (the frame's, or a test's).
    ReceiverSlot& operator=(Handler handler) {
        fill(nullptr, std::move(handler));
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()(Args... args) const {
        if (handler_) handler_(args...);
    }

private:
    const void* owner_ = nullptr;
    Handler handler_;
};

struct CallUpReceivers {
    // An outside login ended: 1 success, -1 failure (`StartLayer::loginRes`).
    ReceiverSlot<int> loginResult;
    // The new-player pack was paid (`runSiler` on the open gift dialog).
    ReceiverSlot<> newPlayerPackPaid;
    // A coin, prop or silver pack was paid while the store is open (`StoreLayer::showPaySucHint`).
    ReceiverSlot<> storePackPaid;
    // The rating page was left while the reward dialog is open (`GetRewardLayer::runSiler(10)`).
    ReceiverSlot<> commentReturned;
    // Typed or pasted text for the open redeem / invite dialog (`backFromJava`).
    ReceiverSlot<const std::string&> redeemInput;
    ReceiverSlot<const std::string&> inviteInput;
    // The server's answer to a redeem / invite code, "" on failure (`backFromInter`).
    ReceiverSlot<const std::string&> redeemAnswer;
    ReceiverSlot<const std::string&> inviteAnswer;
    // Opens the update dialog (`UpdateLayer`).
    ReceiverSlot<> showUpdate;
    // Opens the reward dialog for friends who used the player's invite code (`GetRewardLayer`).
    ReceiverSlot<int> showInviteReward;
};
