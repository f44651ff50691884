// Code entry of the redeem and invite dialogs.
#include "screens/meta/CodeEntryLayer.h"

#include "app/base/ZhuyanLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"
#include "platform/DeiceInfo.h"
#include "screens/meta/RewardFlight.h"

using namespace eng;

namespace {
// Takes a code through the platform's text field and back. startInput covers the dialog with a
// blocking container, empties the button and asks for the field at a computed position;
// backFromJava later ends the container and writes the text on the button. The button's title is
// the only place where the code is kept, and title reads it from there. The container, found by
// its tag, is also the state that entering reports.
constexpr int kNetworkFlag = 15;
// Tags of the blocking container and of the notice among the dialog's children.
constexpr int kBlockTag = 7001, kNoticeTag = 7002;
constexpr int kNoticeZ = 30;
constexpr int kInputLeftGap = 10;
}  // namespace

bool CodeEntryLayer::initEntry(const LayoutUse& use) {
    if (!initWithLayout(use)) return false;
    // The code stands on a white field.
    if (ui::Button* input = button("Button_input")) input->setTitleColor(Color3B(90, 50, 20));
    DeiceInfo* device = DeiceInfo::GetInstance();
    device->checkClipboard(1);
    device->getAppState(true);
    if (device->appStateFlag(kNetworkFlag) == '0') device->addNotNetLayer();
    return true;
}

void CodeEntryLayer::startInput(int topGap) {
    ui::Button* input = button("Button_input");
    if (!input) return;
    // A second tap while the field is open must not stack another container, because backFromJava
    // ends just the one it finds by the tag.
    if (!getChildByTag(kBlockTag)) {
        ZhuyanLayer* block = ZhuyanLayer::create();
        addChild(block, kNoticeZ, kBlockTag);
    }
    input->setTitleText("");
    const Vec2 centre = reward_flight::worldOf(input);
    const Size size = input->getContentSize();
    const int x = int(centre.x - size.width / 2) + kInputLeftGap;
    const int y = int(centre.y + size.height / 2) + topGap;
    // Both coordinates travel in one int, y in the lower four decimal digits: a button of 300 x 60
    // centred at (320, 400) with topGap 10 gives x = 180, y = 440 and so 1800440. The packing
    // holds only while y stays within 0 to 9999.
    DeiceInfo::GetInstance()->openInput(x * 10000 + y);
}

void CodeEntryLayer::backFromJava(const std::string& text) {
    if (auto* block = dynamic_cast<ZhuyanLayer*>(getChildByTag(kBlockTag))) block->rexit();
    if (ui::Button* input = button("Button_input")) input->setTitleText(text);
}

std::string CodeEntryLayer::title() {
    ui::Button* input = button("Button_input");
    return input ? input->getTitleText() : "";
}

bool CodeEntryLayer::entering() const {
    return getChildByTag(kBlockTag) != nullptr;
}

void CodeEntryLayer::showNotice(const std::string& picture, float grow, float stay) {
    if (getChildByTag(kNoticeTag)) return;
    Sprite* notice = Sprite::create(picture);
    if (!notice) return;
    const Size& win = Director::getInstance()->getWinSize();
    // The window's centre is a world point, while a child's position counts in the dialog's own
    // space.
    notice->setPosition(convertToNodeSpace(Vec2(win.width / 2, win.height / 2)));
    notice->setScale(0.7f);
    addChild(notice, kNoticeZ, kNoticeTag);
    notice->runAction(Sequence::create({EaseElasticOut::create(ScaleTo::create(grow, 1.2f)),
                                        DelayTime::create(stay), RemoveSelf::create()}));
}
