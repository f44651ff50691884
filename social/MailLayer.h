// The mail dialog: friend invitations and power mail in two tabs, one row per mail built one a
// tenth of a second, each accepted or ignored alone or all at once.
#pragma once

#include <memory>
#include <vector>

#include "screens/meta/MetaDialog.h"
#include "social/MsgList.h"

namespace eng::ui {
class ScrollView;
}

class MailLayer : public MetaDialog {
public:
    static constexpr int kMaxMails = 2000;
    static constexpr int kOpen = 0, kIgnored = 1, kHandled = 2, kReturnOffered = 3;
    static bool update;
    static MailLayer* m_pInstance;
    static const LayoutUse& layoutUse();

    static MailLayer* create() { return eng::createNode<MailLayer>(); }
    static MailLayer* open(eng::Node* parent);
    bool init() override;
    ~MailLayer() override;
    bool backClick() override;

    void CloseFunc();
    void AgreeAllFunc();
    void IgnoreAllFunc();
    void AskForPowerFunc();
    void FriendFunc() { showFriend(); }
    void GiftFunc() { showGift(); }
    void showFriend();
    void showGift();
    void updateListInfo();
    void loadMsgs(float dt);
    void loadHeadImage(float dt);

    int tab() const { return tab_; }
    const std::vector<std::unique_ptr<MsgList>>& rows() const { return rows_; }
    // Mails of the tab not turned into rows yet.
    size_t pendingCount() const { return pending_.size() - loadPos_; }
    bool allRowsBuilt() const { return loadPos_ >= pending_.size(); }

private:
    void rebuild(const std::vector<MsgData>& inbox);
    void buildRow();
    void showRowsInView();
    void acceptPending(size_t i);

    eng::ui::ScrollView* scroll_ = nullptr;
    int tab_ = 0;
    std::vector<MsgData> pending_;  // copies of the tab's mail
    std::vector<int> display_;      // one display state per pending mail
    std::vector<std::unique_ptr<MsgList>> rows_;
    size_t loadPos_ = 0;
    float listHeight_ = 0;
};
