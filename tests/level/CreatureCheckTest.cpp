// What the level check says of creature levels it cannot play as written, and the strengths
// the board reads.
#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "level/CreatureCheck.h"
#include "level/LevelCodes.h"
#include "tests/level/LevelFiles.h"
#include "tests/support/ToolRun.h"

namespace {
// Writes one small level into a temporary folder, runs the orchard-level tool's check on that
// folder, and compares its exit status and output with the case. A case with a line expects status
// 1 and that text right after the file name; a null line expects status 0. The last test skips the
// tool and asks creatureHp directly.
struct CheckCase {
    LevelEntries entries;
    const char* line;  // null: the file passes
};

const LevelEntries kBoard = {{"one", "111111111 111111111 111111111"}};

LevelEntries with(LevelEntries more) {
    LevelEntries all = kBoard;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// The fur ball cases sit on the limit: 9 + 9 + 4 is 22 and fails, 9 + 9 + 3 is 21 and passes. A
// "P" cell is enough to make "jam_hp" matter, even without the "jam" switch.
const CheckCase kChecks[] = {
    {with({{"three", "KKKKKKKKK KKKKKKKKK KKKK"}}), "22 fur balls, at most 21"},
    {with({{"three", "KKKKKKKKK KKKKKKKKK KKK"}}), nullptr},
    {with({{"three", "P"}, {"jam", "1"}, {"jam_hp", "0"}}), "\"jam_hp\" is 0, below 1"},
    {with({{"three", "0P"}, {"jam_hp", "-2"}}), "\"jam_hp\" is -2, below 1"},
    {with({{"three", "1"}, {"jam_hp", "0"}}), nullptr},  // no jam on the board
    {with({{"three", "P"}, {"jam_hp", "3"}}), nullptr},
};

class CreatureCheck : public ::testing::TestWithParam<CheckCase> {};
}  // namespace

TEST_P(CreatureCheck, ReportsTheFaultAndRejectsTheFile) {
    const CheckCase& c = GetParam();
    std::string dir = makeTempDir();
    eng::FileUtils::writeFileAtomically(dir + "GameString001.xml", levelXml(c.entries));
    // Standard error is merged in, so the report is found on either stream.
    ToolRun run = ::runTool("orchard-level", "check '" + dir + "' 2>&1");
    if (c.line) {
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find(std::string("GameString001.xml: ") + c.line), std::string::npos)
            << run.out;
    } else {
        EXPECT_EQ(run.status, 0) << run.out;
    }
    removeTree(dir);
}

INSTANTIATE_TEST_SUITE_P(Files, CreatureCheck, ::testing::ValuesIn(kChecks));

TEST(CreatureHp, BelowOneReadsAsOne) {
    ChengyuInfo info;
    info.jamHp = 0;
    info.pigHp = 4;
    EXPECT_EQ(creature::creatureHp(info, kMarkJam), 1);
    EXPECT_EQ(creature::creatureHp(info, kMarkPig), 4);
    EXPECT_EQ(creature::creatureHp(info, kMarkBallMin), 1);
}
