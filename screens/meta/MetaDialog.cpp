// Layout-based layers and dialogs of the meta screens.
#include "screens/meta/MetaDialog.h"

#include <cstdio>

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/LayoutReader.h"

using namespace eng;

namespace {
// Dialogs stand above the screen's own layers.
constexpr int kDialogZ = 2;
}  // namespace

// The touch group is attached before the file is read, so after a failure it is already a child
// while root_ stays null; widget() then finds nothing.
bool MetaDialog::initWithLayout(const LayoutUse& use) {
    BaseLayer::init();
    group_ = ui::TouchGroup::create();
    addChild(group_);
    root_ = ui::LayoutReader::widgetFromJsonFile(use.file);
    if (!root_) return false;
    group_->addWidget(root_);
    return true;
}

ui::Widget* MetaDialog::widget(const std::string& name) {
    ui::Widget* w = root_ ? ui::seekWidgetByName(root_, name) : nullptr;
    // insert().second is true only for a name not yet in the set, so a dialog that looks up its
    // widgets every second does not flood the log.
    if (!w && missing_.insert(name).second) log("widget %s is not in the layout", name.c_str());
    return w;
}

ui::Button* MetaDialog::button(const std::string& name) {
    // Null also for a widget that exists but is no button; that case is not logged.
    return dynamic_cast<ui::Button*>(widget(name));
}

ui::Button* MetaDialog::wire(const std::string& name, std::function<void()> handler, bool sound) {
    ui::Button* b = button(name);
    if (!b) return nullptr;
    // The listener outlives this call, so it holds its own copies of the handler and the sound
    // flag.
    b->addTouchEventListener([handler, sound](ui::Widget*, ui::TouchEventType type) {
        if (type != ui::TouchEventType::ENDED) return;
        if (sound) playButtonSound();
        handler();
    });
    return b;
}

void MetaDialog::openInContainer(float from, float to, float seconds, bool elastic) {
    openInContainer(Director::getInstance()->getRunningScene(), from, to, seconds, elastic);
}

void MetaDialog::openInContainer(Node* parent, float from, float to, float seconds, bool elastic) {
    if (!parent) return;
    ZhuyanLayer* container = ZhuyanLayer::create();
    // This nesting is relied on elsewhere: close() expects the container as the parent, and the
    // parent's parent is the node the dialog was opened on.
    container->addChild(this);
    parent->addChild(container, kDialogZ);
    if (!root_) return;
    root_->setScale(from);
    ActionInterval* grow = ScaleTo::create(seconds, to);
    root_->runAction(elastic ? static_cast<Action*>(EaseElasticOut::create(grow))
                             : EaseExponentialOut::create(grow));
}

Node* MetaDialog::popUp(Node* parent) {
    if (!parent) parent = Director::getInstance()->getRunningScene();
    openInContainer(parent, 0.8f, 1.0f, 1.5f, true);
    return parent;
}

std::string MetaDialog::numbered(const char* format, int index) {
    char name[48];
    // Index 0 gives number 1; a name longer than 47 characters is cut off.
    std::snprintf(name, sizeof name, format, index + 1);
    return name;
}

void MetaDialog::close() {
    // A second tap or a back key before the deferred removal has run must not close the container
    // twice.
    if (closing_) return;
    closing_ = true;
    // The reference keeps the container, or the dialog itself when it has no parent, alive until
    // the deferred call runs.
    RefPtr<Node> keep(getParent() ? getParent() : this);
    Director::getInstance()->getScheduler()->performFunctionInGameThread([keep] {
        if (auto* container = dynamic_cast<ZhuyanLayer*>(keep.get())) {
            container->rexit();
        } else {
            keep->removeFromParent();
        }
    });
}
