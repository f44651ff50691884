// Add-friend dialog.
#include "social/AddFriendLayer.h"

#include <algorithm>

#include "app/base/GameGlobals.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "platform/DeiceInfo.h"
#include "social/SocialText.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

// Finds players by typed id or from a recommended list and sends them friend invitations. Requests
// go out through HttpUtil, and their answers are left in NetResults with a ready flag; timers poll
// those flags each second, take the answer over and redraw. A request therefore clears its flag
// first and puts up the loading layer, and the poll that takes the answer removes it. Invitations
// are written as messages through GameDao and also remembered in the dialog, and both records
// decide whether a player can still be invited.
const std::string kDir = "publish/UI1204/Friends_ui/";
// Message type used both to write an invitation and to recognise one in the sent list.
constexpr int kInvitation = 1;

// A key without a translation is shown as it is, so a label does not end up empty for lack of an
// entry.
std::string localized(const char* key) {
    auto found = g_localizable_string.find(key);
    return found != g_localizable_string.end() ? found->second : key;
}

int32_t selfId() {
    return TUserDefault::GetInstance()->getIntegerForKey(prefs::kAccountId);
}

}  // namespace

const LayoutUse& AddFriendLayer::layoutUse() {
    static const LayoutUse use = [] {
        LayoutUse u{
            "publish/add_friend_ui.json",
            {"Button_id", "Button_recommend", "Button_scanning", "Button_close", "Button_Input_box",
             "input_text", "Button_del", "Button_sure", "Image_24", "Image_search_result",
             "search_result_head", "search_result_nickname", "Label_4", "search_result_addfriend",
             "Image_nofriend", "Button_Refresh", "Panel_id", "Panel_recommend"}};
        // The digit and row widgets are generated with the same patterns the methods use for their
        // lookups; a changed pattern has to change in both places.
        for (int d = 0; d <= 9; ++d) u.names.push_back("Button_n" + std::to_string(d));
        for (int r = 0; r < kRows; ++r) {
            for (const char* f : {"Button_recommend_add%d", "recommend_head%d", "recommend_level%d",
                                  "recommend_nickname%d", "recoomend_hint%d", "Image_add%d"})
                u.names.push_back(numbered(f, r));
        }
        return u;
    }();
    return use;
}

AddFriendLayer* AddFriendLayer::open(eng::Node* parent) {
    AddFriendLayer* dialog = create();
    if (dialog) dialog->popUp(parent);
    return dialog;
}

AddFriendLayer* AddFriendLayer::m_pInstance = nullptr;

AddFriendLayer::~AddFriendLayer() {
    // A newer dialog may have replaced the pointer already, and its entry must stay.
    if (m_pInstance == this) m_pInstance = nullptr;
}

bool AddFriendLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    m_pInstance = this;
    // Answers to an earlier dialog are not this one's.
    NetResults::friendData = FriendData();
    NetResults::recFriend.clear();
    NetResults::friendDataReady = NetResults::recFriendReady = false;
    wire("Button_id", [this] { showById(); });
    wire("Button_recommend", [this] { showRecommend(); });
    wire("Button_scanning", [] {});
    wire("Button_close", [this] { CloseFunc(); });
    wire("Button_Input_box", [this] { clickInputFunc(); });
    wire("Button_del", [this] { delNumFunc(); });
    wire("Button_sure", [this] { sureSearchFunc(); });
    wire("search_result_addfriend", [this] { AddFriendFunc(); });
    wire("Button_Refresh", [this] { FlushRecommendListByNet(); });
    for (int d = 0; d <= 9; ++d) wire("Button_n" + std::to_string(d), [this, d] { numBtnFunc(d); });
    for (int r = 0; r < kRows; ++r)
        wire(numbered("Button_recommend_add%d", r), [this, r] { RecAddFriendFunc(r); });
    if (eng::ui::Widget* head = widget("search_result_head"))
        resultHead_.setFriend(0, "", HeadPicture::showOn(head));
    showById();
    // Network answers do not call the dialog; these timers look for them, so a result can show up
    // to about a second after it arrives.
    schedule([this](float dt) { checkSearchResult(dt); }, 1.0f, "checkSearchResult");
    schedule([this](float dt) { checkRecommend(dt); }, 1.0f, "checkRecommend");
    schedule([this](float dt) { loadHeadImg(dt); }, 1.0f, "loadHeadImg");
    return true;
}

void AddFriendLayer::showById() {
    SocialText::show(root(), "Panel_id", true);
    SocialText::show(root(), "Panel_recommend", false);
}

void AddFriendLayer::showRecommend() {
    SocialText::show(root(), "Panel_id", false);
    SocialText::show(root(), "Panel_recommend", true);
    // Only the first visit to this tab asks the server. Later visits redraw the list already held,
    // which also picks up invitations sent from the search tab in the meantime.
    if (!fetched_) {
        FlushRecommendListByNet();
    } else {
        flushRecList();
    }
}

void AddFriendLayer::setKeypad(bool shown) {
    SocialText::show(root(), "Image_24", shown);
}

// Each press on the input box starts a new id: the old digits and the old result go before the
// keypad appears.
void AddFriendLayer::clickInputFunc() {
    typed_.clear();
    SocialText::setLabel(root(), "input_text", typed_);
    hideSearchResult();
    setKeypad(true);
}

void AddFriendLayer::numBtnFunc(int digit) {
    // The id stays text, so leading zeros are kept, and a ninth digit is ignored.
    if (typed_.size() >= kIdLength) return;
    // Needs a digit from 0 to 9: 7 gives the character '7'.
    typed_ += static_cast<char>('0' + digit);
    SocialText::setLabel(root(), "input_text", typed_);
}

void AddFriendLayer::delNumFunc() {
    if (typed_.empty()) return;
    typed_.pop_back();
    SocialText::setLabel(root(), "input_text", typed_);
}

// Pairs with stopWaiting: the flag records that a loading layer is up, and CloseFunc relies on it
// to know whether one must be removed.
void AddFriendLayer::waitForServer() {
    waiting_ = true;
    DeiceInfo::GetInstance()->addLoadingLayer();
}

void AddFriendLayer::stopWaiting() {
    waiting_ = false;
    DeiceInfo::GetInstance()->leaveLoadingLayer();
}

void AddFriendLayer::sureSearchFunc() {
    setKeypad(false);
    waitForServer();
    // Cleared before the request, so that an answer left from an earlier search is not taken for
    // this one.
    NetResults::friendDataReady = false;
    if (typed_.size() == kIdLength) {
        HttpUtil::sharedHttpUtil()->GetUser(typed_);
    } else {
        // No such id can exist: the empty record is the answer.
        NetResults::friendData = FriendData();
        NetResults::friendData.userId = 0;
        // A short id skips the network but takes the same path as a real answer: the next
        // checkSearchResult picks it up, removes the loading layer and shows that nobody was
        // found.
        NetResults::friendDataReady = true;
    }
}

void AddFriendLayer::checkSearchResult(float) {
    if (!waiting_ || !NetResults::friendDataReady) return;
    result_ = NetResults::friendData;
    // The answer is moved into result_ and the shared record reset, so it is handled once.
    NetResults::friendData = FriendData();
    NetResults::friendDataReady = false;
    stopWaiting();
    showSearchResult();
}

bool AddFriendLayer::invited(int32_t userId) const {
    // Invitations from this dialog are looked up first, which spares the walk through the sent
    // list.
    if (std::find(invitedHere_.begin(), invitedHere_.end(), userId) != invitedHere_.end())
        return true;
    for (const MsgData& m : GameDao::GetInstance()->sentList()) {
        if (m.toId == userId && m.type == kInvitation) return true;
    }
    return false;
}

bool AddFriendLayer::isFriendOrSelf(int32_t userId) const {
    // The player's own id counts as taken, so nobody is offered an invitation to themselves.
    if (userId == selfId()) return true;
    for (const FriendData& f : GameDao::GetInstance()->friends()) {
        if (f.userId == userId) return true;
    }
    return false;
}

void AddFriendLayer::showSearchResult() {
    SocialText::show(root(), "Image_search_result", true);
    // An id of 0 stands for "not found"; the player fields and the add button then give way to the
    // no-friend picture.
    const bool found = result_.userId > 0;
    for (const char* name : {"search_result_head", "search_result_nickname", "Label_4"})
        SocialText::show(root(), name, found);
    SocialText::show(root(), "Image_nofriend", !found);
    SocialText::show(root(), "search_result_addfriend", found);
    if (!found) return;
    if (eng::ui::Widget* head = widget("search_result_head"))
        resultHead_.setFriend(result_.userId, result_.headImage, HeadPicture::showOn(head));
    SocialText::setLabel(root(), "search_result_nickname", SocialText::nickName(result_.nickName));
    SocialText::setLabel(root(), "Label_4", SocialText::levelText(result_.bestLevel));
    eng::ui::Button* add = button("search_result_addfriend");
    if (!add) return;
    // Puts the normal picture back, since an earlier search may have left the "already sent" one
    // on this same button.
    add->loadTextureNormal(kDir + "addf1.png");
    // Tested before the invitation, so a friend who was once invited gets no button at all. A
    // player who is only invited keeps a visible button that cannot be pressed.
    if (isFriendOrSelf(result_.userId)) {
        add->setVisible(false);
        add->setEnabled(false);
    } else if (invited(result_.userId)) {
        add->setEnabled(false);
        add->loadTextureNormal(kDir + "alreadysend.png");
    }
}

void AddFriendLayer::hideSearchResult() {
    SocialText::show(root(), "Image_search_result", false);
    SocialText::show(root(), "Image_nofriend", false);
}

void AddFriendLayer::invite(const FriendData& f) {
    DeiceInfo* device = DeiceInfo::GetInstance();
    GameDao::GetInstance()->insertMsg(selfId(), f.userId, kInvitation, 0, 0,
                                      device->getHeadImageUrl(), f.headImage, device->getNickName(),
                                      f.nickName);
    // Remembered by user id, so the player shows as invited in both tabs, and still does after the
    // recommended list is replaced.
    invitedHere_.push_back(f.userId);
}

void AddFriendLayer::AddFriendFunc() {
    eng::ui::Button* add = button("search_result_addfriend");
    if (!add || !add->isEnabled() || result_.userId <= 0) return;
    // Disabled before the invitation is written; the check above then turns a second press away.
    add->setEnabled(false);
    add->loadTextureNormal(kDir + "alreadysend.png");
    invite(result_);
}

void AddFriendLayer::FlushRecommendListByNet() {
    // Set when the request leaves, not when the answer comes. After that, only the refresh button
    // asks again.
    fetched_ = true;
    NetResults::recFriendReady = false;
    waitForServer();
    HttpUtil::sharedHttpUtil()->GetRecommend();
}

void AddFriendLayer::checkRecommend(float) {
    if (!waiting_ || !NetResults::recFriendReady) return;
    recommended_ = std::move(NetResults::recFriend);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    NetResults::recFriend.clear();
    NetResults::recFriendReady = false;
    // The layout has kRows rows: of 14 players the first 10 are kept. A shorter list is fine, as
    // flushRecList hides the rows left over.
    if (recommended_.size() > kRows) recommended_.resize(kRows);
    // These marks belong to row numbers, and the rows now hold other players. Whoever was invited
    // before is still recognised by id through invited().
    std::fill(std::begin(sent_), std::end(sent_), false);
    stopWaiting();
    flushRecList();
}

void AddFriendLayer::flushRecList() {
    for (int r = 0; r < kRows; ++r) {
        eng::ui::Button* row = button(numbered("Button_recommend_add%d", r));
        if (!row) continue;
        const bool shown = r < static_cast<int>(recommended_.size());
        row->setVisible(shown);
        row->setEnabled(shown);
        // Touch starts off and is turned on only for a player who can be invited. RecAddFriendFunc
        // reads this state as its permission to send.
        row->setTouchEnabled(false);
        if (!shown) continue;
        const FriendData& f = recommended_[size_t(r)];
        SocialText::show(root(), numbered("Image_add%d", r), false);
        SocialText::setLabel(root(), numbered("recommend_nickname%d", r),
                             SocialText::nickName(f.nickName));
        SocialText::setLabel(root(), numbered("recommend_level%d", r),
                             SocialText::levelText(f.bestLevel));
        if (eng::ui::Widget* head = widget(numbered("recommend_head%d", r)))
            rowHeads_[r].setFriend(f.userId, f.headImage, HeadPicture::showOn(head));
        std::string hint;
        std::string back = "resultbg_no.png";
        // An invitation wins over friendship when both hold, so the hint then reads
        // "already_send".
        if (sent_[r] || invited(f.userId)) {
            hint = localized("already_send");
        } else if (isFriendOrSelf(f.userId)) {
            hint = localized("already_friend");
        } else {
            back = "resultbg.png";
            SocialText::show(root(), numbered("Image_add%d", r), true);
            row->setTouchEnabled(true);
        }
        row->loadTextureNormal(kDir + back);
        // For a player who can be invited the hint is empty, which wipes the text of whoever stood
        // in this row before.
        SocialText::setLabel(root(), numbered("recoomend_hint%d", r), hint);
    }
}

void AddFriendLayer::RecAddFriendFunc(int r) {
    eng::ui::Button* row = button(numbered("Button_recommend_add%d", r));
    // Refuses a row past the end of a short list, and one already invited or befriended, whose
    // touch is off.
    if (!row || r >= static_cast<int>(recommended_.size()) || !row->isTouchEnabled()) return;
    row->loadTextureNormal(kDir + "resultbg_no.png");
    row->setTouchEnabled(false);
    // Updates just this row by hand to the look flushRecList would give it, without redrawing the
    // other nine.
    SocialText::setLabel(root(), numbered("recoomend_hint%d", r), localized("already_send"));
    SocialText::show(root(), numbered("Image_add%d", r), false);
    sent_[r] = true;
    invite(recommended_[size_t(r)]);
}

void AddFriendLayer::loadHeadImg(float) {
    // While the search result's picture is in state 1, the row pictures wait for a later tick.
    if (resultHead_.getHeadState() == 1) return;
    HeadPicture::stepInOrder(rowHeads_, [](HeadPicture& h) { return &h; });
}

void AddFriendLayer::CloseFunc() {
    // The loading layer is not removed by closing the dialog, and the polls that would remove it
    // end with the dialog, so it goes first.
    if (waiting_) stopWaiting();
    close();
}

bool AddFriendLayer::backClick() {
    CloseFunc();
    return true;
}
