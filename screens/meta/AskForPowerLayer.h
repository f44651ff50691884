// The ask-friends dialog: up to nine friends who may be asked today, each sent a power request
// through the mailbox; the first request of a calendar day earns a five-power bottle.
#pragma once

#include <functional>
#include <string>

#include "screens/meta/HeadPicture.h"
#include "screens/meta/MetaDialog.h"

class AskForPowerLayer : public MetaDialog {
public:
    static constexpr int kSlots = 9;
    static constexpr int kPowerRequest = 3;  // the mail type of a power request
    static constexpr int kMaxFriends = 50;   // more and no friend can be added
    static constexpr const char* kNormal = "publish/UI1204/Friends_ui/ask_power_ui_btn_normal.png";
    static constexpr const char* kSelected = "publish/UI1204/Friends_ui/ask_power_ui_btn_sel.png";
    static const LayoutUse& layoutUse();
    // The head picture of a friend: the cached download when there is one, else a stock face.
    static std::string headPicture(int userId, const std::string& url);

    // Opens the add-friend dialog on `parent`; filled by the social screens (above this one).
    static std::function<void(eng::Node* parent)> openAddFriend_;
    // The "friendfull" text for 3 s at the foot of `on`, replacing the one in `shown`.
    static void showFriendFull(eng::Node* on, eng::ui::Widget*& shown);

    static AskForPowerLayer* create() { return eng::createNode<AskForPowerLayer>(); }
    // In a new container on `parent` (the running scene when null), scaled in from 0.8.
    static AskForPowerLayer* open(eng::Node* parent);
    bool init() override;
    void flushFriendList();
    void selectFriendFunc(int slot);
    void sendAskFunc();
    void AskAddFriendFunc();
    void CloseFunc();
    void runSendSuc();
    void runPower();
    bool backClick() override;

    // The friend-list index shown in a slot, -1 for an empty slot.
    int shownIndex(int slot) const { return shown_[slot]; }
    bool isSelected(int slot);

private:
    // A slot with a friend in it starts selected; an empty one is hidden and cannot be touched.
    void showSlot(int slot, bool shown);
    void setSelected(int slot, bool selected);

    int shown_[kSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    HeadPicture heads_[kSlots];
    eng::ui::Widget* text_ = nullptr;
};
