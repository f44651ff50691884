// One mail row of the mail dialog: the mail's copy, its buttons and status, its head; accepting
// or ignoring writes the reply mail (and a power gift where one is due).
#pragma once

#include <array>
#include <memory>

#include "engine/ui/Widget.h"
#include "screens/meta/HeadPicture.h"
#include "store/MsgData.h"

class MailLayer;

class MsgList {
public:
    static constexpr int kInvitation = 0, kRequest = 1, kGift = 2, kReturnOffered = 3, kDone = 4;
    static constexpr int kMaxGiftsADay = 20;
    static constexpr const char* kLayout = "publish/msg_list_ui.json";
    // The friends offered a return of power since the last rebuild (0 = a free slot).
    static std::array<int32_t, 210> retUserId;
    // Bag pictures the gift animation shows now.
    static int runBag;

    static std::unique_ptr<MsgList> create();
    // `display` is the pending mail's display state: 0 open, 1 ignored, 2 handled, 3 return
    // offered.
    void init(const MsgData& mail, MailLayer* dialog, int display);
    void agreeM();
    void ignoreM();
    void agreeFunc();
    void ignoreFunc();
    bool isSuccMsg() const { return state_ == kDone; }
    void setTomorrowGet();
    int getHeadState() { return head_.getHeadState(); }
    void runPower();

    eng::ui::Widget* getUI() const { return ui_.get(); }
    const MsgData& mail() const { return mail_; }
    int state() const { return state_; }
    HeadPicture& head() { return head_; }

    // The reply to a received mail with the new state, and the mail taken out of the inbox.
    static void reply(const MsgData& mail, int state);
    // A power gift from the player to `userId`; the friend's send time := now when listed.
    static void sendGift(int32_t userId, const std::string& image, const std::string& name);
    // Whether a return can be offered to the sender (a friend not sent power today, not offered
    // one since the rebuild); enters it in `retUserId` when so.
    static bool offerReturn(int32_t userId);
    // A listed friend that has not been sent power today.
    static bool mayReceivePower(int32_t userId);
    static void noteGiftTaken();
    static bool giftsLeftToday();
    static void updateGetTime(int32_t userId);

private:
    eng::ui::Widget* find(const char* name) const;
    void setButtons(bool agree, bool ignore);
    void setStatus(const char* picture);
    void offerReturnHere();
    void showLeftHint();

    eng::RefPtr<eng::ui::Widget> ui_;
    MsgData mail_;
    MailLayer* dialog_ = nullptr;
    HeadPicture head_;
    int state_ = kInvitation;
};
