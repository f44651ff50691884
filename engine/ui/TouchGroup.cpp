// Touch routing from the dispatcher to the widgets of a touch group.
#include "engine/ui/TouchGroup.h"

#include "engine/input/Touch.h"

namespace eng::ui {

// Finds the widget under a new touch and records, by touch ID, a chain of it and its intercepting
// ancestors, innermost first. Later phases go to that chain wherever the finger is, and a widget
// that drops out is nulled in it. Handlers can change the tree or the records, so the code works
// on a copy of the chain, checks each widget before calling it and looks the record up again
// before writing back.
TouchGroup* TouchGroup::create() {
    return createNode<TouchGroup>();
}

bool TouchGroup::init() {
    Layer::init();
    root_ = Panel::create();
    root_->setContentSize(getContentSize());
    addChild(root_);
    setTouchEnabled(true);
    return true;
}

Widget* TouchGroup::getWidgetByName(const std::string& name) const {
    return seekWidgetByName(root_, name);
}

Widget* TouchGroup::findTarget(Node* node, const Vec2& world) const {
    // A hidden node or a disabled widget shuts out its whole subtree.
    if (!node->isVisible()) return nullptr;
    auto* w = dynamic_cast<Widget*>(node);
    if (w && !w->isEnabled()) return nullptr;
    // Nothing outside a clipping widget can be touched through it.
    if (w && w->clipsChildren() && !w->hitTest(world)) return nullptr;
    // Top-most first: later children lie above earlier ones, and a node lies above its
    // children of negative z (children are sorted by z, so those come first).
    const std::vector<Node*>& kids = node->getChildren();
    size_t i = kids.size();
    // The index carries over to the second loop. With children of z -1, 0 and 2, this loop tries 2
    // and 0, then the node itself is tested, then the child at -1.
    for (; i > 0 && kids[i - 1]->getZOrder() >= 0; --i) {
        if (Widget* t = findTarget(kids[i - 1], world)) return t;
    }
    if (w && w->isTouchEnabled() && w->hitTest(world)) return w;
    for (; i > 0; --i) {
        if (Widget* t = findTarget(kids[i - 1], world)) return t;
    }
    return nullptr;
}

TouchGroup::Chain TouchGroup::chainFor(Widget* target) const {
    Chain chain{target};
    for (Node* p = target->getParent(); p && p != this; p = p->getParent()) {
        auto* w = dynamic_cast<Widget*>(p);
        // A scroll view above the target is added here, so it can follow a touch that began on its
        // child.
        if (w && w->interceptsChildTouches() && w->isTouchEnabled()) chain.emplace_back(w);
    }
    return chain;
}

// Returns 1 if the widget can be touched, 0 if it is in the group but it or an ancestor is hidden
// or disabled or its touch is off, and -1 if it is no longer under this group.
int TouchGroup::touchState(const Widget* w) const {
    bool touchable = w->isTouchEnabled();
    for (const Node* n = w; n; n = n->getParent()) {
        if (n == this) return touchable && isVisibleOnStage() ? 1 : 0;
        auto* widget = dynamic_cast<const Widget*>(n);
        if (!n->isVisible() || (widget && !widget->isEnabled())) touchable = false;
    }
    return -1;
}

bool TouchGroup::onTouchBegan(Touch* touch, Event*) {
    if (!isVisibleOnStage()) return false;
    Vec2 at = touch->getLocation();
    Widget* target = findTarget(this, at);
    if (!target) return false;
    Chain chain = chainFor(target);
    // Stored before the handlers run, so a record missing afterwards shows that the group was
    // cleared meanwhile and must not be filled again.
    touches_[touch->getID()] = chain;
    // A handler may change the tree; each widget is checked before it hears the touch.
    for (auto& w : chain) {
        if (touchState(w.get()) > 0) {
            w->handleTouchBegan(at);
        } else {
            // A widget that did not hear the beginning hears no later phase.
            w = nullptr;
        }
    }
    auto it = touches_.find(touch->getID());
    if (it != touches_.end()) it->second = chain;
    return true;
}

void TouchGroup::onTouchMoved(Touch* touch, Event*) {
    deliver(touch->getID(), Phase::Moved, touch->getLocation());
}

void TouchGroup::onTouchEnded(Touch* touch, Event*) {
    deliver(touch->getID(), Phase::Ended, touch->getLocation());
}

void TouchGroup::onTouchCancelled(Touch* touch, Event*) {
    deliver(touch->getID(), Phase::Cancelled, touch->getLocation());
}

void TouchGroup::deliver(int touchId, Phase phase, const Vec2& world) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return;
    Chain chain = it->second;  // handlers may change the group and its records
    for (auto& w : chain) {
        if (!w) continue;
        int state = touchState(w.get());
        if (state > 0 && phase == Phase::Moved) {
            w->handleTouchMoved(world);
            continue;
        }
        if (state > 0 && phase == Phase::Ended) {
            w->handleTouchEnded(world);
        } else if (state >= 0) {
            // Reached by a real cancel, and by a move or end whose widget has become untouchable.
            // A widget that left the group is dropped without a call.
            w->handleTouchCancelled(world);
        }
        w = nullptr;
    }
    // Runs after the whole chain has heard the move, since an ancestor may start to capture in
    // that very move.
    if (phase == Phase::Moved) cancelInside(chain, world);
    it = touches_.find(touchId);
    if (it == touches_.end()) return;
    if (phase == Phase::Moved) {
        it->second = chain;
    } else {
        touches_.erase(it);
    }
}

void TouchGroup::cancelInside(Chain& chain, const Vec2& world) {
    size_t capturing = 0;
    // Finds the innermost capturing widget. For a button in a dragging list inside another scroll
    // view it stops at 1: the button is cancelled, while the list and the outer view go on hearing
    // the touch.
    while (capturing < chain.size() && !(chain[capturing] && chain[capturing]->capturesTouch())) {
        ++capturing;
    }
    if (capturing == chain.size()) return;
    for (size_t i = 0; i < capturing; ++i) {
        if (!chain[i]) continue;
        chain[i]->handleTouchCancelled(world);
        chain[i] = nullptr;
    }
}

void TouchGroup::onExit() {
    // Touches in progress are forgotten without a cancel call; their later phases find no record
    // and are ignored.
    touches_.clear();
    Layer::onExit();
}

}  // namespace eng::ui
