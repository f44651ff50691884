// Head stacks of the map.
#include "social/HeadList.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "social/MapHeads.h"
#include "social/SocialText.h"

namespace {
// The picture's name panel slides out and back in this long.
constexpr float kPanelTime = 0.3f;
}  // namespace

// Shows the heads standing on one map level as a tight stack that unfolds into a column when
// touched and folds back when touched again. The static level must be set before create, because
// init reads the side and the level from it; fill then adds the heads and stacks them. A touch on
// a head starts showList or hideList, whose timed actions keep moving_ set until their last step,
// and touches are ignored meanwhile. The closed layout comes from stackedY and stackedShown, so
// opening and closing agree on it.
int HeadList::level = 1;

bool HeadList::init() {
    eng::Node::init();
    // The sign gives the side and the size gives the level: -12 makes a stack for level 12 that
    // opens to the left.
    left_ = level < 0;
    level_ = std::abs(level);
    distance_ = left_ ? 147 : 109;
    group_ = eng::ui::TouchGroup::create();
    addChild(group_);
    return true;
}

void HeadList::fill(const std::vector<FriendData>& onLevel, int32_t self) {
    const FriendData* own = nullptr;
    for (const FriendData& f : onLevel) {
        if (f.userId == self) {
            own = &f;
        } else {
            addHead(f, false);
        }
    }
    // Going last puts the player lowest: at 35 in the closed stack and at 0 in the open column.
    // userIds returns this order too, so a list compared with it must also have the player last.
    if (own) addHead(*own, true);
    setContentSize(eng::Size(150, static_cast<float>(heads_.size()) * kColumn));
    for (size_t i = 0; i < heads_.size(); ++i) {
        heads_[i].ui->setPosition(0, stackedY(i));
        heads_[i].ui->setVisible(stackedShown(i));
    }
}

// Each further head five points lower; the ones that would stand above the top are held there
// hidden, so that only the last few show.
float HeadList::rawY(size_t i) const {
    // Five heads give 55, 50, 45, 40 and 35; with kTop at 40 just the last two show, and the first
    // three wait hidden at 40.
    return static_cast<float>(heads_.size()) * 5 + 30 - static_cast<float>(i) * 5;
}

float HeadList::stackedY(size_t i) const {
    return std::min(rawY(i), kTop);
}

bool HeadList::stackedShown(size_t i) const {
    return rawY(i) <= kTop && !(heads_[i].self && selfHidden_);
}

void HeadList::addHead(const FriendData& f, bool isSelf) {
    eng::ui::Widget* ui = eng::ui::LayoutReader::widgetFromJsonFile(
        left_ ? "publish/head_list_ui1.json" : "publish/head_list_ui.json");
    // A head whose layout fails is left out, so heads_ can be shorter than the list given;
    // positions count heads_, which leaves no gap.
    if (!ui) return;
    group_->addWidget(ui);
    // The name panel waits behind the head and slides out to its side when the stack opens.
    if (eng::ui::Widget* panel = eng::ui::seekWidgetByName(ui, "Image_6")) {
        panel->setVisible(false);
        // showList adds outward() back and hideList takes it off again, so the three must use the
        // same distance.
        panel->setPositionX(panel->getPositionX() - outward());
    }
    if (auto* frame = eng::ui::seekWidgetByName<eng::ui::ImageView>(ui, "Image_4"))
        frame->loadTexture(isSelf ? "img/weizhi_my.png" : "img/weizhi_friend.png");
    SocialText::setLabel(ui, "Label_8", SocialText::nickName(f.nickName));
    SocialText::setLabel(ui, "AtlasLabel_9", std::to_string(f.starTotal));
    Head head;
    head.ui = ui;
    head.userId = f.userId;
    head.self = isSelf;
    head.picture = std::make_unique<HeadPicture>();
    eng::ui::Widget* button = eng::ui::seekWidgetByName(ui, "Button_1");
    if (isSelf) {
        head.picture->setOwn(HeadPicture::showOn(button));
    } else {
        head.picture->setFriend(f.userId, f.headImage, HeadPicture::showOn(button));
    }
    if (button) {
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType t) {
            // The touch is dropped while moving_ is set, since a half-open stack has no settled
            // positions to start from.
            if (t != eng::ui::TouchEventType::ENDED || moving_) return;
            if (open_) {
                hideList();
            } else {
                showList();
            }
        });
    }
    heads_.push_back(std::move(head));
}

void HeadList::showList() {
    if (moving_ || open_) return;
    open_ = moving_ = true;
    float longest = 0;
    for (size_t i = 0; i < heads_.size(); ++i) {
        Head& h = heads_[i];
        if (h.self && selfHidden_) continue;
        // Three heads go to 140, 70 and 0. At 140 points a second the first, rising from 40 to
        // 140, takes about 0.71 seconds.
        const float to = static_cast<float>(heads_.size() - 1 - i) * kColumn;
        const float time = std::abs(to - h.ui->getPositionY()) / kSpeed;
        longest = std::max(longest, time);
        h.ui->setVisible(true);
        h.ui->stopAllActions();
        h.ui->runAction(eng::MoveTo::create(time, eng::Vec2(0, to)));
    }
    // The heads' moves have different lengths, so the stack itself waits for the longest before
    // the name panels slide out. The touch lock ends after that slide, and hideOthers is told
    // last.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(longest), eng::CallFunc::create([this] {
             for (Head& h : heads_) {
                 eng::ui::Widget* panel = eng::ui::seekWidgetByName(h.ui, "Image_6");
                 if (!panel || !h.ui->isVisible()) continue;
                 panel->setVisible(true);
                 panel->runAction(eng::MoveBy::create(kPanelTime, eng::Vec2(outward(), 0)));
             }
         }),
         eng::DelayTime::create(kPanelTime), eng::CallFunc::create([this] {
             moving_ = false;
             MapHeads::hideOthers(this);
         })}));
}

void HeadList::hideList() {
    if (moving_ || !open_) return;
    moving_ = true;
    // Closing runs in the opposite order: the panels slide in first, and each head waits
    // kPanelTime before it drops.
    for (Head& h : heads_) {
        eng::ui::Widget* panel = eng::ui::seekWidgetByName(h.ui, "Image_6");
        if (!panel) continue;
        panel->runAction(eng::Sequence::create(
            {eng::MoveBy::create(kPanelTime, eng::Vec2(-outward(), 0)), eng::Hide::create()}));
    }
    float longest = 0;
    for (size_t i = 0; i < heads_.size(); ++i) {
        Head& h = heads_[i];
        const float to = stackedY(i);
        const float time = std::abs(to - h.ui->getPositionY()) / kSpeed;
        longest = std::max(longest, time);
        // Whether a head stays visible is settled now but applied after its move, so heads that
        // end up hidden are still seen sliding into the stack.
        const bool keep = stackedShown(i);
        h.ui->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kPanelTime), eng::MoveTo::create(time, eng::Vec2(0, to)),
             eng::CallFunc::create([ui = h.ui, keep] { ui->setVisible(keep); })}));
    }
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(kPanelTime + longest), eng::CallFunc::create([this] {
             moving_ = false;
             open_ = false;
         })}));
}

void HeadList::hideSelf(bool hidden) {
    selfHidden_ = hidden;
    for (size_t i = 0; i < heads_.size(); ++i) {
        // In an open column the flag alone decides; in a closed stack the head must also pass the
        // height test in stackedShown.
        if (heads_[i].self) heads_[i].ui->setVisible(open_ ? !hidden : stackedShown(i));
    }
}

bool HeadList::hasSelf() const {
    return std::any_of(heads_.begin(), heads_.end(), [](const Head& h) { return h.self; });
}

void HeadList::setTouchT(bool enabled) {
    for (Head& h : heads_) {
        if (eng::ui::Widget* b = eng::ui::seekWidgetByName(h.ui, "Button_1"))
            b->setTouchEnabled(enabled);
    }
}

int HeadList::getHeadState() {
    for (Head& h : heads_) {
        // Stops at the first picture that starts a download, so one call starts at most one, and
        // the heads after it wait for a later call.
        if (h.picture->getHeadState() == 1) return 1;
    }
    return 0;
}

std::vector<int32_t> HeadList::userIds() const {
    std::vector<int32_t> ids;
    for (const Head& h : heads_) ids.push_back(h.userId);
    return ids;
}
