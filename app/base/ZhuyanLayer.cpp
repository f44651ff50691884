// Modal container: counting, back key and hiding of siblings.
#include "app/base/ZhuyanLayer.h"

#include <algorithm>

#include "app/base/BaseLayer.h"
#include "engine/base/Director.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"

using namespace eng;

int ZhuyanLayer::addLayer = 0;

namespace {
// Siblings are moved this far to the left while a level hides them.
constexpr float kHideShift = 1000;
}  // namespace

bool ZhuyanLayer::init() {
    initWithColor(Color4B(0, 0, 0, 100), 0, 0);
    setContentSize(Director::getInstance()->getWinSize());
    // Registered at once, before the dialog that goes inside: at equal priority the dialog,
    // registered later, is served first and the container swallows the rest.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    setKeypadEnabled(true);
    depth_ = ++addLayer;
    return true;
}

void ZhuyanLayer::releaseTouches() {
    if (touchesReleased_) return;
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    touchesReleased_ = true;
}

void ZhuyanLayer::setCanTouch() {
    releaseTouches();
}

void ZhuyanLayer::subLayer() {
    if (countedOut_) return;
    countedOut_ = true;
    addLayer = std::max(0, addLayer - 1);
    releaseTouches();
}

void ZhuyanLayer::onExit() {
    setKeypadEnabled(false);
    subLayer();
    LayerColor::onExit();
    releaseTouches();
}

void ZhuyanLayer::hideAll() {
    if (!getParent()) return;
    for (Node* sibling : getParent()->getChildren()) {
        sibling->setPositionX(sibling->getPositionX() - kHideShift);
        sibling->setVisible(false);
    }
    setPositionX(getPositionX() + kHideShift);
    setVisible(true);
}

void ZhuyanLayer::restoreSiblings() {
    if (!getParent()) return;
    for (Node* sibling : getParent()->getChildren()) {
        if (sibling->getPositionX() < -100)
            sibling->setPositionX(sibling->getPositionX() + kHideShift);
        sibling->setVisible(true);
    }
}

namespace {
uint64_t backTakenIn_ = 0;  // the key dispatch in which a container last took the back key
}  // namespace

bool ZhuyanLayer::backTakenInThisDispatch() {
    return backTakenIn_ != 0 && backTakenIn_ == KeyDispatcher::dispatchSerial();
}

void ZhuyanLayer::keyBackClicked() {
    if (addLayer != depth_) return;
    backTakenIn_ = KeyDispatcher::dispatchSerial();
    if (!backAllowed_) return;
    RefPtr<ZhuyanLayer> keep(this);
    while (!getChildren().empty()) {
        RefPtr<Node> child = getChildren().front();  // backClick may close the dialog itself
        auto* dialog = dynamic_cast<BaseLayer*>(child.get());
        if (dialog && dialog->backClick()) return;  // consumed: the container stays
        if (child->getParent() == this) child->removeFromParent();
    }
    restoreSiblings();
    removeFromParent();
}

void ZhuyanLayer::rexit() {
    RefPtr<ZhuyanLayer> keep(this);
    removeAllChildren();
    restoreSiblings();
    removeFromParent();
}
