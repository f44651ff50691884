// Ask-friends dialog.
#include "screens/meta/AskForPowerLayer.h"

#include "app/base/GameGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "net/Util.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "platform/HeadFile.h"
#include "screens/level/StandInLayer.h"
#include "screens/meta/HeadPicture.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

// Fills up to nine slots with friends who can be asked for power now, and sends a request to those
// still selected. flushFriendList is the centre: it rebuilds the slots when the dialog opens and
// again after sending, and a timer then loads the head pictures step by step. shown_ ties a slot
// to an index in the friend list, while the selection lives only in the visibility of the slot's
// mark. A kept-time preference decides whether sending also earns a bottle.
constexpr float kDesignWidth = 640;
constexpr int kPicturesZ = 10;

TUserDefault* prefsStore() {
    return TUserDefault::GetInstance();
}

}  // namespace

const LayoutUse& AskForPowerLayer::layoutUse() {
    // Built once on first use; the four names of a slot are generated from its number, so the list
    // follows kSlots.
    static const LayoutUse use = [] {
        LayoutUse u{"publish/ask_power_ui.json",
                    {"Button_close", "Button_askpower", "Button_yaoqiing", "Image_first_req1",
                     "Image_first_req2", "Image_nofriend"}};
        for (int slot = 0; slot < kSlots; ++slot) {
            for (const char* format :
                 {"Button_friend%d", "Image_head%d", "Image_select%d", "Label_nickname%d"})
                u.names.push_back(numbered(format, slot));
        }
        return u;
    }();
    return use;
}

std::string AskForPowerLayer::headPicture(int userId, const std::string& url) {
    // takeCached may still come back empty after hasPicture says yes, and then the stock picture
    // is used as well.
    const std::string kept = HeadFile::hasPicture(url) ? HeadFile::takeCached(url) : "";
    return kept.empty() ? HeadPicture::stockPicture(userId) : kept;
}

AskForPowerLayer* AskForPowerLayer::open(eng::Node* parent) {
    AskForPowerLayer* dialog = create();
    if (dialog) dialog->popUp(parent);
    return dialog;
}

bool AskForPowerLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_close", [this] { CloseFunc(); });
    wire("Button_askpower", [this] { sendAskFunc(); });
    wire("Button_yaoqiing", [this] { AskAddFriendFunc(); });
    for (int slot = 0; slot < kSlots; ++slot) {
        // The slot is captured by value, so each button keeps its own number after the loop ends.
        if (eng::ui::Button* b =
                wire(numbered("Button_friend%d", slot), [this, slot] { selectFriendFunc(slot); }))
            b->setTag(slot);
    }
    flushFriendList();
    // One step a second through heads_, which flushFriendList has to fill first; it reuses the
    // same array later, so the timer needs no restart.
    schedule([this](float) { HeadPicture::stepInOrder(heads_, [](HeadPicture& h) { return &h; }); },
             1.0f, "loadHeadImage");
    return true;
}

// Rebuilds the whole view from the stored friend list. Everything is emptied and hidden first, so
// a slot that had a friend before and has none now cannot keep its old picture, index or
// selection.
void AskForPowerLayer::flushFriendList() {
    for (int slot = 0; slot < kSlots; ++slot) {
        shown_[slot] = -1;
        heads_[slot] = HeadPicture();
        showSlot(slot, false);
    }
    for (const char* name : {"Button_askpower", "Image_first_req1", "Image_first_req2",
                             "Image_nofriend", "Button_yaoqiing"}) {
        if (eng::ui::Widget* w = widget(name)) w->setVisible(false);
    }
    const std::vector<FriendData> friends = GameDao::GetInstance()->friends();
    const int self = prefsStore()->getIntegerForKey(prefs::kAccountId);
    const int64_t now = GlobalSchedule::getCurrentTime();
    int filled = 0;
    for (size_t i = 0; i < friends.size() && filled < kSlots; ++i) {
        const FriendData& f = friends[i];
        // The player's own entry and friends who cannot be asked at this time take no slot.
        if (f.userId == self || !f.canAskPower(now)) continue;
        // Slots fill without gaps while i runs over the whole list. If friends 0 and 2 are skipped
        // out of four, slot 0 holds index 1 and slot 1 holds index 3.
        int slot = filled++;
        shown_[slot] = static_cast<int>(i);
        showSlot(slot, true);
        if (auto* name = dynamic_cast<eng::ui::Label*>(widget(numbered("Label_nickname%d", slot))))
            name->setText(Util::DeCodeNickName(f.nickName));
        if (eng::ui::Widget* head = widget(numbered("Image_head%d", slot)))
            heads_[slot].setFriend(f.userId, f.headImage, HeadPicture::showOn(head));
    }
    // With nobody to ask, the dialog offers the add-friend button in place of the send button,
    // which stays hidden.
    if (filled == 0) {
        for (const char* name : {"Image_nofriend", "Button_yaoqiing"}) {
            if (eng::ui::Widget* w = widget(name)) w->setVisible(true);
        }
        if (eng::ui::Button* find = button("Button_yaoqiing")) find->setEnabled(true);
        return;
    }
    if (eng::ui::Button* send = button("Button_askpower")) {
        send->setVisible(true);
        send->setEnabled(true);
    }
    // True while the bottle for asking can still be earned; sendAskFunc tests the same key before
    // it pays out.
    bool bonus = prefsStore()->getTimeForKey(prefs::kAskPowerTime);
    for (const char* name : {"Image_first_req1", "Image_first_req2"}) {
        if (eng::ui::Widget* w = widget(name)) w->setVisible(bonus);
    }
}

bool AskForPowerLayer::isSelected(int slot) {
    eng::ui::Widget* mark = widget(numbered("Image_select%d", slot));
    // The mark on screen is the only record of the selection, so a slot whose mark is missing from
    // the layout counts as not selected.
    return mark && mark->isVisible();
}

void AskForPowerLayer::selectFriendFunc(int slot) {
    // An empty slot holds -1 and must not become selected, or its mark would appear with no friend
    // behind it.
    if (slot < 0 || slot >= kSlots || shown_[slot] < 0) return;
    setSelected(slot, !isSelected(slot));
}

void AskForPowerLayer::showSlot(int slot, bool shown) {
    if (eng::ui::Button* b = button(numbered("Button_friend%d", slot))) {
        b->setVisible(shown);
        b->setEnabled(shown);
    }
    setSelected(slot, shown);
}

void AskForPowerLayer::setSelected(int slot, bool selected) {
    // The mark and the button texture change together here, so other code should go through this
    // method and not touch the mark directly.
    if (eng::ui::Widget* mark = widget(numbered("Image_select%d", slot)))
        mark->setVisible(selected);
    if (eng::ui::Button* b = button(numbered("Button_friend%d", slot)))
        b->loadTextureNormal(selected ? kSelected : kNormal);
}

void AskForPowerLayer::sendAskFunc() {
    // Sends a request for each selected slot, pays the bonus when it is due, then rebuilds the
    // slots. The friend list is fetched again, and shown_ holds positions in it, so the mapping
    // relies on the order being the same as at the last flush.
    std::vector<FriendData> friends = GameDao::GetInstance()->friends();
    GameDao* dao = GameDao::GetInstance();
    DeiceInfo* device = DeiceInfo::GetInstance();
    const int self = prefsStore()->getIntegerForKey(prefs::kAccountId);
    const int64_t now = GlobalSchedule::getCurrentTime();
    for (int slot = 0; slot < kSlots; ++slot) {
        int index = shown_[slot];
        // The index is checked against the fresh list, which may be shorter than the one the slots
        // were filled from.
        if (index < 0 || index >= static_cast<int>(friends.size()) || !isSelected(slot)) continue;
        FriendData& f = friends[index];
        // The asking time is set on the local copy and stored by updateFriendTime, before the
        // flush below reads the friends again.
        f.getTime = static_cast<int32_t>(now);
        dao->updateFriendTime(f);
        dao->insertMsg(self, f.userId, kPowerRequest, 0, 0, device->getHeadImageUrl(), f.headImage,
                       device->getNickName(), f.nickName);
    }
    // The bottle is added first and the time is stamped after it; the hint pictures go at once.
    if (prefsStore()->getTimeForKey(prefs::kAskPowerTime)) {
        prefsStore()->setIntegerForKey(prefs::kPowerBottle5,
                                       prefsStore()->getIntegerForKey(prefs::kPowerBottle5) + 1);
        prefsStore()->setTimeForKey(prefs::kAskPowerTime);
        for (const char* name : {"Image_first_req1", "Image_first_req2"}) {
            if (eng::ui::Widget* w = widget(name)) w->setVisible(false);
        }
        runPower();
    }
    // The flush below enables the button again only if it finds another friend to ask.
    if (eng::ui::Button* send = button("Button_askpower")) send->setEnabled(false);
    runSendSuc();
    flushFriendList();
}

void AskForPowerLayer::runSendSuc() {
    eng::Sprite* done = eng::Sprite::create("img/success.png");
    if (!done) return;
    eng::Size size = eng::Director::getInstance()->getWinSize();
    done->setPosition(size.width / 2, size.height / 2);
    done->setOpacity(0);
    done->setScale(0.7f);
    addChild(done, kPicturesZ);
    // One second of waiting, 1.5 seconds for the fade and the longer scaling side by side, and one
    // second of rest: the picture removes itself after 3.5 seconds.
    done->runAction(eng::Sequence::create(
        {eng::DelayTime::create(1.0f),
         eng::Spawn::create({eng::FadeIn::create(0.3f),
                             eng::EaseElasticOut::create(eng::ScaleTo::create(1.5f, 1.0f))}),
         eng::DelayTime::create(1.0f), eng::RemoveSelf::create()}));
}

void AskForPowerLayer::runPower() {
    eng::Size size = eng::Director::getInstance()->getWinSize();
    eng::Sprite* bottle = eng::Sprite::create("publish/ui2015xin/xiaoping.png");
    eng::Sprite* bag = eng::Sprite::create("publish/UI1204/level_bag_btn.png");
    // The two pictures only make sense together, so neither is shown when one fails to load.
    if (!bottle || !bag) return;
    const eng::Vec2 bagAt(50, 50);
    bottle->setPosition(size.width / 2, size.height / 2);
    addChild(bottle, kPicturesZ);
    // The bottle starts in the middle of the screen and curves by way of the upper part down to
    // the bag.
    bottle->runAction(eng::Sequence::create(
        {eng::BezierTo::create(1.0f, {bagAt, eng::Vec2(size.width / 2, size.height * 0.8f),
                                      eng::Vec2(bagAt.x, size.height / 2)}),
         eng::RemoveSelf::create()}));
    bag->setPosition(bagAt);
    bag->setScale(0);
    addChild(bag, kPicturesZ);
    // The bag grows for 0.6 seconds and stays for one more. The bottle lands after 1.0 second, so
    // the bag is still there for about 0.6 seconds afterwards.
    bag->runAction(
        eng::Sequence::create({eng::EaseElasticOut::create(eng::ScaleTo::create(0.6f, 1.0f)),
                               eng::DelayTime::create(1.0f), eng::RemoveSelf::create()}));
}

std::function<void(eng::Node*)> AskForPowerLayer::openAddFriend_;

// Below the limit of 50 friends this opens the add-friend dialog; from 50 on it shows the
// full-list text instead.
void AskForPowerLayer::AskAddFriendFunc() {
    if (GameDao::GetInstance()->friends().size() < static_cast<size_t>(kMaxFriends)) {
        // The direct parent is the container of this dialog, so its parent is the node the dialog
        // was opened on, and the new dialog goes there rather than inside this one.
        eng::Node* on = getParent() ? getParent()->getParent() : nullptr;
        if (openAddFriend_) {
            openAddFriend_(on);
        } else {
            StandInLayer::open(on, "addfriend", "AddFriendLayer from the ask-friends dialog");
        }
        return;
    }
    showFriendFull(this, text_);
}

// One text at a time: a newer one replaces the one still shown.
void AskForPowerLayer::showFriendFull(eng::Node* on, eng::ui::Widget*& shown) {
    auto found = g_string.find("friendfull");
    if (shown) shown->removeFromParent();
    // The key itself serves as the text when the dictionary has no entry.
    auto* label =
        eng::ui::Label::create(found != g_string.end() ? found->second : "friendfull", "arial", 26);
    label->setTextAreaSize(eng::Size(256, 100));
    label->setPosition(eng::Vec2(kDesignWidth / 2, 80));
    on->addChild(label, kPicturesZ);
    shown = label;
    // The callback writes through the caller's own pointer three seconds later, so that variable
    // has to live as long as the label. Clearing it before the label removes itself keeps a later
    // call from removing a label that is gone.
    eng::ui::Widget** slot = &shown;
    label->runAction(eng::Sequence::create({eng::DelayTime::create(3.0f),
                                            eng::CallFunc::create([slot] { *slot = nullptr; }),
                                            eng::RemoveSelf::create()}));
}

void AskForPowerLayer::CloseFunc() {
    close();
}

bool AskForPowerLayer::backClick() {
    close();
    return true;
}
