// Test fixture set-up and tear-down.
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/textures/Animation.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"

namespace {
// Taken by the log sink and by logged(), so that a line logged on another thread can't change the
// list while it is searched.
std::mutex linesMutex_;
}

// mkdtemp replaces the X's in place, which is why the template is a writable string. The result
// ends in a slash so that file names can be appended directly; on failure it is empty.
std::string makeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "orchard-test-XXXXXX").string();
    char* dir = mkdtemp(&tmpl[0]);
    return dir ? std::string(dir) + "/" : std::string();
}

// The error_code form reports failure without throwing, so a tear-down is not broken off by a
// directory that can't be removed.
void removeTree(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void EngineFixture::SetUp() {
    eng::Director::getInstance()->reset();
    const char* assets = std::getenv("ORCHARD_ASSETS");
    // ORCHARD_ASSETS, when set, replaces the source assets; the generated assets stay second in
    // the list either way.
    eng::FileUtils::getInstance()->setSearchPaths(
        {assets ? assets : ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS});
    dataDir_ = makeTempDir();
    eng::FileUtils::getInstance()->setWritablePath(dataDir_);
    lines_ = new std::vector<std::string>();
    auto* lines = lines_;
    eng::setLogToStderr(false);
    eng::setLogSink([lines](const std::string& l) {
        std::lock_guard<std::mutex> lock(linesMutex_);
        lines->push_back(l);
    });
}

void EngineFixture::TearDown() {
    eng::Director::getInstance()->reset();
    eng::AnimationCache::getInstance()->removeAllAnimations();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    eng::TextureCache::getInstance()->removeAllTextures();
    // The sink holds the bare pointer to the list, so it has to go before the list is deleted.
    eng::setLogSink(nullptr);
    eng::setLogToStderr(true);
    delete lines_;
    lines_ = nullptr;
    removeTree(dataDir_);
}

bool EngineFixture::logged(const std::string& text) const {
    std::lock_guard<std::mutex> lock(linesMutex_);
    for (auto& l : *lines_) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}
