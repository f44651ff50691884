// The add-friend dialog: a search by an eight-digit id on its own keypad, and ten recommended
// players; either sends a friend invitation through the mailbox.
#pragma once

#include <string>
#include <vector>

#include "screens/meta/HeadPicture.h"
#include "screens/meta/MetaDialog.h"
#include "store/FriendData.h"

class AddFriendLayer : public MetaDialog {
public:
    static constexpr int kRows = 10;
    static constexpr int kIdLength = 8;
    static const LayoutUse& layoutUse();
    // The open dialog, null when none.
    static AddFriendLayer* m_pInstance;

    static AddFriendLayer* create() { return eng::createNode<AddFriendLayer>(); }
    // In a new container on `parent` (the running scene when null), scaled in from 0.8.
    static AddFriendLayer* open(eng::Node* parent);
    bool init() override;
    ~AddFriendLayer() override;
    bool backClick() override;

    void showById();
    void showRecommend();
    void numBtnFunc(int digit);
    void delNumFunc();
    void clickInputFunc();
    void sureSearchFunc();
    void checkSearchResult(float dt);
    void showSearchResult();
    void hideSearchResult();
    void AddFriendFunc();
    void FlushRecommendListByNet();
    void checkRecommend(float dt);
    void flushRecList();
    void RecAddFriendFunc(int row);
    void loadHeadImg(float dt);
    void CloseFunc();

    const std::string& typed() const { return typed_; }
    const FriendData& result() const { return result_; }
    const std::vector<FriendData>& recommended() const { return recommended_; }
    // Whether the dialog waits for the server (its loading layer is up).
    bool waiting() const { return waiting_; }

private:
    void setKeypad(bool shown);
    // A friend invitation to that player waits in the sent list or was sent from here.
    bool invited(int32_t userId) const;
    bool isFriendOrSelf(int32_t userId) const;
    void invite(const FriendData& f);
    void waitForServer();
    void stopWaiting();

    std::string typed_;
    FriendData result_;
    HeadPicture resultHead_;
    std::vector<FriendData> recommended_;
    HeadPicture rowHeads_[kRows];
    bool sent_[kRows] = {};
    std::vector<int32_t> invitedHere_;
    bool fetched_ = false;
    bool waiting_ = false;
};
