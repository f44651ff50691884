// Bonus banner.
#include "screens/level/HappyTimeLayer.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "screens/level/BoardLink.h"

namespace {
// Grows a word widget and a burst sprite together, holds them, then shrinks both and hands control
// back to the board. init starts the growth and schedules Remove once; the burst's sequence in
// Remove ends in callBackPopFinish, which notifies the board link and closes the dialog. The steps
// find the burst again by its node name, not through a field.
constexpr float kShown = 1.5f;  // seconds the banner stays before it shrinks away
}

const std::vector<std::string>& HappyTimeLayer::widgetNames() {
    static const std::vector<std::string> names = {"Image_1"};
    return names;
}

HappyTimeLayer* HappyTimeLayer::create() {
    return eng::createNode<HappyTimeLayer>();
}

bool HappyTimeLayer::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    eng::ui::Widget* word = find("Image_1");
    auto* burst = eng::Sprite::create("img/eff/happy_time_bg.png");
    burst->setName("happy_time_bg");
    if (word) burst->setPosition(word->getParent()->convertToWorldSpace(word->getPosition()));
    addChild(burst, -1);
    for (eng::Node* n : {static_cast<eng::Node*>(burst), static_cast<eng::Node*>(word)}) {
        if (!n) continue;
        n->setScale(0.2f);
        n->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(0.8f, 1.0f)));
    }
    // The delay counts from init and so includes the 0.8 s growth: full size lasts about 0.7 s,
    // and the banner is gone after about 2.3 s.
    scheduleOnce([this](float dt) { Remove(dt); }, kShown, "Remove");
    return true;
}

void HappyTimeLayer::Remove(float) {
    eng::Node* burst = getChildByName("happy_time_bg");
    eng::ui::Widget* word = find("Image_1");
    if (word) word->runAction(eng::EaseBackIn::create(eng::ScaleTo::create(0.8f, 0.1f)));
    if (!burst) return;
    // The closing callback hangs on the burst, not on the word, so it also runs when the layout
    // lacks the word.
    burst->runAction(
        eng::Sequence::create({eng::EaseBackIn::create(eng::ScaleTo::create(0.8f, 0.1f)),
                               eng::CallFunc::create([this] { callBackPopFinish(); })}));
}

void HappyTimeLayer::callBackPopFinish() {
    if (eng::Node* burst = getChildByName("happy_time_bg")) burst->setVisible(false);
    show("Image_1", false);
    if (BoardLink::get().HappyTimeRemoveCallbak) BoardLink::get().HappyTimeRemoveCallbak();
    closeContainer();
}
