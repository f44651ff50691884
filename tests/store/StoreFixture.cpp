// Preference store test fixture.
#include "tests/store/StoreFixture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/UserDefault.h"

void StoreTest::SetUp() {
    EngineFixture::SetUp();
    prefs()->setClock(&clock_);
    prefs()->setOutbox(&outbox_);
}

void StoreTest::TearDown() {
    // The store is reached through a static getter and holds pointers to members of this fixture,
    // which are about to be destroyed.
    prefs()->setClock(nullptr);
    prefs()->setOutbox(nullptr);
    EngineFixture::TearDown();
}

void StoreTest::reopenStore() {
    auto* files = eng::FileUtils::getInstance();
    std::string dir = files->getWritablePath();
    std::string elsewhere = dir + "elsewhere/";
    files->setWritablePath(elsewhere);
    // Using the store under another path makes it let go of the current file, so its next use
    // rereads it.
    eng::UserDefault::getInstance()->hasKey("");
    files->setWritablePath(dir);
}

// Index 0 is no key and stays 0.
std::array<int32_t, 51> StoreTest::values() {
    std::array<int32_t, 51> v{};
    for (int id = 1; id <= 50; ++id) v[id] = prefs()->getIntegerForKey(id);
    return v;
}
