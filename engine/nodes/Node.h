// The node tree: every visible thing is a node; a parent owns (retains) its children.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"

namespace eng {

class Action;
class Renderer;
class Touch;
class Event;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node();
    virtual bool init() { return true; }
    ~Node() override;

    // Tree. Children are kept sorted by z-order, then by the order they were added.
    virtual void addChild(Node* child) { addChild(child, child->zOrder_, child->tag_); }
    virtual void addChild(Node* child, int zOrder) { addChild(child, zOrder, child->tag_); }
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Detaches this node from its parent, which releases it (and frees it unless held elsewhere).
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth-first search of the whole subtree.
    Node* findDescendant(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int z);

    // Geometry, in the parent's coordinate space (y grows upwards).
    virtual void setPosition(const Vec2& p) {
        position_ = p;
        transformDirty_ = true;
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& a) {
        anchorPoint_ = a;
        transformDirty_ = true;
    }
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    virtual void setContentSize(const Size& s) {
        contentSize_ = s;
        transformDirty_ = true;
    }
    const Size& getContentSize() const { return contentSize_; }
    // Layers and scenes put their origin, not their anchor, at their position.
    void ignoreAnchorPointForPosition(bool ignore) {
        ignoreAnchor_ = ignore;
        transformDirty_ = true;
    }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        scaleX_ = sx, scaleY_ = sy;
        transformDirty_ = true;
    }
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float deg) {
        rotation_ = deg;
        transformDirty_ = true;
    }
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    // Children multiply their opacity by their parent's when the parent cascades it.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }

    // Transforms and hit tests.
    // Computed again only after the position, anchor, size, scale or rotation changed.
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const {
        return nodeToWorldTransform().apply(local);
    }
    Rect boundingBox() const;  // in the parent's space
    // True when the world point falls inside the node's content box.
    bool hitTest(const Vec2& world) const;
    // True when this node and every ancestor are visible and it is on stage.
    bool isVisibleOnStage() const;

    // Stage lifecycle. A node off stage has its actions and timers paused.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and timer of the node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Scheduling; callbacks are keyed so they can be replaced and removed by name.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void schedule(SchedulerFunc fn, float interval, const std::string& key);
    void schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(SchedulerFunc fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    bool isScheduled(const std::string& key) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing: visit walks visible nodes (children below z 0, the node, the rest) and calls
    // draw on each. A node that also uses draw as its per-frame hook says so with setDrawHook:
    // without a drawing backend (headless), only such nodes and their ancestors are visited.
    virtual void visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity);
    virtual void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {}
    void setDrawHook(bool on);
    // False when this frame's visit can leave the subtree out.
    bool needsVisit(const Renderer& r) const;

    // Touch delegate hooks, used when the node registers with the touch dispatcher.
    virtual bool onTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) {}
    // Key delegate hooks, used when the node registers with the key dispatcher.
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

protected:
    std::vector<Node*> children_;
    Node* parent_ = nullptr;

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(size_t index, bool cleanup);

    Vec2 position_, anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    Color3B color_;
    uint8_t opacity_ = 255;
    bool visible_ = true, ignoreAnchor_ = false, running_ = false, cascadeOpacity_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;
    int tag_ = kInvalidTag, zOrder_ = 0;
    unsigned arrival_ = 0;
    std::string name_;
    bool drawHook_ = false;
    int drawHooks_ = 0;  // nodes with a draw hook in this subtree, this one included
};

// Makes T through its init() the way every create() of the engine and game does.
template <class T, class... Args>
T* createNode(Args&&... args) {
    T* n = new T();
    if (!n->init(std::forward<Args>(args)...)) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

}  // namespace eng
