// Mail rows and the replies they write.
#include "social/MsgList.h"

#include <algorithm>

#include "app/base/GameGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "net/Util.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "social/MailLayer.h"
#include "social/SocialLayouts.h"
#include "social/SocialText.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

const std::string kDir = "publish/UI1204/Friends_ui/";
constexpr int kRequestType = 3, kGiftType = 4;
const eng::Vec2 kBagAt(50, 50);

TUserDefault* store() {
    return TUserDefault::GetInstance();
}

// A key without a translation is shown as it is, so a missing text stays visible instead of
// leaving an empty label.
std::string localized(const char* key) {
    auto found = g_localizable_string.find(key);
    return found != g_localizable_string.end() ? found->second : key;
}

// Fills `out` with a copy, so a changed time reaches the store only through `updateFriendTime`.
// When the id is not listed, `out` is left as it was.
bool findFriend(int32_t userId, FriendData& out) {
    for (const FriendData& f : GameDao::GetInstance()->friends()) {
        if (f.userId == userId) {
            out = f;
            return true;
        }
    }
    return false;
}

}  // namespace

std::array<int32_t, 210> MsgList::retUserId{};
int MsgList::runBag = 0;

// Returns null when the layout can't be loaded, so a row that exists has its widget tree. The row
// is still blank until `init` gives it a mail.
std::unique_ptr<MsgList> MsgList::create() {
    eng::ui::Widget* ui = eng::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!ui) return nullptr;
    auto row = std::make_unique<MsgList>();
    row->ui_ = ui;
    return row;
}

eng::ui::Widget* MsgList::find(const char* name) const {
    return eng::ui::seekWidgetByName(ui_.get(), name);
}

void MsgList::init(const MsgData& mail, MailLayer* dialog, int display) {
    mail_ = mail;
    dialog_ = dialog;
    SocialText::setLabel(ui_.get(), "Label_6", SocialText::nickName(mail.nickName));
    const char* text = "ask_add_friend";
    const char* agree = "agree.png";
    // Starts as an invitation, and only types 3 and 4 change that, so any other type is handled as
    // a friend invitation too.
    state_ = kInvitation;
    if (mail.type == kRequestType) {
        text = "ask_power";
        state_ = kRequest;
    } else if (mail.type == kGiftType) {
        text = "send_power";
        agree = "get.png";
        state_ = kGift;
    }
    SocialText::setLabel(ui_.get(), "Label_3", localized(text));
    if (auto* b = dynamic_cast<eng::ui::Button*>(find("Button_agree")))
        b->loadTextureNormal(kDir + agree);
    SocialScreens::onPress(find("Button_agree"), [this] { agreeFunc(); });
    SocialScreens::onPress(find("Button_ignore"), [this] { ignoreFunc(); });
    head_.setFriend(mail.fromId, mail.headImage, HeadPicture::showOn(find("Image_2")));
    // The display state overrides what the mail type chose. An ignored or handled mail ends in
    // `kDone`, which makes `agreeM` and `ignoreM` return at once, so it can't be answered twice.
    if (display == MailLayer::kIgnored || display == MailLayer::kHandled) {
        setButtons(false, false);
        setStatus(display == MailLayer::kIgnored ? "ignoretext.png" : "Delete option.png");
        state_ = kDone;
    } else if (display == MailLayer::kReturnOffered) {
        offerReturnHere();
    }
    // Comes after the display state is applied, since it acts only on a row still in `kGift`. A
    // finished gift or an offered return keeps its look.
    setTomorrowGet();
}

void MsgList::setButtons(bool agree, bool ignore) {
    SocialText::show(ui_.get(), "Button_agree", agree);
    SocialText::show(ui_.get(), "Button_ignore", ignore);
}

// Null hides the status picture, and a name shows it with that picture. A layout without the image
// is left alone.
void MsgList::setStatus(const char* picture) {
    auto* status = dynamic_cast<eng::ui::ImageView*>(find("Image_suc"));
    if (!status) return;
    status->setVisible(picture != nullptr);
    if (picture) status->loadTexture(kDir + picture);
}

void MsgList::offerReturnHere() {
    setButtons(true, false);
    if (auto* b = dynamic_cast<eng::ui::Button*>(find("Button_agree")))
        b->loadTextureNormal(kDir + "returng.png");
    setStatus(nullptr);
    SocialText::setLabel(ui_.get(), "Label_3", localized("return_power"));
    state_ = kReturnOffered;
}

// Once the day's gifts are used up, the accept button is disabled and gets another picture. The
// ignore button is not touched, so the gift can still be turned down.
void MsgList::setTomorrowGet() {
    if (state_ != kGift || giftsLeftToday()) return;
    if (auto* b = dynamic_cast<eng::ui::Button*>(find("Button_agree"))) {
        b->setEnabled(false);
        b->loadTextureNormal(kDir + "get_tom.png");
    }
}

// With a limit of 20, a stored count of 19 still allows one more gift and 20 allows none.
bool MsgList::giftsLeftToday() {
    return store()->getIntegerForKey(prefs::kPowerGiftsToday) < kMaxGiftsADay;
}

// The reply keeps the original sender in `fromId` and puts the player in `toId` and the second
// name and image. The callers pass state 1 for an accepted invitation or request, 2 for an ignored
// mail and 3 for a gift taken. The received mail is deleted after the reply is stored.
void MsgList::reply(const MsgData& mail, int state) {
    DeiceInfo* device = DeiceInfo::GetInstance();
    MsgData r;
    r.fromId = mail.fromId;
    r.mailId = mail.mailId;
    r.type = mail.type;
    r.nickName = mail.nickName;
    r.headImage = mail.headImage;
    r.toId = store()->getIntegerForKey(prefs::kAccountId);
    r.secondName = device->getNickName();
    r.secondImage = device->getHeadImageUrl();
    r.state = state;
    GameDao::GetInstance()->insertMsg(r);
    GameDao::GetInstance()->deleteMsg(mail);
}

void MsgList::sendGift(int32_t userId, const std::string& image, const std::string& name) {
    DeiceInfo* device = DeiceInfo::GetInstance();
    GameDao* dao = GameDao::GetInstance();
    dao->insertMsg(store()->getIntegerForKey(prefs::kAccountId), userId, kGiftType, 1, 0,
                   device->getHeadImageUrl(), image, device->getNickName(), name);
    FriendData f;
    // The gift mail is already written here. For a receiver who is not in the friend list only the
    // time stamp is skipped.
    if (!findFriend(userId, f)) return;
    // The game clock, as the day tests read it.
    f.sendTime = static_cast<int32_t>(GlobalSchedule::getCurrentTime());
    dao->updateFriendTime(f);
}

void MsgList::updateGetTime(int32_t userId) {
    FriendData f;
    if (!findFriend(userId, f)) return;
    f.getTime = static_cast<int32_t>(GlobalSchedule::getCurrentTime());
    GameDao::GetInstance()->updateFriendTime(f);
}

bool MsgList::mayReceivePower(int32_t userId) {
    FriendData f;
    return findFriend(userId, f) && f.canSendPower(GlobalSchedule::getCurrentTime());
}

// The array is filled from the front, so `free` is the first 0 and only the ids before it need
// searching. With {7, 9, 0, ...}, id 9 is refused and id 5 goes into the third slot. In a full
// array `free` is the end, and the test before the write keeps it inside the bounds.
bool MsgList::offerReturn(int32_t userId) {
    if (!mayReceivePower(userId)) return false;
    auto free = std::find(retUserId.begin(), retUserId.end(), 0);
    if (std::find(retUserId.begin(), free, userId) != free) return false;
    if (free != retUserId.end()) *free = userId;
    return true;
}

// One gift adds one bottle and one to the day's count, and stores the time. `giftsLeftToday` and
// the hint read that count, so it has to be raised for each gift taken.
void MsgList::noteGiftTaken() {
    store()->setIntegerForKey(prefs::kPowerBottle1,
                              store()->getIntegerForKey(prefs::kPowerBottle1) + 1);
    store()->setIntegerForKey(prefs::kPowerGiftsToday,
                              store()->getIntegerForKey(prefs::kPowerGiftsToday) + 1);
    store()->setTimeForKey(prefs::kPowerGiftTime);
}

// Answers the mail without telling the dialog, which is left to `agreeFunc`. A gift beyond the
// day's limit returns before anything changes, so its mail stays in the inbox.
void MsgList::agreeM() {
    if (state_ == kDone || (state_ == kGift && !giftsLeftToday())) return;
    setButtons(false, false);
    setStatus("Delete option.png");
    // The old state is kept to choose the branch, while `state_` is set to done first. A gift may
    // set it again below, so this must not move to the end.
    const int before = state_;
    state_ = kDone;
    if (before == kInvitation) {
        reply(mail_, 1);
    } else if (before == kRequest) {
        reply(mail_, 1);
        sendGift(mail_.fromId, mail_.headImage, mail_.nickName);
    } else if (before == kGift) {
        reply(mail_, 3);
        updateGetTime(mail_.fromId);
        runPower();
        noteGiftTaken();
        // Reopens the row that was just closed: the status picture goes, the accept button comes
        // back, and the next press sends power to the friend.
        if (offerReturn(mail_.fromId)) offerReturnHere();
    } else if (before == kReturnOffered && mayReceivePower(mail_.fromId)) {
        sendGift(mail_.fromId, mail_.headImage, mail_.nickName);
    }
}

void MsgList::agreeFunc() {
    // Read before `agreeM`, which changes the state. The hint comes afterwards so that its number
    // includes this gift.
    const bool gift = state_ == kGift;
    agreeM();
    if (gift) showLeftHint();
    if (dialog_) dialog_->updateListInfo();
}

void MsgList::showLeftHint() {
    eng::ui::Widget* hint = find("Label_left");
    if (!hint) return;
    // After 5 gifts the hint says 15. The text is clamped at 0 in case the stored count is above
    // the limit.
    const int left = kMaxGiftsADay - store()->getIntegerForKey(prefs::kPowerGiftsToday);
    SocialText::setLabel(ui_.get(), "Label_left",
                         localized("left_free_power") + std::to_string(std::max(0, left)) +
                             localized("left_free_power1"));
    hint->setVisible(true);
    // Drops the hide timer of an earlier hint, which would otherwise cut the new one short.
    hint->stopAllActions();
    hint->runAction(
        eng::Sequence::create({eng::DelayTime::create(2.0f),
                               eng::CallFunc::create([hint] { hint->setVisible(false); })}));
}

void MsgList::ignoreM() {
    if (state_ == kDone) return;
    // Where a return is offered, the gift mail was answered when it was taken, so declining the
    // return writes no reply.
    if (state_ != kReturnOffered) reply(mail_, 2);
    setButtons(false, false);
    setStatus("ignoretext.png");
    state_ = kDone;
}

void MsgList::ignoreFunc() {
    ignoreM();
    if (dialog_) dialog_->updateListInfo();
}

// Only draws the bottle flying to the bag. The early returns skip the picture and not the gift,
// which `agreeM` counts itself.
void MsgList::runPower() {
    eng::ui::Widget* status = find("Image_suc");
    eng::Node* scene = eng::Director::getInstance()->getRunningScene();
    if (!status || !scene) return;
    const eng::Vec2 at = status->convertToWorldSpace(eng::Vec2(0, 0));
    // The row lies in a container inside the scroll view, hence two parents up. If the scroll
    // view's bottom is at 200 and it is 600 high, a status picture at 850 is scrolled out of sight
    // and gets no animation.
    auto* scroll = dynamic_cast<eng::ui::ScrollView*>(
        ui_->getParent() ? ui_->getParent()->getParent() : nullptr);
    if (scroll) {
        const eng::Vec2 bottom = scroll->convertToWorldSpace(eng::Vec2(0, 0));
        if (at.y < bottom.y || at.y > bottom.y + scroll->getContentSize().height) return;
    }
    eng::Sprite* bottle = eng::Sprite::create("publish/ui2015xin/xiaoping1.png");
    bottle->setPosition(at);
    bottle->setScale(0.5f);
    bottle->setOpacity(0);
    scene->addChild(bottle, 100);
    const float sx = static_cast<float>(Util::getBezierX(at.x, kBagAt.x));
    const float sy = static_cast<float>(Util::getBezierY(at.y, kBagAt.y));
    // The flight time follows the distance at 800 units a second, so 400 units take half a second,
    // while the bottle grows from 0.5 to 0.6 beside it.
    const eng::BezierConfig curve{kBagAt, eng::Vec2(at.x + 20 * sx, at.y + 200 * sy),
                                  eng::Vec2(kBagAt.x + 20 * sx, kBagAt.y + 400 * sy)};
    bottle->runAction(eng::Sequence::create(
        {eng::FadeIn::create(0.2f),
         eng::Spawn::create({eng::BezierTo::create(at.distance(kBagAt) / 800, curve),
                             eng::ScaleTo::create(0.3f, 0.6f)}),
         eng::FadeOut::create(0.2f), eng::RemoveSelf::create()}));
    // Several gifts taken together each send a bottle but share one bag. The bag's sequence runs
    // for 3 seconds (0.5 + 0.5 + 1.5 + 0.5) and lowers the counter just before it removes itself,
    // so a later gift can show a new bag.
    if (runBag > 0) return;
    ++runBag;
    eng::Sprite* bag = eng::Sprite::create("publish/UI1204/level_bag_btn.png");
    bag->setScale(0.2f);
    bag->setOpacity(0);
    scene->addChild(bag, 100);
    bag->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5f),
         eng::Spawn::create({eng::FadeIn::create(0.3f), eng::MoveTo::create(0.2f, kBagAt),
                             eng::EaseExponentialOut::create(eng::ScaleTo::create(0.5f, 0.7f))}),
         eng::DelayTime::create(1.5f), eng::FadeOut::create(0.5f),
         eng::CallFunc::create([] { runBag = std::max(0, runBag - 1); }),
         eng::RemoveSelf::create()}));
}
