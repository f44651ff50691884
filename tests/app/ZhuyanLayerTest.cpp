// Modal container: depths, the back key on the top-most container, hiding and restoring.
#include <gtest/gtest.h>

#include "app/base/BaseLayer.h"
#include "app/base/ZhuyanLayer.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// Exercises the modal container inside a running scene and reads the outcome from its parent, its
// children and the static count ZhuyanLayer::addLayer. Dialog is the content: its backClick answer
// decides whether the back key may remove it, and asked records how often it was called. The
// fixture's open adds a container to the scene, with or without a dialog, and HeadlessRunner
// supplies the key presses and taps.
struct Dialog : BaseLayer {
    static Dialog* create(bool consumes) {
        auto* d = createNode<Dialog>();
        d->consumes = consumes;
        return d;
    }
    bool backClick() override {
        ++asked;
        return consumes;
    }
    bool consumes = false;
    int asked = 0;
};
}  // namespace

class ZhuyanLayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The count is static and outlives a test; without this reset the depths 1 and 2 expected
        // below would start from whatever the previous test left.
        ZhuyanLayer::addLayer = 0;
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    ZhuyanLayer* open(Node* dialog = nullptr) {
        ZhuyanLayer* z = ZhuyanLayer::create();
        if (dialog) z->addChild(dialog);
        scene->addChild(z);
        return z;
    }
    // Reads the node itself, so a caller must keep it alive if the step before may have removed
    // it.
    bool onStage(Node* n) const { return n->getParent() == scene; }
    Scene* scene = nullptr;
};

TEST_F(ZhuyanLayerTest, BackClosesOnlyTheTopMostContainer) {
    ZhuyanLayer* first = open(Dialog::create(false));
    ZhuyanLayer* second = open(Dialog::create(false));
    EXPECT_EQ(first->getDepth(), 1);
    EXPECT_EQ(second->getDepth(), 2);
    // The second back key takes this container off the scene; the reference keeps it alive so that
    // its parent can still be read.
    RefPtr<ZhuyanLayer> keepFirst = first;
    HeadlessRunner::back();
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);
    EXPECT_TRUE(onStage(first));
    HeadlessRunner::back();
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    EXPECT_FALSE(onStage(keepFirst.get()));
}

TEST_F(ZhuyanLayerTest, AConsumingDialogKeepsItsContainer) {
    Dialog* plain = Dialog::create(false);
    Dialog* consuming = Dialog::create(true);
    ZhuyanLayer* z = ZhuyanLayer::create();
    z->addChild(plain);
    z->addChild(consuming);
    scene->addChild(z);
    HeadlessRunner::back();
    EXPECT_TRUE(onStage(z));
    // The dialog before the consuming one has already been removed.
    EXPECT_EQ(z->getChildren(), std::vector<Node*>{consuming});
    EXPECT_EQ(consuming->asked, 1);
}

TEST_F(ZhuyanLayerTest, BackDisabledAndCountingOutOnce) {
    ZhuyanLayer* z = open(Dialog::create(false));
    z->setCanNBack();
    HeadlessRunner::back();
    EXPECT_TRUE(onStage(z));
    // Opening raised the count from 0 to 1; two calls in a row must bring it to 0, not to -1.
    z->subLayer();
    z->subLayer();
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    z->removeFromParent();  // leaving the stage does not count out a second time
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
}

TEST_F(ZhuyanLayerTest, SwallowsTouchesUntilReleased) {
    struct Below : Layer {
        // The comma expression counts the touch and then returns true to claim it.
        bool onTouchBegan(Touch*, Event*) override { return ++touched, true; }
        int touched = 0;
    };
    Below* below = createNode<Below>();
    scene->addChild(below);
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(below, 0, true);
    ZhuyanLayer* z = open();
    HeadlessRunner::tap({100, 100});
    EXPECT_EQ(below->touched, 0);
    z->setCanTouch();
    // Same point as before, so the release is the one thing that can let the tap through.
    HeadlessRunner::tap({100, 100});
    EXPECT_EQ(below->touched, 1);
}

TEST_F(ZhuyanLayerTest, HideAllAndRestoreOnClose) {
    Node* map = Node::create();
    map->setPosition(50, 0);
    Node* hiddenBefore = Node::create();
    hiddenBefore->setVisible(false);
    scene->addChild(map);
    scene->addChild(hiddenBefore);
    ZhuyanLayer* z = open(Dialog::create(false));
    z->hideAll();
    // Hiding also shifts a node 1000 to the left: 50 becomes -950. The container is exempt and
    // stays at 0.
    EXPECT_FLOAT_EQ(map->getPositionX(), -950);
    EXPECT_FALSE(map->isVisible());
    EXPECT_TRUE(z->isVisible());
    EXPECT_FLOAT_EQ(z->getPositionX(), 0);
    z->rexit();
    EXPECT_FLOAT_EQ(map->getPositionX(), 50);
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(hiddenBefore->isVisible());  // every child of the scene is shown again
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
}
