// Clipping node: the stencil's stage lifecycle and the order of what it hands the renderer.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/render/RecordingRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

class ClippingNodeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        Director::getInstance()->setRenderer(nullptr);
        EngineFixture::TearDown();
    }
    Scene* scene = nullptr;
};

TEST_F(ClippingNodeTest, StencilFollowsTheClippingNodeOnAndOffStage) {
    RefPtr<Node> stencil = Node::create();  // kept to look at once it has been replaced
    int fired = 0;
    stencil->schedule([&](float) { ++fired; }, 0, "tick");
    ClippingNode* clip = ClippingNode::create(stencil.get());
    EXPECT_EQ(stencil->getParent(), nullptr);
    EXPECT_TRUE(clip->getChildren().empty());

    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    HeadlessRunner::frames(3);
    EXPECT_EQ(fired, 3);

    RefPtr<Node> next = Node::create();
    clip->setStencil(next.get());  // the old stencil leaves the stage, the new one enters
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(next->isRunning());
    HeadlessRunner::frames(2);
    EXPECT_EQ(fired, 3);

    clip->removeFromParent();
    EXPECT_FALSE(next->isRunning());
}

TEST_F(ClippingNodeTest, ChildrenAreDrawnBetweenTheStencilAndThePop) {
    RecordingRenderer rec;
    Director::getInstance()->setRenderer(&rec);
    DrawNode* shape = DrawNode::create();
    shape->drawPolygon({{0, 0}, {10, 0}, {10, 10}}, Color4B(255, 255, 255, 255), 0, {});
    ClippingNode* clip = ClippingNode::create(shape);
    clip->setPosition(100, 50);
    DrawNode* child = DrawNode::create();
    child->drawDot({0, 0}, 4, Color4B(255, 0, 0, 255));
    clip->addChild(child);
    scene->addChild(clip);

    HeadlessRunner::step();
    EXPECT_EQ(rec.calls(), (std::vector<std::string>{"frame", "stencil", "solid", "endStencil",
                                                     "solid", "popClip", "endFrame"}));
    // The stencil sits in the clipping node's space.
    EXPECT_EQ(rec.solids()[0].world.tx, 100);
    EXPECT_EQ(rec.solids()[0].world.ty, 50);

    rec.reset();
    clip->setStencil(nullptr);  // without a stencil nothing is clipped
    HeadlessRunner::step();
    EXPECT_EQ(rec.calls(), (std::vector<std::string>{"frame", "solid", "endFrame"}));
}
