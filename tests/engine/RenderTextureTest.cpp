// Render texture: its sprite, the target calls around drawn nodes, and saving without a window.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/textures/Texture2D.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

// A RecordingRenderer stands in for a drawing backend and keeps the calls it receives as an
// ordered list, which shows what a render texture passed on and what it ignored. Sprite layout and
// saving are checked without setting a renderer. TearDown takes the recorder off the Director
// before the base fixture shuts down, even if an assertion ended the test early.
class RenderTextureTest : public EngineFixture {
protected:
    void TearDown() override {
        Director::getInstance()->setRenderer(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(RenderTextureTest, SpriteShowsTheWholeTextureCentredOnTheNode) {
    RenderTexture* rt = RenderTexture::create(640, 1136);
    Sprite* s = rt->getSprite();
    EXPECT_EQ(s->getParent(), rt);
    EXPECT_EQ(s->getTexture(), rt->getTexture());
    EXPECT_EQ(s->getContentSize(), Size(640, 1136));
    EXPECT_EQ(s->getPosition(), Vec2(0, 0));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(RenderTextureTest, NodesAreDrawnOnlyBetweenBeginAndEnd) {
    RecordingRenderer rec;
    Director::getInstance()->setRenderer(&rec);
    RenderTexture* rt = RenderTexture::create(64, 64);
    DrawNode* d = DrawNode::create();
    d->drawDot({32, 32}, 8, Color4B(0, 0, 0, 255));
    d->setPosition(5, 0);

    rt->drawNode(d);  // not begun: nothing
    rt->beginWithClear(Color4B(0, 0, 0, 156));
    rt->begin();  // already begun: no second target
    rt->drawNode(d);
    rt->end();
    rt->end();
    // One "target", one "solid" and one "endTarget" show that the early drawNode, the second begin
    // and the second end had no effect.
    EXPECT_EQ(rec.calls(),
              (std::vector<std::string>{"clear", "clear", "target", "solid", "endTarget"}));
    // The node's own position is carried into the texture's drawing.
    EXPECT_EQ(rec.solids()[0].world.tx, 5);
}

TEST_F(RenderTextureTest, SavingWithoutAWindowReportsFailure) {
    RenderTexture* rt = RenderTexture::create(8, 8);
    EXPECT_FALSE(rt->saveToFile("screenshoot.jpg"));
    EXPECT_FALSE(rt->saveToFile("../outside.png"));
}
