// Test fixture: a fresh director, the source assets as search root, a temporary writable
// directory, and every log line captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {
class Node;
}

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // True when some captured log line contains `text`.
    bool logged(const std::string& text) const;
    const std::vector<std::string>& logLines() const { return *lines_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    std::string dataDir_;
    std::vector<std::string>* lines_ = nullptr;
};

// A fresh empty directory under the system's temporary folder.
std::string makeTempDir();
void removeTree(const std::string& dir);
