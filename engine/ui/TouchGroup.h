// The layer that holds widget trees and hands them the touches that land on them.
#pragma once

#include <map>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/ui/Panel.h"

namespace eng::ui {

// Registers for targeted touches at its touch priority (0 unless set before it enters the
// stage) and claims a touch only when its beginning hits an enabled, visible, touch-enabled
// widget, the top-most one first; any other touch passes on to the delegates below. The
// claimed touch's later phases go to that widget (and to the scroll views around it). A widget
// that is disabled, hidden or made untouchable during the touch gets CANCELED; one taken out
// of the group hears nothing more.
class TouchGroup : public Layer {
public:
    static TouchGroup* create();
    bool init() override;

    // Widgets go onto a full-screen root panel that takes no touches itself.
    void addWidget(Widget* widget) { root_->addChild(widget); }
    void removeWidget(Widget* widget) { root_->removeChild(widget); }
    void clear() { root_->removeAllChildren(); }
    Panel* getRootWidget() const { return root_; }
    Widget* getWidgetByName(const std::string& name) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

private:
    enum class Phase { Moved, Ended, Cancelled };
    // The claiming widget first, then the scroll views around it, innermost first.
    using Chain = std::vector<RefPtr<Widget>>;

    Widget* findTarget(Node* node, const Vec2& world) const;
    Chain chainFor(Widget* target) const;
    // 1: in the group and touchable; 0: in the group but not touchable; -1: left the group.
    int touchState(const Widget* w) const;
    void deliver(int touchId, Phase phase, const Vec2& world);
    void cancelInside(Chain& chain, const Vec2& world);

    Panel* root_ = nullptr;  // a child of the group
    std::map<int, Chain> touches_;
};

}  // namespace eng::ui
