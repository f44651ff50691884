// Level dialog base: layout, lookups, buttons and opening.
#include "screens/level/LevelDialog.h"

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TouchGroup.h"

// Loads a dialog's layout, gives access to its widgets by name, and opens and closes the dialog
// inside a ZhuyanLayer. This method has to run first, because it sets the root_ that find
// searches; the setters and onTouchEnd go through find and do nothing for a missing widget. A
// layout that fails to load still returns true here, and false comes only from BaseLayer::init.
// openIn makes the container, and closeContainer later finds it again through the dialog's parent.
bool LevelDialog::initWithLayout(const char* file) {
    if (!BaseLayer::init()) return false;
    layoutFile_ = file;
    root_ = eng::ui::LayoutReader::widgetFromJsonFile(file);
    if (!root_) {
        eng::log("dialog %s not loaded", file);
        return true;
    }
    auto* group = eng::ui::TouchGroup::create();
    group->addWidget(root_);
    addChild(group);
    return true;
}

eng::ui::Widget* LevelDialog::find(const std::string& name) {
    eng::ui::Widget* w = root_ ? eng::ui::seekWidgetByName(root_, name) : nullptr;
    // insert reports true only the first time a name enters the set, so each dialog object logs a
    // missing name once. Without root_ every lookup ends here.
    if (!w && missing_.insert(name).second) eng::log("dialog widget %s not found", name.c_str());
    return w;
}

void LevelDialog::show(const std::string& name, bool on) {
    if (auto* w = find(name)) w->setVisible(on);
}

void LevelDialog::setText(const std::string& name, const std::string& text) {
    eng::ui::Widget* w = find(name);
    // A cast of a null w is null again, so a missing widget passes both tests without effect, as
    // does a widget of another type.
    if (auto* atlas = dynamic_cast<eng::ui::LabelAtlas*>(w)) atlas->setStringValue(text);
    if (auto* label = dynamic_cast<eng::ui::Label*>(w)) label->setText(text);
}

void LevelDialog::setPicture(const std::string& name, const std::string& file) {
    if (auto* image = find<eng::ui::ImageView>(name)) image->loadTexture(file);
}

void LevelDialog::setEnabled(const std::string& name, bool on) {
    if (auto* w = find(name)) w->setEnabled(on);
}

void LevelDialog::onTouchEnd(const std::string& name, std::function<void()> handler, bool silent) {
    eng::ui::Widget* w = find(name);
    if (!w) return;
    w->addTouchEventListener(
        [handler = std::move(handler), silent](eng::ui::Widget*, eng::ui::TouchEventType type) {
            if (type != eng::ui::TouchEventType::ENDED) return;
            if (!silent) playButtonSound();
            handler();
        });
}

ZhuyanLayer* LevelDialog::openIn(eng::Node* parent, float fromScale, float seconds, bool elastic,
                                 int z) {
    ZhuyanLayer* box = ZhuyanLayer::create();
    box->addChild(this);
    if (parent) parent->addChild(box, z);
    // Only root_ is scaled, so nodes added directly to the dialog keep their own size while it
    // grows.
    if (root_) {
        root_->setScale(fromScale);
        auto* grow = eng::ScaleTo::create(seconds, 1.0f);
        root_->runAction(elastic
                             ? static_cast<eng::ActionInterval*>(eng::EaseElasticOut::create(grow))
                             : eng::EaseExponentialOut::create(grow));
    }
    return box;
}

ZhuyanLayer* LevelDialog::container() const {
    return dynamic_cast<ZhuyanLayer*>(getParent());
}

void LevelDialog::closeContainer() {
    eng::Node* target = container() ? static_cast<eng::Node*>(container()) : this;
    // The task holds a counted reference, so the node stays alive until the task has run, even if
    // something else removes it first.
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(
        [keep = eng::RefPtr<eng::Node>(target)] {
            if (auto* box = dynamic_cast<ZhuyanLayer*>(keep.get())) {
                // A box that has already left the tree by the time the task runs is not asked to
                // exit again.
                if (box->getParent()) box->rexit();
            } else {
                keep->removeFromParent();
            }
        });
}
