// The level cache: files read once, levels beyond the capacity, and refused files.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/FileUtils.h"
#include "level/LevelManager.h"
#include "tests/level/LevelFiles.h"

namespace {
// Exercises LevelManager on files written into the fixture's own asset folder, then on the
// hand-written samples. The tests watch three things together: the record returned, the current
// record, and the log lines that tell a load from a refusal. A good file is read once and served
// from memory afterwards, while a refused one leaves no record and can be asked for again.
const char* const kOneRow = "111111111";

class LevelManagerTest : public LevelFixture {};

// Rows are joined by exactly one space, because the reader takes a second space as an empty row.
std::string rows(int n, const std::string& row) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + row;
    return s;
}
}  // namespace

TEST_F(LevelManagerTest, ReadsEachFileOnceAndKeepsTheRecord) {
    LevelManager manager(301);
    writeLevel(2, levelXml({{"one", kOneRow}, {"score", "500"}}));
    const ChengyuInfo* first = manager.GetLevel(2);
    ASSERT_NE(first, nullptr);
    // Levels are asked for from 1, but the record counts from 0.
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(manager.getCurrent(), first);

    writeLevel(2, levelXml({{"one", kOneRow}, {"score", "900"}}));
    // The file now says 900, yet the same record with 500 comes back, so a pointer from an earlier
    // request still holds.
    EXPECT_EQ(manager.GetLevel(2), first);
    EXPECT_EQ(first->score, 500);
    EXPECT_EQ(std::count(logLines().begin(), logLines().end(), "load level data 2"), 1);
}

TEST_F(LevelManagerTest, LevelsOutsideTheCapacityGiveNoRecord) {
    LevelManager manager(3);
    writeLevel(3, levelXml({{"one", kOneRow}}));
    writeLevel(4, levelXml({{"one", kOneRow}}));
    ASSERT_NE(manager.GetLevel(3), nullptr);
    EXPECT_EQ(manager.GetLevel(4), nullptr);
    // The refused request also clears the current record that level 3 had set.
    EXPECT_EQ(manager.getCurrent(), nullptr);
    EXPECT_EQ(manager.GetLevel(0), nullptr);
    EXPECT_EQ(manager.GetLevel(-5), nullptr);
}

TEST_F(LevelManagerTest, InvalidFilesAreRefusedWithTheFileAndTheReason) {
    // An entry takes one of three forms: null writes no file, text starting with "<plist" is
    // written as it stands, and "key=value" is wrapped by levelXml. The value "R10" becomes ten
    // full rows.
    const struct {
        const char* xml;  // null: no file at all
        const char* reason;
    } cases[] = {
        {nullptr, "file not found"},
        {"<plist><dict><key>one</key><string>1</string>", "XML error"},
        {"<plist><array/></plist>", "the root is not a dictionary"},
        {"<plist><dict><key>score</key><string>10</string></dict></plist>", "\"one\" has no cell"},
        {"one=000 000", "\"one\" has no cell"},
        {"one=1111111111", "\"one\": row 1 is longer than 9 characters"},
        {"one=R10", "\"one\": more than 9 rows"},
        {"three=R10", "\"three\": more than 9 rows"},
        {"two=111 11#", "\"two\": row 2 has '#', not a digit or letter"},
        {"zhiding=1\t1", "\"zhiding\": row 1 has byte 0x09"},
        {"rescue=\xc3\xa9", "\"rescue\": row 1 has byte 0xc3"},
        {"hetaojiepan=1 1", "\"hetaojiepan\": more than 1 row"},
    };
    LevelManager manager(301);
    // Each case gets its own number, 11 to 22, so one case's file or log line cannot satisfy
    // another.
    int level = 10;
    for (auto& c : cases) {
        ++level;
        // Null becomes empty text, which matches neither branch below, so nothing is written.
        std::string text = c.xml ? c.xml : "";
        size_t eq = text.find('=');
        if (text.rfind("<plist", 0) == 0) {
            writeLevel(level, text);
        } else if (eq != std::string::npos) {
            std::string key = text.substr(0, eq), value = text.substr(eq + 1);
            if (value == "R10") value = rows(10, kOneRow);
            LevelEntries entries{{key, value}};
            // A good "one" is added for the other keys, so the refusal can only come from the key
            // under test.
            if (key != "one") entries.emplace_back("one", kOneRow);
            writeLevel(level, levelXml(entries));
        }
        EXPECT_EQ(manager.GetLevel(level), nullptr) << c.reason;
        EXPECT_EQ(manager.getCurrent(), nullptr);
        std::string line = "level file " + LevelManager::fileName(level) + " rejected: ";
        EXPECT_TRUE(logged(line + c.reason)) << line << c.reason;
    }
    EXPECT_FALSE(logged("load level data"));

    // Nothing half-made was kept: the mended file loads on the next request.
    writeLevel(level, levelXml({{"one", kOneRow}, {"hetaojiepan", "1"}}));
    // The number is still 22, which the last case was refused under; a remembered refusal would
    // fail here.
    ASSERT_NE(manager.GetLevel(level), nullptr);
    EXPECT_EQ(manager.GetLevel(level)->hetaoJiepan[0], 1);
}

TEST_F(LevelManagerTest, SampleLevelsLoadWithTheirGoals) {
    // Replaces the fixture's empty folder, so levels 1 to 4 are now the samples.
    eng::FileUtils::getInstance()->setSearchPaths({sampleLevelRoot()});
    // Pairs of goal type and count, in the order the record lists them.
    const std::vector<std::pair<int, int>> expected[] = {
        {{5, 20}, {3, 15}, {1, 15}},           // fruit goals, one given as an integer element
        {{7, 6}, {8, 2}, {2, 30}},             // blocks and walnuts on a shifted board
        {{9, 5}, {10, 1}, {15, 2}, {18, 4}},   // five board goals: the snake is dropped
        {{19, 1}, {20, 1}, {21, 1}, {6, 10}},  // animals to rescue hide the blocks
    };
    LevelManager manager(301);
    for (int level = 1; level <= 4; ++level) {
        const ChengyuInfo* info = manager.GetLevel(level);
        ASSERT_NE(info, nullptr) << ::testing::PrintToString(logLines());
        std::vector<std::pair<int, int>> goals;
        for (int i = 0; i < info->shoujiCount; ++i) {
            goals.emplace_back(info->shoujiType[i], info->shoujiNum[i]);
        }
        EXPECT_EQ(goals, expected[level - 1]) << level;
    }
    EXPECT_TRUE(logged("Invalid shouji type:5"));
}
