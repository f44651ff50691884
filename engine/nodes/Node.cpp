// Node tree: ownership, ordering, transforms, stage lifecycle, actions and timers.
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
// Keeps a tree of reference-counted nodes and drives its stage life, transforms and drawing. A
// parent holds a reference to each child and keeps the list sorted by z and then by arrival, so
// that visit can draw in list order. Entering the stage resumes a node's timers and actions,
// leaving pauses them, and cleanup removes them. Those live in the director's scheduler and action
// manager under the node's address, while drawHooks_ counts the hooks in each subtree to tell
// whether a visit is needed.
unsigned arrivalCounter_ = 0;

Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}
ActionManager& actions() {
    return *Director::getInstance()->getActionManager();
}
}  // namespace

Node* Node::create() {
    return createNode<Node>();
}

Node::Node() : arrival_(++arrivalCounter_) {}

Node::~Node() {
    // The update callback captures this node's bare pointer, so its timers must be gone before the
    // memory is.
    scheduler().unscheduleAllForTarget(this);
    actions().removeAllActionsFromTarget(this);
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node, so its pointer back is cleared before the
        // reference is given up.
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is ignored, not moved; it must be removed from that parent
    // first.
    if (!child || child->parent_) return;
    child->retain();
    // Each count covers a whole subtree, so the child's count is added to every ancestor up to the
    // root. detachChild subtracts it the same way.
    for (Node* n = this; n; n = n->parent_) n->drawHooks_ += child->drawHooks_;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    // Under a running parent the child catches up on both entry calls at once; otherwise they come
    // when the parent enters.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int zOrder, const std::string& name) {
    if (!child) return;
    child->setName(name);
    addChild(child, zOrder, child->tag_);
}

// The fresh arrival number puts the child behind siblings of equal z: among z values 0, 0, 5
// another 0 lands at index 2. The child must not be in the list already, which is why reorderChild
// erases it first.
void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->arrival_ = ++arrivalCounter_;
    auto pos = std::upper_bound(children_.begin(), children_.end(), child, [](Node* a, Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    children_.insert(pos, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    // Searched from the back: the children removed most are the ones added last.
    auto it = std::find(children_.rbegin(), children_.rend(), child);
    // Turns the reverse position into a forward index: when the last of three children matches,
    // the distance to rend is 3 and the index 2.
    if (it != children_.rend()) detachChild(children_.rend() - it - 1, cleanup);
}

// The exit and cleanup hooks run while the child is still listed and has its parent, so they can
// still reach the tree. The unlinking comes after them.
void Node::detachChild(size_t index, bool cleanup) {
    Node* child = children_[index];
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit hooks may have changed the list; search again only if they did.
    auto it = index < children_.size() && children_[index] == child
                  ? children_.begin() + index
                  : std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;  // the hooks detached (and released) it themselves
    children_.erase(it);
    for (Node* n = this; n; n = n->parent_) n->drawHooks_ -= child->drawHooks_;
    // Must precede release, which may delete the child.
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Moves the child without touching its reference or stage state. Even with an unchanged z it goes
// behind its equals in the list and is drawn after them.
void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    insertChild(child, zOrder);
}

void Node::setZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        zOrder_ = z;
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_) {
        if (c->tag_ == tag) return c;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
    }
    return nullptr;
}

// Searches depth first, so a match deep under an earlier child wins over a direct child further
// on.
Node* Node::findDescendant(const std::string& name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
        if (Node* d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

const AffineTransform& Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // The matrix below turns from the x axis towards the y axis for a positive angle; rotation_
    // counts degrees the other way, hence the sign.
    float rad = -rotation_ * static_cast<float>(M_PI) / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    Vec2 anchor(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
    float x = position_.x, y = position_.y;
    // Here the position names the unscaled node's origin instead of its anchor, yet scaling and
    // rotation still work about the anchor. A node 100 wide with anchor 0.5, scale 2 and x 0 gets
    // 0 + 50 - 100 = -50, so it spans -50 to 150 and its middle stays at 50.
    if (ignoreAnchor_) x += anchor.x, y += anchor.y;
    x += c * -anchor.x * scaleX_ + -s * -anchor.y * scaleY_;
    y += s * -anchor.x * scaleX_ + c * -anchor.y * scaleY_;
    transform_.a = c * scaleX_;
    transform_.b = s * scaleX_;
    transform_.c = -s * scaleY_;
    transform_.d = c * scaleY_;
    transform_.tx = x;
    transform_.ty = y;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
    return t;
}

Rect Node::boundingBox() const {
    // The result is an upright box in the parent's space around all four moved corners: a 100 by
    // 100 node turned by 45 degrees gives about 141 by 141.
    AffineTransform t = nodeToParentTransform();
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                       t.apply({0, contentSize_.height}),
                       t.apply({contentSize_.width, contentSize_.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool Node::hitTest(const Vec2& world) const {
    // A node scaled to 0 covers no point (and has no inverse to map the point with).
    AffineTransform t = nodeToWorldTransform();
    if (!t.isInvertible()) return false;
    Vec2 local = t.inverse().apply(world);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

bool Node::isVisibleOnStage() const {
    if (!running_) return false;
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

void Node::onEnter() {
    running_ = true;
    // Goes by index and reads the size each time, because a hook may change the list and
    // invalidate iterators. The other lifecycle loops do the same.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

Action* Node::runAction(Action* action) {
    // Off stage the action is added paused, and onEnter resumes it. The timer calls below pass the
    // same flag.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actions().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, const_cast<Node*>(this));
}
size_t Node::getNumberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(SchedulerFunc fn, float interval, const std::string& key) {
    scheduler().schedule(std::move(fn), this, interval, !running_, key);
}

void Node::schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(std::move(fn), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(SchedulerFunc fn, float delay, const std::string& key) {
    scheduler().scheduleOnce(std::move(fn), this, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}
void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAllForTarget(this);
}
bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

void Node::setDrawHook(bool on) {
    if (on == drawHook_) return;
    drawHook_ = on;
    // The test above lets only real changes through, so a node adds at most 1 of its own to the
    // counts.
    for (Node* n = this; n; n = n->parent_) n->drawHooks_ += on ? 1 : -1;
}

// A hook anywhere in the subtree calls for a visit even if the renderer takes no commands. An
// invisible node is skipped with everything below it, hooks included.
bool Node::needsVisit(const Renderer& r) const {
    return visible_ && (drawHooks_ > 0 || r.drawsCommands());
}

void Node::visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity) {
    if (!needsVisit(r)) return;
    AffineTransform world = nodeToParentTransform().concat(parentWorld);
    // Opacities multiply on a scale of 255: 128 under a parent's 128 gives 16384 / 255, cut to 64.
    uint8_t shown = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    // Without cascading the children start again from 255, so the fading of this node and its
    // ancestors stops here.
    uint8_t forChildren = cascadeOpacity_ ? shown : 255;
    RefPtr<Node> keep(this);  // a draw hook may remove this node
    // Children are sorted by z: those below 0 come first, then the node, then the rest. The
    // size is read again each time, since a draw hook may change the list.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        children_[i]->visit(r, world, forChildren);
    }
    draw(r, world, shown);
    for (; i < children_.size(); ++i) children_[i]->visit(r, world, forChildren);
}

}  // namespace eng
