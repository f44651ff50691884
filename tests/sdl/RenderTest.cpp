// The window renderer's pixels for a tiny scene: sprites with their placement, clips of every
// kind, labels and render textures, drawn by SDL's software renderer one pixel per point.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <functional>
#include <memory>

#include "engine/base/Director.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "tests/sdl/SdlFixture.h"

using namespace eng;

namespace {
// Builds small scenes, draws one frame through a real window renderer and compares single pixels
// with colours worked out by hand. A test fills the scene first and then asks at() for pixels: the
// first call runs a frame and reads it back, later calls look into that same picture. Nodes
// changed after the first call therefore show only once drawn is cleared, as the table-driven
// tests do for each case. The colour functions paint the PNG files that the sprites load.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

Color4B opaque(uint8_t r, uint8_t g, uint8_t b) {
    return Color4B(r, g, b, 255);
}

uint32_t red(int, int) {
    return kRed;
}
uint32_t white(int, int) {
    return 0xFFFFFFFF;
}
uint32_t cyan(int, int) {
    return kBlue | kGreen;
}
uint32_t redThenGreen(int x, int) {
    return x < 5 ? kRed : kGreen;
}
// Red fills only the top left quarter of a 10 x 10 picture, so a quarter turn in either direction
// gives a different result.
uint32_t redCorner(int x, int y) {
    return x < 5 && y < 5 ? kRed : kGreen;
}
uint32_t redAboveGreen(int, int y) {
    return y < 10 ? kRed : kGreen;
}

// (x, y) is the lower left corner, since design points count upwards; the four corners go round in
// order.
DrawNode* rectangle(float x, float y, float w, float h) {
    DrawNode* d = DrawNode::create();
    d->drawPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, opaque(255, 255, 255), 0, {});
    return d;
}
}  // namespace

class RenderTest : public SdlFixture {
protected:
    // The base class goes first because it chooses SDL's drivers, which must be settled before the
    // window opens. A failed assertion here leaves before the renderer is touched, and the test
    // body is not run.
    void SetUp() override {
        SdlFixture::SetUp();
        window = std::make_unique<SdlWindow>(kSide, kSide, "render test");
        ASSERT_TRUE(window->isOpen());
        Director::getInstance()->setRenderer(&window->renderer());
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    // The window goes last: the base class first takes its renderer away from the Director, which
    // would otherwise hold a pointer to a destroyed one.
    void TearDown() override {
        Director::getInstance()->reset();
        SdlFixture::TearDown();
        window.reset();
    }
    // Writes the picture and loads it at once. The caller must add the sprite to the scene; (x, y)
    // is its centre.
    Sprite* sprite(const std::string& name, int w, int h, uint32_t (*argb)(int, int), float x,
                   float y) {
        Sprite* s = Sprite::create(writePicture(name, w, h, argb));
        s->setPosition(x, y);
        return s;
    }
    // Pixel at design point (x, y) after drawing one frame.
    Rgba at(float x, float y) {
        if (!drawn) {
            HeadlessRunner::step();
            window->renderer().readFrame(pixels, width, height);
            drawn = true;
        }
        // Design points count from the bottom, rows from the top: (15, 85) is row 15, index 15 *
        // 100 + 15 = 1515. So y must be above 0, as 0 would give row 100, one past the last.
        return Rgba(pixels[size_t(kSide - y) * size_t(width) + size_t(x)]);
    }

    std::unique_ptr<SdlWindow> window;
    Scene* scene = nullptr;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    bool drawn = false;
};

TEST_F(RenderTest, SpritesShowWithTheirPlacement) {
    scene->addChild(sprite("red.png", 10, 10, red, 15, 85));
    Sprite* flipped = sprite("halves.png", 10, 10, redThenGreen, 40, 85);
    // The sprite covers x 35 to 45. Mirrored, green fills 35 to 40, so 37 reads green and 43 red.
    flipped->setFlipX(true);
    scene->addChild(flipped);
    Sprite* turned = sprite("corner.png", 10, 10, redCorner, 70, 85);
    turned->setRotation(90);  // clockwise: the red top-left corner goes to the top right
    scene->addChild(turned);
    Sprite* faint = sprite("faint.png", 10, 10, red, 15, 60);
    faint->setOpacity(128);
    scene->addChild(faint);
    Sprite* tinted = sprite("white.png", 10, 10, white, 40, 60);
    tinted->setColor(Color3B(0, 0, 255));
    scene->addChild(tinted);
    Sprite* missing = Sprite::create("img/not-drawn-yet.png");
    missing->setPosition(80, 20);
    missing->setScale(0.3f);  // a 70 x 70 placeholder, 21 points wide here
    scene->addChild(missing);

    EXPECT_EQ(at(15, 85).r, 255);
    EXPECT_EQ(at(37, 85).g, 255) << "flipped: the green half is on the left";
    EXPECT_EQ(at(43, 85).r, 255);
    // The sprite covers (65, 80) to (75, 90), and after the turn the red quarter begins at x 70
    // and y 85. (72, 88) lies in it, (67, 88) to its left.
    EXPECT_EQ(at(72, 88).r, 255) << "turned by the rotation";
    EXPECT_EQ(at(67, 88).g, 255);
    // Red at opacity 128 over black gives about 128; the margin of 2 allows for rounding in the
    // blend.
    EXPECT_NEAR(at(15, 60).r, 128, 2);
    EXPECT_EQ(at(40, 60).b, 255);
    EXPECT_EQ(at(40, 60).r, 0);
    EXPECT_GT(at(80, 20).r + at(80, 20).g + at(80, 20).b, 200) << "the placeholder is drawn";
    EXPECT_TRUE(logged("missing picture img/not-drawn-yet.png"));
}

namespace {
// A frame stored turned a quarter clockwise in its texture, as picture atlases pack them.
struct TurnedFrame : Node {
    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override {
        QuadCommand q;
        q.texture = texture;
        // The rect keeps the upright size, 20 x 10, although with rotated set the frame takes up
        // 10 x 20 pixels of the texture.
        q.rect = Rect(0, 0, 20, 10);
        q.rotated = true;
        q.size = Size(20, 10);
        q.world = world;
        r.drawQuad(q);
    }
    // A bare pointer that must be set before the first frame is drawn.
    Texture2D* texture = nullptr;
};
}  // namespace

TEST_F(RenderTest, TurnedFramesAreShownUpright) {
    // The frame is 20 x 10, red on the left and green on the right; turned it is 10 x 20,
    // red on top.
    Sprite* holder = sprite("atlas.png", 10, 20, redAboveGreen, -50, -50);
    // Centred at (-50, -50), the holder lies wholly outside the window; it is there to supply the
    // texture and cannot cover the pixels tested.
    scene->addChild(holder);
    auto* frame = createNode<TurnedFrame>();
    frame->texture = holder->getTexture();
    frame->setPosition(40, 40);
    scene->addChild(frame);
    // The quad starts at the node's position and spans x 40 to 60, y 40 to 50, so the colours meet
    // at x 50.
    EXPECT_EQ(at(44, 45).r, 255);
    EXPECT_EQ(at(55, 45).g, 255);
}

TEST_F(RenderTest, ClippedChildrenShowOnlyInsideTheStencil) {
    struct Case {
        const char* name;
        std::function<Node*()> stencil;
        bool inverted;
        // "Inside" means where the child shows. For the inverted case that is outside the shape:
        // (55, 35) is beyond the rectangle's right edge at 50.
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {"one rectangle", [] { return rectangle(20, 20, 30, 30); }, false, {35, 35}, {55, 35}},
        {"overlapping rectangles",
         [] {
             // The squares cover 20 to 40 and 30 to 50 both ways. (45, 25) is in neither but
             // within their common bounds, so clipping to the bounds alone would fail here.
             Node* n = Node::create();
             n->addChild(rectangle(20, 20, 20, 20));
             n->addChild(rectangle(30, 30, 20, 20));
             return n;
         },
         false,
         {45, 45},
         {45, 25}},
        {"a dot",
         [] {
             DrawNode* d = DrawNode::create();
             // (34, 34) is about 22.6 points from the centre, outside the radius of 20, yet inside
             // the square around the dot.
             d->drawDot({50, 50}, 20, opaque(255, 255, 255));
             return d;
         },
         false,
         {50, 50},
         {34, 34}},
        {"an inverted rectangle",
         [] { return rectangle(20, 20, 30, 30); },
         true,
         {55, 35},
         {35, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes at() draw this case's scene instead of answering from the previous picture.
        drawn = false;
        scene->removeAllChildren();
        scene->addChild(LayerColor::create(opaque(0, 0, 80), kSide, kSide));
        ClippingNode* clip = ClippingNode::create(c.stencil());
        clip->setInverted(c.inverted);
        // The sprite covers 20 to 80 both ways, which takes in each tested point, so a point
        // without cyan was hidden by the clip.
        clip->addChild(sprite("cyan.png", 60, 60, cyan, 50, 50));
        scene->addChild(clip);
        EXPECT_EQ(at(c.inside.x, c.inside.y).g, 255);
        EXPECT_EQ(at(c.inside.x, c.inside.y).b, 255);
        EXPECT_EQ(at(c.outside.x, c.outside.y).g, 0);
        EXPECT_EQ(at(c.outside.x, c.outside.y).b, 80) << "what lies below stays";
    }
}

TEST_F(RenderTest, NestedClipsShowOnlyWhereBothLetThrough) {
    struct Case {
        const char* name;
        std::function<Node*()> inner;
        Vec2 shown, hidden;  // the other points tried are hidden by the outer stencil
    };
    const Case cases[] = {
        {"a rectangle in two", [] { return rectangle(20, 20, 60, 30); }, {70, 45}, {30, 55}},
        {"a dot in two",
         [] {
             DrawNode* d = DrawNode::create();
             d->drawDot({50, 45}, 25, opaque(255, 255, 255));
             return d;
         },
         {70, 45},
         {15, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawn = false;
        scene->removeAllChildren();
        scene->addChild(LayerColor::create(opaque(0, 0, 80), kSide, kSide));
        Node* sides = Node::create();
        // The outer stencil is two separate bars, x 10 to 40 and 60 to 90, both y 40 to 60. (50,
        // 45) falls in the gap although both inner shapes cover it, and (30, 65) is above the
        // bars.
        sides->addChild(rectangle(10, 40, 30, 20));
        sides->addChild(rectangle(60, 40, 30, 20));
        ClippingNode* outer = ClippingNode::create(sides);
        ClippingNode* inner = ClippingNode::create(c.inner());
        inner->addChild(sprite("cyan.png", 100, 100, cyan, 50, 50));
        outer->addChild(inner);
        scene->addChild(outer);
        EXPECT_EQ(at(30, 45).g, 255);
        EXPECT_EQ(at(c.shown.x, c.shown.y).g, 255);
        for (Vec2 p : {c.hidden, Vec2(50, 45), Vec2(30, 65)}) {
            EXPECT_EQ(at(p.x, p.y).g, 0) << p.x << "," << p.y;
            EXPECT_EQ(at(p.x, p.y).b, 80);
        }
    }
}

TEST_F(RenderTest, LabelsDrawTheirTextInTheirColour) {
    Label* l = Label::create("HH", "", 24);
    l->setColor(Color3B(255, 255, 0));
    l->setPosition(50, 50);
    scene->addChild(l);
    const Size& box = l->getContentSize();
    EXPECT_GT(box.width, 20);  // measured with the font, not the estimate of 0.6 em a letter
    int lit = 0;
    for (float x = 50 - box.width / 2; x < 50 + box.width / 2; ++x) {
        for (float y = 50 - box.height / 2; y < 50 + box.height / 2; ++y) {
            Rgba p = at(x, y);
            // Only strongly lit pixels are judged; the blended edges of the letters are darker and
            // would blur the colour check.
            if (p.r > 200) {
                ++lit;
                EXPECT_GT(p.g, 200);
                EXPECT_LT(p.b, 60);
            }
        }
    }
    // Without this count a label that drew nothing would pass, as the loop would have no pixel to
    // judge.
    EXPECT_GT(lit, 40);
    EXPECT_EQ(at(50 + box.width / 2 + 3, 50).r, 0) << "nothing beyond the box";
}

TEST_F(RenderTest, RenderTextureCutsHolesAndSavesItsPixels) {
    scene->addChild(LayerColor::create(opaque(255, 255, 255), kSide, kSide));
    RenderTexture* rt = RenderTexture::create(40, 40);
    rt->setPosition(50, 50);
    scene->addChild(rt);
    DrawNode* dark = DrawNode::create();
    dark->drawPolygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, Color4B(0, 0, 0, 156), 0, {});
    DrawNode* hole = DrawNode::create();
    hole->drawPolygon({{10, 10}, {20, 10}, {20, 20}, {10, 20}}, Color4B(0, 0, 0, 0), 0, {});
    // Replacing writes the transparent colour over the dark one, alpha included. Ordinary blending
    // of alpha 0 would leave the dark layer as it was, so the hole must also be drawn second.
    hole->setBlendFunc(BlendFunc::replace());
    rt->begin();
    rt->drawNode(dark);
    rt->drawNode(hole);
    rt->end();

    // The texture is centred at (50, 50) and starts at (30, 30), so (45, 45) is its point (15,
    // 15), in the hole, and (60, 60) is (30, 30), in the dark part.
    EXPECT_EQ(at(45, 45).r, 255) << "the hole shows what is below";
    EXPECT_NEAR(at(60, 60).r, 255 - 156, 2);
    ASSERT_TRUE(rt->saveToFile("overlay.png"));
    SDL_Surface* saved = IMG_Load((dataDir() + "overlay.png").c_str());
    ASSERT_NE(saved, nullptr);
    // The loader may return another pixel layout, so the picture is converted before its pixels
    // are read as ARGB words.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
    auto pixel = [&](int x, int y) {
        // The pitch is in bytes, hence the division by the 4 bytes of a pixel.
        return Rgba(static_cast<uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]);
    };
    EXPECT_EQ(argb->w, 40);
    EXPECT_EQ(pixel(15, 25).a, 0);  // (15, 15) from the bottom
    EXPECT_EQ(pixel(30, 5).a, 156);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(saved);
}
