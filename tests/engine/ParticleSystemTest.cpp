// Particle system: emission timing, self-removal, its private generator and particle files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

// Emitters are put into a running scene and advanced by set amounts of frame time, so particle
// counts and removal times can be checked exactly. burst() gives the base settings, which some
// tests change before creating an emitter. Whether an emitter has removed itself is read from the
// scene's child count. The file test writes its own plist into the data directory and checks the
// settings read back from it.
class ParticleSystemTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    static ParticleSettings burst() {
        ParticleSettings s;
        s.duration = 0.5f;
        s.emissionRate = 20;
        s.life = 0.25f;
        s.angleVar = 180;
        return s;
    }
    Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, BurstEmitsForItsDurationThenRemovesItself) {
    ParticleSystem* p = ParticleSystem::create(burst());
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    HeadlessRunner::seconds(0.4);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 5u);  // 20 per second living a quarter second
    HeadlessRunner::seconds(0.1);
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // the last particles still fly
    // Emission stopped at 0.5 s and a particle lives 0.25 s, so the last one is gone by 0.75 s.
    // The emitter leaves the scene only then.
    HeadlessRunner::seconds(0.25);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, EndlessEmitterKeepsAtMostItsTotal) {
    ParticleSettings s = burst();
    s.duration = ParticleSettings::kForever;
    s.life = 5;
    // At 20 a second with a life of 5 s, 100 particles would be alive at once, so it is this cap
    // that holds the count at 30.
    s.totalParticles = 30;
    ParticleSystem* p = ParticleSystem::create(s);
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    HeadlessRunner::seconds(10);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 30u);
    p->stopSystem();
    // No particle is born after the stop, so 5.1 s outlasts even the youngest one's 5 s life and
    // the emitter can finish.
    HeadlessRunner::seconds(5.1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, SameSettingsGiveTheSameParticlesAndLeaveTheGameSequenceAlone) {
    srand48(7);
    // This is the first number after seed 7. The seed is then set again, so a single lrand48()
    // call by either emitter would shift the sequence and change the draw at the end of the test.
    long expected = lrand48();
    srand48(7);
    ParticleSettings s = burst();
    // With a spread in start position, equal particles show equal random draws and not just equal
    // settings.
    s.posVar = Vec2(50, 50);
    s.speedVar = 30;
    ParticleSystem* a = ParticleSystem::create(s);
    ParticleSystem* b = ParticleSystem::create(s);
    scene->addChild(a);
    scene->addChild(b);
    HeadlessRunner::seconds(0.3);
    // The loop indexes both lists up to a's count, so unequal counts must stop the test here.
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    for (size_t i = 0; i < a->getParticleCount(); ++i) {
        EXPECT_EQ(a->getParticles()[i].pos, b->getParticles()[i].pos);
    }
    EXPECT_EQ(lrand48(), expected);
}

TEST_F(ParticleSystemTest, ReadsParticleFilesAndSurvivesMissingOnes) {
    std::string file = dataDir() + "spark.plist";
    FileUtils::writeFileAtomically(file, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>duration</key><real>2</real>
  <key>maxParticles</key><integer>40</integer>
  <key>particleLifespan</key><real>0.5</real>
  <key>gravityy</key><real>-300</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>
  <key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
</dict></plist>)");
    ParticleSystem* p = ParticleSystem::create(file);
    EXPECT_EQ(p->settings().duration, 2);
    EXPECT_EQ(p->settings().totalParticles, 40);
    // The file gives no rate, so it is derived: 40 particles over a life of 0.5 s make 80 a
    // second.
    EXPECT_EQ(p->settings().emissionRate, 80);  // the whole total within one life
    EXPECT_EQ(p->settings().gravity, Vec2(0, -300));
    // 0.5 of 255 is 127.5, which is rounded up; cutting it off would give 127.
    EXPECT_EQ(p->settings().startColor.g, 128);
    EXPECT_EQ(p->settings().blend, BlendFunc::additive());

    // Totals past the int range or below zero are held to what the emitter allows.
    for (auto [text, total] : {std::pair<const char*, int>{"4e23", 10000}, {"-1e30", 0}}) {
        // The same path is overwritten on each pass, so create() has to read the file afresh and
        // not reuse earlier settings.
        FileUtils::writeFileAtomically(
            file, std::string("<plist><dict><key>maxParticles</key><real>") + text +
                      "</real></dict></plist>");
        // The bounds must be applied before the number becomes an int, since converting a floating
        // value outside the int range is undefined in C++.
        EXPECT_EQ(ParticleSystem::create(file)->settings().totalParticles, total) << text;
    }

    ParticleSystem* missing = ParticleSystem::create("img/eff/none.plist");
    EXPECT_TRUE(logged("missing particle file img/eff/none.plist"));
    missing->setAutoRemoveOnFinish(true);
    // A missing file still yields an emitter that can be added to a scene, and it finishes and
    // removes itself like any other.
    scene->addChild(missing);
    HeadlessRunner::seconds(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
