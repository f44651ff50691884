// Level files for tests.
#include "tests/level/LevelFiles.h"

#include "engine/base/FileUtils.h"
#include "level/LevelManager.h"

// Turns key/value pairs into property list text, in the given order and without escaping, so
// values must not hold markup characters. LevelFixture makes a new asset folder its search path,
// and writeLevel puts such text there under the name LevelManager looks for.
std::string levelXml(const LevelEntries& entries) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (auto& [key, value] : entries) {
        xml += "<key>" + key + "</key><string>" + value + "</string>\n";
    }
    return xml + "</dict>\n</plist>\n";
}

std::string sampleLevelRoot() {
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/') + 1) + "data/";
}

void LevelFixture::SetUp() {
    EngineFixture::SetUp();
    assets_ = dataDir() + "assets/";
    eng::FileUtils::createDirectories(assets_ + "level");
    eng::FileUtils::getInstance()->setSearchPaths({assets_});
}

void LevelFixture::writeLevel(int level, const std::string& xml) const {
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(assets_ + LevelManager::fileName(level), xml));
}
