// Mail dialog.
#include "social/MailLayer.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "net/HttpUtil.h"
#include "platform/DeiceInfo.h"
#include "screens/meta/AskForPowerLayer.h"
#include "social/SocialLayouts.h"
#include "social/SocialText.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

// Lists the inbox on two tabs, invitations and power mails, and lets the player answer them singly
// or all together. showFriend and showGift pick the tab and raise update; the loadMsgs timer then
// rebuilds pending_ and display_ and adds rows one per tick. loadPos_ splits the mails: those
// before it have rows that keep their own state, those from it on are tracked in display_ alone.
// The accept-all and ignore-all handlers and updateListInfo must therefore look at both parts.
constexpr int kInviteType = 1, kRequestType = 3, kGiftType = 4;
constexpr float kRowHeight = 110;
constexpr float kShownFrom = -100, kShownTo = 1100;
constexpr size_t kNoNetworkChar = 15;

// Tab 0 takes invitations and any other value takes requests and gifts; a mail of another type
// appears on neither.
bool onTab(const MsgData& m, int tab) {
    return tab == 0 ? m.type == kInviteType : m.type == kRequestType || m.type == kGiftType;
}

}  // namespace

bool MailLayer::update = false;
MailLayer* MailLayer::m_pInstance = nullptr;

const LayoutUse& MailLayer::layoutUse() {
    static const LayoutUse use{"publish/mailbox_ui.json",
                               {"Button_close", "Button_All agree", "Button_Ignore all",
                                "Button_Ask for", "Image_no friends", "Image_no gift",
                                "Button_make_friends", "Button_gift", "ScrollView_45"}};
    return use;
}

MailLayer* MailLayer::open(eng::Node* parent) {
    MailLayer* dialog = create();
    if (!dialog) return nullptr;
    SocialScreens::hideMap(dialog->popUp(parent));
    return dialog;
}

MailLayer::~MailLayer() {
    // Another dialog may have registered itself before this one is destroyed; the test keeps its
    // pointer from being wiped.
    if (m_pInstance == this) m_pInstance = nullptr;
}

bool MailLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    m_pInstance = this;
    TUserDefault* store = TUserDefault::GetInstance();
    // The daily count of gifts starts again on a new day.
    if (store->getTimeForKey(prefs::kPowerGiftTime))
        store->setIntegerForKey(prefs::kPowerGiftsToday, 0);
    scroll_ = dynamic_cast<eng::ui::ScrollView*>(widget("ScrollView_45"));
    wire("Button_close", [this] { CloseFunc(); });
    wire("Button_All agree", [this] { AgreeAllFunc(); });
    wire("Button_Ignore all", [this] { IgnoreAllFunc(); });
    wire("Button_Ask for", [this] { AskForPowerFunc(); });
    wire("Button_make_friends", [this] { FriendFunc(); });
    wire("Button_gift", [this] { GiftFunc(); });
    // These stay hidden until the first rebuild knows whether the tab has mail to answer.
    for (const char* name : {"Button_All agree", "Button_Ignore all", "Button_Ask for"})
        SocialText::show(root(), name, false);
    const std::vector<MsgData> inbox = GameDao::GetInstance()->inbox();
    bool invitations = false, power = false, any = false;
    for (const MsgData& m : inbox) {
        if (m.deleted) continue;
        any = true;
        invitations = invitations || m.type == kInviteType;
        power = power || m.type == kRequestType || m.type == kGiftType;
    }
    if (any) SocialText::show(root(), "Image_no friends", false);
    // Invitations win: the power tab opens first just when there is power mail and no invitation,
    // so an empty inbox lands on the friend tab.
    if (!invitations && power) {
        showGift();
    } else {
        showFriend();
    }
    schedule([this](float dt) { loadMsgs(dt); }, 0.1f, "loadMsgs");
    schedule([this](float dt) { loadHeadImage(dt); }, 1.0f, "loadHeadImage");
    HttpUtil::sharedHttpUtil()->PostCheckMsg();
    const std::string& state = DeiceInfo::GetInstance()->getAppState(false);
    // The size test guards the index: at least 16 characters are needed to read position 15, and a
    // shorter state brings up no layer.
    if (state.size() > kNoNetworkChar && state[kNoNetworkChar] == '0')
        DeiceInfo::GetInstance()->addNotNetLayer();
    return true;
}

void MailLayer::showFriend() {
    tab_ = 0;
    SocialText::show(root(), "Button_make_friends", false);
    SocialText::show(root(), "Button_gift", true);
    if (eng::ui::Widget* w = widget("Image_no gift")) w->setVisible(false);
    // Raising the flag leaves the work to the next loadMsgs tick that can read the inbox, so
    // switching tabs never waits for the database thread.
    update = true;
}

void MailLayer::showGift() {
    tab_ = 1;
    SocialText::show(root(), "Button_make_friends", true);
    SocialText::show(root(), "Button_gift", false);
    if (eng::ui::Widget* w = widget("Image_no friends")) w->setVisible(false);
    update = true;
}

void MailLayer::loadMsgs(float) {
    GameDao* dao = GameDao::GetInstance();
    if (dao->responseBusy) return;
    // Since rebuild is what clears the flag, a failed tryInbox is tried again on the next tick,
    // and no rows of the old list are added meanwhile.
    if (update) {
        std::vector<MsgData> inbox;
        if (!dao->tryInbox(inbox)) return;  // the database thread holds it: next tick
        rebuild(inbox);
    }
    buildRow();
    showRowsInView();
}

void MailLayer::rebuild(const std::vector<MsgData>& inbox) {
    // These belong to MsgList as a whole, not to one row, so they would outlive the rows cleared
    // below.
    MsgList::retUserId.fill(0);
    MsgList::runBag = 0;
    for (auto& row : rows_) row->getUI()->removeFromParent();
    rows_.clear();
    pending_.clear();
    display_.clear();
    update = false;
    loadPos_ = 0;
    int invitations = 0, power = 0;
    for (const MsgData& m : inbox) {
        if (m.deleted) continue;
        // Both kinds are counted over the whole inbox, whatever the tab, while pending_ takes this
        // tab's mails and stops at kMaxMails.
        invitations += m.type == kInviteType;
        power += m.type == kRequestType || m.type == kGiftType;
        if (onTab(m, tab_) && pending_.size() < size_t{kMaxMails}) pending_.push_back(m);
    }
    display_.assign(pending_.size(), kOpen);
    for (const char* name : {"Image_no friends", "Image_no gift"})
        if (eng::ui::Widget* w = widget(name)) w->setVisible(false);
    SocialText::show(root(), "Button_All agree", true);
    SocialText::show(root(), "Button_Ignore all", true);
    SocialText::show(root(), "Button_Ask for", false);
    // An empty tab swaps the two answer buttons for its own notice, and the power tab also offers
    // the button for asking friends.
    if ((tab_ == 0 && invitations == 0) || (tab_ == 1 && power == 0)) {
        if (eng::ui::Widget* w = widget(tab_ == 0 ? "Image_no friends" : "Image_no gift"))
            w->setVisible(true);
        SocialText::show(root(), "Button_All agree", false);
        SocialText::show(root(), "Button_Ignore all", false);
        if (tab_ == 1) SocialText::show(root(), "Button_Ask for", true);
    }
    if (scroll_) {
        // The content is never shorter than the view, so a short list still starts at the top: in
        // a view 600 high, 3 rows give 600 and 10 give 1100.
        listHeight_ = std::max(kRowHeight * static_cast<float>(pending_.size()),
                               scroll_->getContentSize().height);
        scroll_->setInnerContainerSize(eng::Size(552, listHeight_));
        scroll_->jumpToTop();
    }
    updateListInfo();
}

void MailLayer::buildRow() {
    if (!scroll_ || loadPos_ >= pending_.size()) return;
    std::unique_ptr<MsgList> row = MsgList::create();
    // loadPos_ has not moved yet, so a row that could not be made is tried again on the next tick
    // instead of being skipped.
    if (!row) return;
    const size_t index = loadPos_++;
    row->init(pending_[index], this, display_[index]);
    // Heights count upwards: with ten rows in 1100 points, index 0 stands at 990 and index 9 at 0.
    row->getUI()->setPosition(16,
                              listHeight_ - static_cast<float>(index) * kRowHeight - kRowHeight);
    scroll_->addChild(row->getUI());
    rows_.push_back(std::move(row));
}

void MailLayer::showRowsInView() {
    if (!scroll_) return;
    // Adds the scrolled position to the view's own, so the limits apply outside the list: a row at
    // 990 with the container at -500 and the view at 200 comes to 690 and is shown.
    const float offset = scroll_->getInnerContainer()->getPositionY() + scroll_->getPositionY();
    for (const auto& row : rows_) {
        const float y = row->getUI()->getPositionY() + offset;
        row->getUI()->setVisible(y >= kShownFrom && y <= kShownTo);
    }
}

void MailLayer::loadHeadImage(float) {
    HeadPicture::stepInOrder(rows_, [](std::unique_ptr<MsgList>& r) { return &r->head(); });
}

// A pending mail accepted before it has a row; the row built later shows the outcome.
void MailLayer::acceptPending(size_t i) {
    const MsgData& m = pending_[i];
    int& display = display_[i];
    // A gift already taken whose return was offered: accepting now sends the gift back. The mail
    // counts as handled even when mayReceivePower refuses.
    if (display == kReturnOffered) {
        display = kHandled;
        if (MsgList::mayReceivePower(m.fromId))
            MsgList::sendGift(m.fromId, m.headImage, m.nickName);
        return;
    }
    if (display != kOpen) return;
    display = kHandled;
    if (m.type == kRequestType) {
        MsgList::reply(m, 1);
        MsgList::sendGift(m.fromId, m.headImage, m.nickName);
    } else if (m.type == kGiftType) {
        if (!MsgList::giftsLeftToday()) {
            // With the day's gifts used up the mail goes back to open and no reply is sent, so it
            // can still be accepted later.
            display = kOpen;
            return;
        }
        MsgList::reply(m, 3);
        MsgList::updateGetTime(m.fromId);
        // A taken gift can thus need two accepts: the first takes it and leaves the return on
        // offer, the second sends the return.
        if (MsgList::offerReturn(m.fromId)) display = kReturnOffered;
        MsgList::noteGiftTaken();
    } else {
        MsgList::reply(m, 1);
    }
}

void MailLayer::AgreeAllFunc() {
    // Mails without a row go first, so they have first claim on the gifts left today.
    for (size_t i = loadPos_; i < pending_.size(); ++i) acceptPending(i);
    // A copy: accepting may change what the dialog shows.
    std::vector<MsgList*> rows;
    for (auto& row : rows_) rows.push_back(row.get());
    for (MsgList* row : rows) row->agreeM();
    updateListInfo();
}

void MailLayer::IgnoreAllFunc() {
    std::vector<MsgList*> rows;
    for (auto& row : rows_) rows.push_back(row.get());
    for (MsgList* row : rows) row->ignoreM();
    for (size_t i = loadPos_; i < pending_.size(); ++i) {
        // An open mail is answered with 2. One with a return on offer was answered when its gift
        // was taken, so it is just marked. Handled mails keep their outcome.
        if (display_[i] == kOpen) {
            MsgList::reply(pending_[i], 2);
            display_[i] = kIgnored;
        } else if (display_[i] == kReturnOffered) {
            display_[i] = kIgnored;
        }
    }
    SocialText::show(root(), "Button_All agree", false);
    SocialText::show(root(), "Button_Ignore all", false);
}

void MailLayer::updateListInfo() {
    const bool giftsLeft = MsgList::giftsLeftToday();
    bool canAccept = false, canIgnore = false;
    for (const auto& row : rows_) {
        if (row->isSuccMsg()) continue;
        canIgnore = true;
        // A gift counts as acceptable while gifts are left today, but can be ignored regardless:
        // with nothing but gifts and none left, accept-all goes and ignore-all stays.
        canAccept = canAccept || row->state() != MsgList::kGift || giftsLeft;
    }
    for (size_t i = loadPos_; i < pending_.size(); ++i) {
        const int d = display_[i];
        canIgnore = canIgnore || d == kOpen || d == kReturnOffered;
        canAccept = canAccept || d == kReturnOffered ||
                    (d == kOpen && (pending_[i].type != kGiftType || giftsLeft));
    }
    // The buttons are only ever hidden here; rebuild shows both before calling, so a change that
    // makes mails answerable again needs a rebuild.
    if (!canAccept) SocialText::show(root(), "Button_All agree", false);
    if (!canIgnore) SocialText::show(root(), "Button_Ignore all", false);
    for (auto& row : rows_) row->setTomorrowGet();
}

void MailLayer::AskForPowerFunc() {
    // The new dialog goes on the grandparent, beside this dialog's container and not inside it; a
    // dialog without a parent passes null.
    AskForPowerLayer::open(getParent() ? getParent()->getParent() : nullptr);
}

void MailLayer::CloseFunc() {
    SocialScreens::showScene(this);
    // Cleared before close, so the pointer is already null even if the dialog is destroyed later.
    if (m_pInstance == this) m_pInstance = nullptr;
    close();
}

bool MailLayer::backClick() {
    // Takes the same path as the close button, so showScene runs here too.
    CloseFunc();
    return true;
}
