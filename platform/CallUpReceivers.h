// Where the scheduler hands platform and server results. The screens live above this library:
// a dialog fills its slot while it is open and empties it when it closes, and the application
// frame fills the slots that open a dialog. An empty slot drops the result.
#pragma once

#include <functional>
#include <string>

struct CallUpReceivers {
    // An outside login ended: 1 success, -1 failure (`StartLayer::loginRes`).
    std::function<void(int result)> loginResult;
    // The new-player pack was paid (`runSiler` on the open gift dialog).
    std::function<void()> newPlayerPackPaid;
    // A coin, prop or silver pack was paid while the store is open (`StoreLayer::showPaySucHint`).
    std::function<void()> storePackPaid;
    // The rating page was left while the reward dialog is open (`GetRewardLayer::runSiler(10)`).
    std::function<void()> commentReturned;
    // Typed or pasted text for the open redeem / invite dialog (`backFromJava`).
    std::function<void(const std::string& text)> redeemInput;
    std::function<void(const std::string& text)> inviteInput;
    // The server's answer to a redeem / invite code, "" on failure (`backFromInter`).
    std::function<void(const std::string& text)> redeemAnswer;
    std::function<void(const std::string& text)> inviteAnswer;
    // Opens the update dialog (`UpdateLayer`).
    std::function<void()> showUpdate;
    // Opens the reward dialog for friends who used the player's invite code (`GetRewardLayer`).
    std::function<void(int friends)> showInviteReward;
};
