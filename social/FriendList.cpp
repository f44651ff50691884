// Friends dialog rows.
#include "social/FriendList.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "social/SocialLayouts.h"
#include "social/SocialText.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

// Fills and drives one friend row, a JSON layout whose widgets are looked up by name whenever they
// are needed. create makes the row, and init must then fill it, because the state methods and both
// buttons read data_ and self_. A row moves between normal, detail and delete, and each show
// method touches just the widgets its state concerns. Sending or asking stamps the row's own copy
// of the record, hands that copy to GameDao and then adds a message for the friend.
const std::string kDir = "publish/UI1204/Friends_ui/";
constexpr int kPowerRequest = 3, kPowerGift = 4;
// The two buttons of the detail panel sit this far either side of its middle.
constexpr float kButtonOffset = 145;

TUserDefault* store() {
    return TUserDefault::GetInstance();
}

std::string badge(int place) {
    return place < 3 ? "publish/rank/no" + std::to_string(place + 1) + ".png"
                     : "publish/rank/paiwei.png";
}

}  // namespace

std::unique_ptr<FriendList> FriendList::create() {
    // An unusable layout is caught before a row exists, so a row that was made has a widget in
    // ui_, and find can rely on it.
    eng::ui::Widget* ui = eng::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!ui) return nullptr;
    auto row = std::make_unique<FriendList>();
    row->ui_ = ui;
    return row;
}

eng::ui::Widget* FriendList::find(const char* name) const {
    return eng::ui::seekWidgetByName(ui_.get(), name);
}

void FriendList::init(const FriendData& f, int place, bool deleteMode) {
    data_ = f;
    // self_ decides more than the "_me" pictures: it also bars the row from sending, asking and
    // delete mode.
    self_ = f.userId == store()->getIntegerForKey(prefs::kAccountId);
    const std::string me = self_ ? "_me" : "";
    if (auto* bg = dynamic_cast<eng::ui::ImageView*>(find("Image_Friend information")))
        bg->loadTexture(kDir + "Friend information" + me + ".png");
    if (auto* details = dynamic_cast<eng::ui::ImageView*>(find("Image_Friend details")))
        details->loadTexture(kDir + "Friend-details" + me + ".png");
    if (auto* del = dynamic_cast<eng::ui::ImageView*>(find("Image_Friend delete")))
        del->loadTexture(kDir + "Friend-delete" + me + ".png");
    SocialText::setLabel(ui_.get(), "Label_nickname", SocialText::nickName(f.nickName));
    // A best level below 1 is shown as 1, so a friend with no progress reads as standing on the
    // first level.
    SocialText::setLabel(ui_.get(), "AtlasLabel_szgk",
                         std::to_string(f.bestLevel < 1 ? 1 : f.bestLevel));
    SocialText::setLabel(ui_.get(), "AtlasLabel_xxs", std::to_string(f.starTotal));
    SocialText::setLabel(ui_.get(), "AtlasLabel_19", f.surpass);
    if (auto* rank = dynamic_cast<eng::ui::ImageView*>(find("Image_nonum")))
        rank->loadTexture(badge(place));
    // The first three places carry their number in the badge itself; from place 3, shown as "4",
    // the label is needed.
    if (eng::ui::Widget* number = find("AtlasLabel_11")) number->setVisible(place >= 3);
    SocialText::setLabel(ui_.get(), "AtlasLabel_11", std::to_string(place + 1));
    eng::ui::Widget* picture = find("Image_head portrait");
    if (self_) {
        head_.setOwn(HeadPicture::showOn(picture));
    } else {
        head_.setFriend(f.userId, f.headImage, HeadPicture::showOn(picture));
    }
    SocialScreens::onPress(find("Button_Send out"), [this] { SendFunc(); });
    SocialScreens::onPress(find("Button_Ask for"), [this] { GetFunc(); });
    // Normal comes first even in delete mode, because showDelete returns at once for the player's
    // own row, which would otherwise keep whatever panels the layout shows.
    showNormal();
    if (deleteMode) showDelete();
}

void FriendList::showNormal() {
    state_ = kNormal;
    checked_ = false;
    SocialText::show(ui_.get(), "Image_Friend details", false);
    SocialText::show(ui_.get(), "Image_Friend delete", false);
    SocialText::show(ui_.get(), "AtlasLabel_xxs", true);
}

// The delete panel is not touched here: changeState comes here from the normal state, where
// showNormal has already hidden it.
void FriendList::showDetail() {
    state_ = kDetail;
    SocialText::show(ui_.get(), "Image_Friend details", true);
    SocialText::show(ui_.get(), "AtlasLabel_xxs", true);
    placeButtons();
}

// Asks the record afresh each time the details open, so a button whose waiting time has passed
// since the last look comes back. An unavailable button is hidden and disabled as well as given
// its spent picture.
void FriendList::placeButtons() {
    auto* send = dynamic_cast<eng::ui::Button*>(find("Button_Send out"));
    auto* ask = dynamic_cast<eng::ui::Button*>(find("Button_Ask for"));
    eng::ui::Widget* panel = find("Image_Friend details");
    if (!send || !ask || !panel) return;
    // In a panel 600 wide the middle is 300: with both buttons, send stands at 155 and ask at 445;
    // with one, it stands at 300.
    const float middle = panel->getContentSize().width / 2;
    const int64_t now = GlobalSchedule::getCurrentTime();
    const bool canSend = !self_ && data_.canSendPower(now);
    const bool canAsk = !self_ && data_.canAskPower(now);
    send->loadTextureNormal(kDir + (canSend ? "Send out energy.png" : "asend.png"));
    ask->loadTextureNormal(kDir + (canAsk ? "Ask for energy.png" : "aget.png"));
    send->setVisible(canSend);
    send->setEnabled(canSend);
    ask->setVisible(canAsk);
    ask->setEnabled(canAsk);
    // The one left moves to the middle.
    send->setPositionX(middle + (canAsk ? -kButtonOffset : 0));
    ask->setPositionX(middle + (canSend ? kButtonOffset : 0));
}

void FriendList::showDelete() {
    // The player's own row keeps its present state and stays unchecked, so it cannot be picked for
    // removal.
    if (self_) return;
    state_ = kDelete;
    checked_ = false;
    SocialText::show(ui_.get(), "Image_Friend details", false);
    SocialText::show(ui_.get(), "AtlasLabel_xxs", false);
    if (eng::ui::Widget* panel = find("Image_Friend delete")) {
        panel->setVisible(true);
        panel->setEnabled(true);
    }
    if (eng::ui::Widget* mark = find("Image_24")) mark->setVisible(false);
}

void FriendList::changeState() {
    if (state_ == kDelete) {
        changeToDel();
    } else if (state_ == kDetail) {
        showNormal();
    } else {
        showDetail();
    }
}

// The mark follows checked_, which the dialog reads through checked(); change them together, or
// the player sees a different choice from the one acted on.
void FriendList::changeToDel() {
    checked_ = !checked_;
    if (eng::ui::Widget* mark = find("Image_24")) mark->setVisible(checked_);
}

void FriendList::SendFunc() {
    auto* send = dynamic_cast<eng::ui::Button*>(find("Button_Send out"));
    if (self_ || !send || !send->isEnabled()) return;
    // Disabling the button first makes the isEnabled test above refuse a second press. It stays
    // visible with its spent picture until placeButtons next runs.
    send->setEnabled(false);
    send->loadTextureNormal(kDir + "asend.png");
    // The stamp goes into the row's copy before updateFriendTime receives it; placeButtons later
    // judges canSendPower from this same copy.
    data_.sendTime = static_cast<int32_t>(GlobalSchedule::getCurrentTime());
    GameDao* dao = GameDao::GetInstance();
    dao->updateFriendTime(data_);
    DeiceInfo* device = DeiceInfo::GetInstance();
    dao->insertMsg(store()->getIntegerForKey(prefs::kAccountId), data_.userId, kPowerGift, 1, 0,
                   device->getHeadImageUrl(), data_.headImage, device->getNickName(),
                   data_.nickName);
}

void FriendList::GetFunc() {
    auto* ask = dynamic_cast<eng::ui::Button*>(find("Button_Ask for"));
    if (self_ || !ask || !ask->isEnabled()) return;
    // Asking also records kAskPowerTime in the store, which sending does not; the rest mirrors
    // SendFunc, with getTime as the stamp.
    store()->setTimeForKey(prefs::kAskPowerTime);
    ask->setEnabled(false);
    ask->loadTextureNormal(kDir + "aget.png");
    data_.getTime = static_cast<int32_t>(GlobalSchedule::getCurrentTime());
    GameDao* dao = GameDao::GetInstance();
    dao->updateFriendTime(data_);
    DeiceInfo* device = DeiceInfo::GetInstance();
    dao->insertMsg(store()->getIntegerForKey(prefs::kAccountId), data_.userId, kPowerRequest, 0, 0,
                   device->getHeadImageUrl(), data_.headImage, device->getNickName(),
                   data_.nickName);
}

// Hidden rows never answer. The point is taken into the panel's own space, so scrolling needs no
// correction, and the edges count: on a panel 500 by 100, (500, 100) hits and (501, 50) misses.
bool FriendList::click(const eng::Vec2& world) const {
    eng::ui::Widget* bg = find("Image_Friend information");
    if (!bg || !ui_->isVisible()) return false;
    const eng::Vec2 local = bg->convertToNodeSpace(world);
    const eng::Size& size = bg->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
