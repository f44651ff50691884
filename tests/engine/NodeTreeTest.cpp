// Node tree: ownership, ordering, lifecycle, transforms and hit tests.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/render/RecordingRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// Small trees are built by hand and checked for child order, ownership, coordinates and drawing.
// Tests that need a live stage run a scene through the Director and advance it with
// HeadlessRunner::step(). Probe writes its entering, leaving and destruction into a vector owned
// by the test, so that vector must outlive the node. Where a test reads a node after taking it out
// of the tree, a RefPtr keeps it alive.
struct Probe : Node {
    static Probe* create(std::vector<std::string>* log, const std::string& n) {
        auto* p = createNode<Probe>();
        p->log = log;
        p->setName(n);
        return p;
    }
    void onEnter() override {
        Node::onEnter();
        log->push_back("enter " + getName());
    }
    void onExit() override {
        Node::onExit();
        log->push_back("exit " + getName());
    }
    ~Probe() override { log->push_back("free " + getName()); }
    // Set by create(); a Probe made any other way needs it before it enters, leaves or is freed,
    // as all three write through it.
    std::vector<std::string>* log = nullptr;
};
}  // namespace

class NodeTreeTest : public EngineFixture {};

TEST_F(NodeTreeTest, ChildrenSortByZThenArrival) {
    Node* root = Node::create();
    Node *a = Node::create(), *b = Node::create(), *c = Node::create();
    root->addChild(a, 2);
    root->addChild(b, -1);
    root->addChild(c, 2);
    // b has the lowest z and comes first; a and c tie at 2 and keep the order in which they were
    // added.
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{b, a, c}));
    root->reorderChild(a, 2);  // a reordered child goes behind its equals
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{b, c, a}));
}

TEST_F(NodeTreeTest, RemovingFromParentReleasesAndExits) {
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Probe* p = Probe::create(&log, "p");
    scene->addChild(p);
    scene->addChild(Node::create(), 0, 7);
    // After this step the tree is p's one owner, so the removal below frees it at once. Without
    // the step the pool would still hold p, and "free p" would not be in the log yet.
    HeadlessRunner::step();  // drains the autorelease pool; the tree holds both
    p->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"enter p", "exit p", "free p"}));
    EXPECT_NE(scene->getChildByTag(7), nullptr);
}

TEST_F(NodeTreeTest, TransformsAndHitTests) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    Sprite* s = Sprite::create("missing-for-test.png");  // a 70 x 70 placeholder
    s->setPosition(10, 10);
    s->setRotation(90);
    parent->addChild(s);
    // The sprite's centre sits at parent (10,10), world (120,220).
    Vec2 centre = s->convertToWorldSpace({35, 35});
    // The parent doubles (10,10) to (20,20) and then adds (100,200). The quarter turn is about the
    // sprite's centre, so it does not move this point.
    EXPECT_NEAR(centre.x, 120, 1e-3);
    EXPECT_NEAR(centre.y, 220, 1e-3);
    // Half of 70, doubled by the parent, puts the edge 70 world units from the centre: 69 hits and
    // 71 misses.
    EXPECT_TRUE(s->hitTest({120 + 69, 220}));
    EXPECT_FALSE(s->hitTest({120 + 71, 220}));
    EXPECT_TRUE(logged("missing picture missing-for-test.png"));
}

TEST_F(NodeTreeTest, WithoutABackendOnlyDrawHooksAreVisited) {
    struct Counting : Node {
        void draw(Renderer&, const AffineTransform&, uint8_t) override { ++draws; }
        int draws = 0;
    };
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* parent = Node::create();
    Node* other = Node::create();
    RefPtr<Counting> hook = createNode<Counting>();
    RefPtr<Counting> plain = createNode<Counting>();
    hook->setDrawHook(true);
    parent->addChild(hook.get());
    parent->addChild(plain.get());
    scene->addChild(parent);
    scene->addChild(other);
    HeadlessRunner::step();
    EXPECT_EQ(hook->draws, 1);
    EXPECT_EQ(plain->draws, 0);  // nothing would be drawn, so it is left out
    // This drops the tree's reference; the RefPtr keeps the node alive until it is added to its
    // new parent.
    hook->removeFromParent();
    other->addChild(hook.get());  // the hook moves with its node
    HeadlessRunner::step();
    // One more draw, not two: the hook is visited under its new parent and no longer under the old
    // one.
    EXPECT_EQ(hook->draws, 2);
    RecordingRenderer recorder;
    Director::getInstance()->setRenderer(&recorder);
    HeadlessRunner::step();
    // The recorder is a local of this test, so the Director must let go of it before it is
    // destroyed.
    Director::getInstance()->setRenderer(nullptr);
    EXPECT_EQ(plain->draws, 1);  // a backend that draws gets every visible node
}
