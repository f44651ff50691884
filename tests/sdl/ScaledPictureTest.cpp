// Pictures in a window of another scale than one pixel a point: SDL's software renderer draws
// them from copies at their shown size and without blending where they are opaque. What shows
// must be what the picture shows, at the window's current scale, and never stale pixels.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/textures/Texture2D.h"
#include "tests/sdl/SdlFixture.h"

using namespace eng;

namespace {
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00;
constexpr int kPixels = 50;  // the window's side: half a pixel a point

uint32_t halves(int x, int) {
    return x < 10 ? kRed : kGreen;
}
uint32_t redThenClear(int x, int) {
    return x < 10 ? kRed : 0;
}
}  // namespace

class ScaledPictureTest : public SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        window = std::make_unique<SdlWindow>(kPixels, kPixels, "scaled picture test");
        ASSERT_TRUE(window->isOpen());
        Director::getInstance()->setRenderer(&window->renderer());
        scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255), kSide, kSide));
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        Director::getInstance()->reset();
        SdlFixture::TearDown();
        window.reset();
    }
    // A 20 x 20 picture, shown 10 x 10 pixels at pixels (20, 20) to (30, 30).
    Sprite* show(const std::string& name, uint32_t (*argb)(int, int)) {
        Sprite* s = Sprite::create(writePicture(name, 20, 20, argb));
        s->setPosition(50, 50);
        scene->addChild(s);
        return s;
    }
    // The pixel at (x, y) from the top left of the next frame.
    Rgba pixel(int x, int y) {
        HeadlessRunner::step();
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        window->renderer().readFrame(pixels, w, h);
        return Rgba(pixels.at(size_t(y) * size_t(w) + size_t(x)));
    }

    std::unique_ptr<SdlWindow> window;
    Scene* scene = nullptr;
};

TEST_F(ScaledPictureTest, ShowsWhatThePictureShows) {
    struct Case {
        const char* name;
        uint32_t (*argb)(int, int);
        uint8_t opacity;
        float rotation;
        Rgba left, right;  // at pixels (22, 25) and (28, 25)
    };
    const Case cases[] = {
        {"opaque", halves, 255, 0, Rgba(kRed), Rgba(kGreen)},
        {"with a clear half", redThenClear, 255, 0, Rgba(kRed), Rgba(0xFF0000FF)},
        {"opaque, shown half opaque", halves, 128, 0, Rgba(0xFF80007F), Rgba(0xFF00807F)},
        {"turned half round", halves, 255, 180, Rgba(kGreen), Rgba(kRed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = show(std::string(c.name) + ".png", c.argb);
        s->setOpacity(c.opacity);
        s->setRotation(c.rotation);
        for (auto [x, expected] : {std::pair{22, c.left}, std::pair{28, c.right}}) {
            Rgba p = pixel(x, 25);
            EXPECT_NEAR(p.r, expected.r, 2) << x;
            EXPECT_NEAR(p.g, expected.g, 2) << x;
            EXPECT_NEAR(p.b, expected.b, 2) << x;
        }
        EXPECT_EQ(pixel(31, 25).b, 255) << "nothing beyond the picture";
        s->removeFromParent();
    }
}

TEST_F(ScaledPictureTest, FollowsTheWindowsScale) {
    Sprite* s = show("halves.png", halves);
    EXPECT_EQ(pixel(29, 25).g, 255);
    EXPECT_EQ(pixel(31, 25).b, 255);
    // 80 points across 50 pixels: the picture is 12 pixels wide, from pixel 18 to 29.
    Director::getInstance()->setDesignResolutionSize(80, 80, ResolutionPolicy::ExactFit);
    s->setPosition(40, 40);
    EXPECT_EQ(pixel(19, 25).r, 255);
    EXPECT_EQ(pixel(28, 25).g, 255);
    EXPECT_EQ(pixel(31, 25).b, 255);
}

TEST_F(ScaledPictureTest, NeverShowsStalePixels) {
    // A render texture's pixels change between frames.
    RenderTexture* rt = RenderTexture::create(20, 20);
    rt->setPosition(50, 50);
    scene->addChild(rt);
    rt->clear(Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixel(25, 25).r, 255);
    rt->clear(Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixel(25, 25).g, 255) << "the render texture's new pixels";
    rt->removeFromParent();

    // A picture file drawn again under its name after the textures were let go.
    Sprite* first = show("picture.png", halves);
    EXPECT_EQ(pixel(22, 25).r, 255);
    first->removeFromParent();
    TextureCache::getInstance()->removeAllTextures();
    show("picture.png", [](int, int) { return kGreen; });
    EXPECT_EQ(pixel(22, 25).g, 255) << "the new picture's pixels";
}
