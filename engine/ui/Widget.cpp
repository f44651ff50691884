// Widget flags, touch phases and name lookup.
#include "engine/ui/Widget.h"

namespace eng::ui {
namespace {
// Looks widgets up by name and turns touch phases into listener events. A claimed touch arrives as
// handleTouchBegan, then moves, then an end or a cancel; each phase stores its world position and
// sets the highlight before fire runs the listener. hitTestWorld decides the highlight during
// moves and whether a lift counts as ENDED or CANCELED.
Widget* seekIn(Node* node, const std::string& name) {
    for (Node* child : node->getChildren()) {
        auto* w = dynamic_cast<Widget*>(child);
        if (w && w->getName() == name) return w;
        // The search descends through plain nodes too, and an earlier child's whole subtree is
        // searched before the next sibling.
        if (Widget* found = seekIn(child, name)) return found;
    }
    return nullptr;
}

// In the order of seekIn, so that the first widget of a name is kept.
void collect(Node* node, std::unordered_map<std::string, Widget*>& found) {
    for (Node* child : node->getChildren()) {
        if (auto* w = dynamic_cast<Widget*>(child)) found.emplace(w->getName(), w);
        collect(child, found);
    }
}
}  // namespace

Widget* seekWidgetByName(Widget* root, const std::string& name) {
    if (!root) return nullptr;
    return root->getName() == name ? root : seekIn(root, name);
}

std::unordered_map<std::string, Widget*> widgetsByName(Widget* root) {
    std::unordered_map<std::string, Widget*> found;
    if (!root) return found;
    // The root goes in first, so it wins over a descendant of the same name, just as in
    // seekWidgetByName.
    found.emplace(root->getName(), root);
    collect(root, found);
    return found;
}

Widget* Widget::create() {
    return createNode<Widget>();
}

bool Widget::init() {
    setAnchorPoint({0.5f, 0.5f});
    // Fading a dialog fades everything in it.
    setCascadeOpacityEnabled(true);
    return true;
}

void Widget::setSize(const Size& size) {
    sizeFixed_ = true;
    setContentSize(size);
}

bool Widget::hitTestWorld(const Vec2& world) const {
    if (!hitTest(world)) return false;
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* w = dynamic_cast<Widget*>(p);
        // A point in the widget's own box still misses when a clipping ancestor cuts that part
        // off, as with a row scrolled out of view.
        if (w && w->clipsChildren() && !w->hitTest(world)) return false;
    }
    return true;
}

Widget* Widget::getChildByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        auto* w = dynamic_cast<Widget*>(child);
        if (w && w->getName() == name) return w;
    }
    return nullptr;
}

Widget* Widget::getWidgetParent() const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(p)) return w;
    }
    return nullptr;
}

void Widget::visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity) {
    if (enabled_) Node::visit(r, parentWorld, parentOpacity);
}

void Widget::fire(TouchEventType type) {
    if (!listener_) return;
    // The handler may drop the last reference to this widget (a dialog closing itself).
    RefPtr<Widget> keep(this);
    // Runs a copy, because the handler may set another listener on this widget and so destroy the
    // function while it is still executing.
    TouchEventListener listener = listener_;
    listener(this, type);
}

void Widget::handleTouchBegan(const Vec2& world) {
    // The move position starts at the touch point, so it is current even if the finger never
    // moves.
    touchStart_ = touchMove_ = world;
    highlighted_ = true;
    fire(TouchEventType::BEGAN);
}

void Widget::handleTouchMoved(const Vec2& world) {
    touchMove_ = world;
    highlighted_ = hitTestWorld(world);
    fire(TouchEventType::MOVED);
}

void Widget::handleTouchEnded(const Vec2& world) {
    touchEnd_ = world;
    bool inside = hitTestWorld(world);
    highlighted_ = false;
    if (!inside) {
        fire(TouchEventType::CANCELED);
        return;
    }
    // The reference taken in fire is gone when fire returns, so this one keeps the widget alive
    // for onReleasedInside.
    RefPtr<Widget> keep(this);
    fire(TouchEventType::ENDED);
    onReleasedInside();
}

void Widget::handleTouchCancelled(const Vec2& world) {
    touchEnd_ = world;
    highlighted_ = false;
    fire(TouchEventType::CANCELED);
}

}  // namespace eng::ui
