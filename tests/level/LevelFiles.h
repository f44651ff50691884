// Level files for tests: property lists built from key/value pairs and written as assets.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/EngineFixture.h"

using LevelEntries = std::vector<std::pair<std::string, std::string>>;

// A level file whose dictionary holds every pair as a string entry.
std::string levelXml(const LevelEntries& entries);

// The folder of the hand-written sample levels ("level/GameString00N.xml" below it).
std::string sampleLevelRoot();

// Assets come from a fresh folder of the test's own, into which tests write level files.
class LevelFixture : public EngineFixture {
protected:
    void SetUp() override;
    const std::string& assetRoot() const { return assets_; }
    // Writes the file of level `level` ("level/GameString%03d.xml").
    void writeLevel(int level, const std::string& xml) const;

private:
    std::string assets_;
};
