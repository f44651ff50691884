// Start screen and map test fixture.
#include "tests/meta/MetaFixture.h"

#include "app/base/ZhuyanLayer.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "platform/DeiceInfo.h"
#include "platform/desktop/DesktopJavaSide.h"
#include "screens/meta/AccountLoginSuccLayer.h"
#include "screens/meta/StartLayer.h"
#include "store/TUserDefault.h"

// Builds and clears the surroundings shared by the start screen, map and sign-in tests. SetUp
// starts the engine first, then resets the static screen state and the store and installs the
// recording account service. Tests then store keys and run scenes through the helpers, and
// runScene steps one frame so that the scene is live on return. TearDown unhooks the fixture's
// objects before the engine goes down.
void MetaFixture::SetUp() {
    EngineFixture::SetUp();
    ZhuyanLayer::addLayer = 0;
    StartLayer::loginRes = 0;
    AccountLoginSuccLayer::show = false;
    TUserDefault::GetInstance()->initData("device-meta");
    AccountService::set(&account_);
}

void MetaFixture::TearDown() {
    AccountService::set(nullptr);
    // DeiceInfo is given a bare pointer to side_, so it has to let go before side_ is destroyed.
    DeiceInfo::GetInstance()->setJavaSide(nullptr);
    side_.reset();
    StartLayer::openMap_ = nullptr;
    EngineFixture::TearDown();
}

void MetaFixture::freshStage() {
    eng::Director::getInstance()->reset();
}

void MetaFixture::show(eng::Node* layer) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    runScene(scene);
}

void MetaFixture::runScene(eng::Scene* scene) {
    eng::Director::getInstance()->runWithScene(scene);
    eng::HeadlessRunner::step();
}

void MetaFixture::setKey(int id, int value) {
    TUserDefault::GetInstance()->setIntegerForKey(id, value);
}

int MetaFixture::key(int id) const {
    return TUserDefault::GetInstance()->getIntegerForKey(id);
}

void MetaFixture::setAppState(const std::string& state) {
    DesktopOptions options;
    options.appState = state;
    side_ = std::make_unique<DesktopJavaSide>(options);
    DeiceInfo::GetInstance()->setJavaSide(side_.get());
    DeiceInfo::GetInstance()->getAppState(true);
}
