// The base of every UI widget: a node with a name, enabled and touch flags, and touch events.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/nodes/Node.h"

namespace eng::ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

class Widget;
using TouchEventListener = std::function<void(Widget* sender, TouchEventType type)>;

class Widget : public Node {
public:
    static Widget* create();
    bool init() override;

    // A disabled widget and its subtree are neither drawn nor touchable.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Only touch-enabled widgets take touches; the rest let them fall through.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Not bright: buttons show their disabled picture.
    void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    // True while a touch is down on the widget and still inside it.
    bool isHighlighted() const { return highlighted_; }

    // Fixes the widget's size; picture widgets without a fixed size take their picture's.
    void setSize(const Size& size);
    bool isSizeFixed() const { return sizeFixed_; }

    // BEGAN and MOVED as they come, then ENDED when the touch lifts inside the widget, or
    // CANCELED when it lifts outside or the touch is taken away (a scroll view began dragging).
    void addTouchEventListener(TouchEventListener listener) { listener_ = std::move(listener); }
    // World positions of the current or last touch.
    const Vec2& getTouchStartPos() const { return touchStart_; }
    const Vec2& getTouchMovePos() const { return touchMove_; }
    const Vec2& getTouchEndPos() const { return touchEnd_; }

    // True when the world point is inside the content box and every clipping ancestor.
    bool hitTestWorld(const Vec2& world) const;
    // True when this widget clips its children to its box.
    virtual bool clipsChildren() const { return false; }

    // The first child widget of this name (a scroll view looks in its inner container).
    virtual Widget* getChildByName(const std::string& name) const;
    Widget* getWidgetParent() const;
    // The layout file a tree was loaded from, kept on its root ("" elsewhere).
    void setLayoutFile(const std::string& file) { layoutFile_ = file; }
    const std::string& getLayoutFile() const { return layoutFile_; }

    void visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity) override;

protected:
    friend class TouchGroup;

    // Touch phases, called by the touch group for the widget that claimed the touch and for
    // its scroll-view ancestors.
    virtual void handleTouchBegan(const Vec2& world);
    virtual void handleTouchMoved(const Vec2& world);
    virtual void handleTouchEnded(const Vec2& world);
    virtual void handleTouchCancelled(const Vec2& world);
    // A scroll view hears the touches of its children so that it can take them over.
    virtual bool interceptsChildTouches() const { return false; }
    // True once the widget has taken over the touch from the widgets inside it.
    virtual bool capturesTouch() const { return false; }
    // Called after ENDED, when a touch lifted inside the widget.
    virtual void onReleasedInside() {}

    void fire(TouchEventType type);

private:
    bool enabled_ = true, touchEnabled_ = false, bright_ = true, highlighted_ = false;
    bool sizeFixed_ = false;
    TouchEventListener listener_;
    std::string layoutFile_;
    Vec2 touchStart_, touchMove_, touchEnd_;
};

// The widget of that name in the tree under `root` (root included), depth first, or null.
Widget* seekWidgetByName(Widget* root, const std::string& name);
// The same, null also when the widget is of another kind.
template <class T>
T* seekWidgetByName(Widget* root, const std::string& name) {
    return dynamic_cast<T*>(seekWidgetByName(root, name));
}
// Every name in the tree under `root` with the widget seekWidgetByName finds for it, read in
// one walk: for a layout whose many widgets are all looked up.
std::unordered_map<std::string, Widget*> widgetsByName(Widget* root);

}  // namespace eng::ui
