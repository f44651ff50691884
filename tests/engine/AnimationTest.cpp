// Frame animations: cutting sheets, the animation cache, and Animate showing each frame on time.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/textures/Animation.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

// Cuts sheets out of pictures written on the spot and plays the resulting animations on sprites in
// a running scene. SetUp starts that scene, since actions advance only as HeadlessRunner steps the
// Director. Timing is counted in steps of 1/60 s and compared with the sprite's texture rect,
// whose origin tells which frame is showing. The animation cache is shared by the whole process,
// so TearDown empties it before the engine itself goes down.
class AnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        AnimationCache::getInstance()->removeAllAnimations();
        EngineFixture::TearDown();
    }
    // A PNG of that size as far as its header tells; pixels are not read by the engine core.
    std::string writePicture(const std::string& name, unsigned w, unsigned h) {
        std::string path = dataDir() + name;
        std::ofstream out(path, std::ios::binary);
        const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        out.write(reinterpret_cast<const char*>(head), sizeof head);
        // Width and height go out most significant byte first, as PNG stores them: 400 is 0x190
        // and becomes 00 00 01 90.
        for (unsigned v : {w, h}) {
            for (int shift = 24; shift >= 0; shift -= 8) out.put(char((v >> shift) & 0xff));
        }
        // The length is given because the bytes contain zeros, at which writing a plain C string
        // would stop.
        out.write("\x08\x06\0\0\0\0\0\0\0", 9);
        return path;
    }
    static std::vector<Vec2> origins(Animation* a) {
        std::vector<Vec2> out;
        for (auto& f : a->getFrames()) out.push_back(f->getRect().origin);
        return out;
    }

    Scene* scene = nullptr;
};

// With 4 columns, frame 5 falls in column 5 % 4 = 1 and row 5 / 4 = 1, hence the origin (100,
// 100). The duration is 8 frames x 0.12 s.
TEST_F(AnimationTest, SheetsAreCutLeftToRightThenTopToBottom) {
    Animation* loading = Animation::createFromSheet(writePicture("loading.png", 400, 200),
                                                    Size(100, 100), 8, 4, 0.12f);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(
        origins(loading),
        (std::vector<Vec2>{
            {0, 0}, {100, 0}, {200, 0}, {300, 0}, {0, 100}, {100, 100}, {200, 100}, {300, 100}}));
    EXPECT_EQ(loading->getFrames()[5]->getRect().size, Size(100, 100));
    EXPECT_FLOAT_EQ(loading->getDuration(), 0.96f);

    // A single column makes every frame start a new row, 24 further down, and 3 x 24 fills the
    // height of 72 exactly, so nothing is logged.
    Animation* text = Animation::createFromSheet(writePicture("loading_text.png", 160, 72),
                                                 Size(160, 24), 3, 1, 0.2f);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(origins(text), (std::vector<Vec2>{{0, 0}, {0, 24}, {0, 48}}));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(AnimationTest, BadSheetsAreLogged) {
    std::string small = writePicture("small.png", 300, 100);
    // No frames, or no columns to lay them out in, gives no animation at all.
    EXPECT_EQ(Animation::createFromSheet(small, Size(100, 100), 0, 4, 0.1f), nullptr);
    EXPECT_EQ(Animation::createFromSheet(small, Size(100, 100), 4, 0, 0.1f), nullptr);
    EXPECT_TRUE(logged("bad layout"));
    // Six frames in 4 columns need 2 rows, so 400x200, while the picture is 300x100. A sheet that
    // is too small only earns a log line and still gets all its frames.
    Animation* a = Animation::createFromSheet(small, Size(100, 100), 6, 4, 0.1f);
    ASSERT_NE(a, nullptr);  // still usable while the art is being fixed
    EXPECT_EQ(a->getFrames().size(), 6u);
    EXPECT_TRUE(logged("smaller than its frames need (400x200)"));
}

TEST_F(AnimationTest, CacheKeepsAnimationsByName) {
    auto* cache = AnimationCache::getInstance();
    Animation* a = Animation::createFromSheet("img/loading.png", Size(100, 100), 8, 4, 0.12f);
    cache->addAnimation(a, "loading_eff");
    HeadlessRunner::step();  // drains the autorelease pool: only the cache holds it
    EXPECT_EQ(cache->animationByName("loading_eff"), a);
    // Reading the frames after the pool was drained shows that the cache holds its own reference.
    EXPECT_EQ(cache->animationByName("loading_eff")->getFrames().size(), 8u);
    EXPECT_EQ(cache->animationByName("other"), nullptr);
    cache->removeAnimationByName("loading_eff");
    EXPECT_EQ(cache->animationByName("loading_eff"), nullptr);
}

TEST_F(AnimationTest, AnimateShowsEachFrameAtItsTime) {
    struct Case {
        const char* name;
        unsigned loops;
        bool restore;
    };
    const Case cases[] = {{"once", 1, false}, {"twice, then the original frame", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Eight frames of 7.2 steps each, so changes mostly fall between steps. The 1e-6 below
        // keeps a frame due exactly on a step, such as frame 5 at step 36, from being rounded down
        // to the one before.
        Animation* a = Animation::createFromSheet(writePicture("sheet.png", 400, 200),
                                                  Size(100, 100), 8, 4, 0.12f);
        RefPtr<Animation> keep(a);  // outlives the Animate for the checks at the end
        a->setLoops(c.loops);
        a->setRestoreOriginalFrame(c.restore);
        // The sprite starts with a texture name other than the sheet's, so the last check can tell
        // a restored frame from the sheet's first one, which also starts at (0, 0).
        Sprite* s = Sprite::create("missing-for-test.png");
        scene->addChild(s);
        s->runAction(Animate::create(a));
        int steps = 0;
        // The bound of 600 steps ends the loop even if the action never finishes.
        while (s->getNumberOfRunningActions() > 0 && steps < 600) {
            HeadlessRunner::step();
            ++steps;
            // Frame k is due from k x 0.12 s on; the last one stays until the end.
            int due = std::min(int(steps / 60.0 / 0.12 + 1e-6), int(8 * c.loops) - 1) % 8;
            // On the step that ends the action the original frame may already be back, so the
            // frame due is no longer compared.
            if (s->getNumberOfRunningActions() == 0) break;
            ASSERT_EQ(s->getTextureRect().origin, a->getFrames()[due]->getRect().origin)
                << "step " << steps;
        }
        // 0.96 s a loop: 57.6 steps, so a loop ends on its 58th step.
        EXPECT_EQ(steps, c.loops == 1 ? 58 : 116);
        Vec2 last = c.restore ? Vec2(0, 0) : a->getFrames()[7]->getRect().origin;
        EXPECT_EQ(s->getTextureRect().origin, last);
        EXPECT_EQ(s->getTexture()->getName(),
                  c.restore ? "missing-for-test.png" : a->getFrames()[7]->getTexture()->getName());
    }
}

TEST_F(AnimationTest, RepeatedAnimationLoopsWithoutDrift) {
    // 0.66 s a loop is 39.6 steps: a loop that dropped its overshoot would take 40.
    Animation* a =
        Animation::createFromSheet(writePicture("sheet.png", 600, 74), Size(100, 74), 6, 6, 0.11f);
    Sprite* s = Sprite::create("missing-for-test.png");
    scene->addChild(s);
    s->runAction(RepeatForever::create(Animate::create(a)));
    // If each loop took 40 steps, these 3681 steps would be 92 loops and one step, which shows
    // frame 0 instead.
    HeadlessRunner::frames(60 * 61 + 21);  // 61.35 s: 92 loops, then 0.63 s in: frame 5
    EXPECT_EQ(s->getTextureRect().origin, Vec2(500, 0));
}

TEST_F(AnimationTest, ReversedAnimateShowsTheFramesBackwards) {
    Animation* a =
        Animation::createFromSheet(writePicture("sheet.png", 300, 100), Size(100, 100), 3, 3, 0.1f);
    Sprite* s = Sprite::create("missing-for-test.png");
    scene->addChild(s);
    s->runAction(Animate::create(a)->reverse());
    // Frames last 6 steps here. The first step shows the last frame, and 7 steps in all are safely
    // past the change at 0.1 s, so the middle frame is up.
    HeadlessRunner::step();
    EXPECT_EQ(s->getTextureRect().origin, Vec2(200, 0));
    HeadlessRunner::frames(6);
    EXPECT_EQ(s->getTextureRect().origin, Vec2(100, 0));
}
