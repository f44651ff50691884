// The reward greeting: first login, an update, friends who used the player's invite code, an
// accepted invite code. Its claim flies the reward to the counters and the dialog closes itself
// when the last icon has landed.
#pragma once

#include "screens/meta/MetaDialog.h"
#include "screens/meta/RewardFlight.h"

class GetRewardLayer : public MetaDialog {
public:
    // The greeting's occasions (`setRewardType`).
    static constexpr int kFirstLogin = 0, kUpdate = 2, kFriendInvite = 3, kInvite = 4;
    // The open greeting, or null.
    static GetRewardLayer* m_pInstance;

    static const LayoutUse& layoutUse();
    static GetRewardLayer* create() { return eng::createNode<GetRewardLayer>(); }
    // A greeting of `type` in a new container on `parent` (the running scene when null).
    static GetRewardLayer* open(int type, eng::Node* parent = nullptr);
    // The greeting for `friends` who used the player's invite code (coins already added).
    static GetRewardLayer* openFriendInvite(int friends);

    ~GetRewardLayer() override;
    bool init() override;
    void onExit() override;
    void setRewardType(int type);
    int rewardType() const { return type_; }
    void setFriendNum(int friends);
    void getRewardFunc();
    void runPower(int n);
    void runGold(int);
    void runSiler(int);
    bool backClick() override;
    int flying() const { return icons_.count(); }

private:
    eng::Vec2 claimPoint();
    void leave();

    int type_ = kFirstLogin;
    PendingIcons icons_;
};
