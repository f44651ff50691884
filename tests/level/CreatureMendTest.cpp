// The faults of pigs, bears and mice in a level: what the check reports and what the board
// plays instead.
#include <gtest/gtest.h>

#include "level/LevelCheck.h"
#include "level/LevelReader.h"
#include "tests/level/LevelFiles.h"

namespace {
// Reads small levels, compares the faults the check reports with the expected texts, then mends a
// copy and compares its marks with the board that should be played. The expected marks are written
// as level text and go through the same reader, so both sides have the same codes and shift.
// Faults are compared in order, and marks over the whole grid.
std::vector<int> cells(const ChengyuInfo::Grid& grid) {
    std::vector<int> out;
    for (auto& row : grid) out.insert(out.end(), std::begin(row), std::end(row));
    return out;
}

std::vector<std::string> faultTexts(const ChengyuInfo& info) {
    std::vector<std::string> out;
    for (const LevelFault& f : LevelCheck::faults(info)) out.push_back(LevelCheck::describe(f));
    return out;
}

// "three" codes: 'N' 23 pig, 'T' 29 mouse, 'U' 30 bear; "one": 4 start, 5 route, 6 home.
struct CheckCase {
    const char* name;
    LevelEntries entries;
    std::vector<std::string> faults;
    const char* mended;  // the "three" row 0 and 1 the board plays, or "" when unchanged
};
// Pigs and bears take two by two cells. In pigCutByAHole the 0 in "one" breaks the only square, so
// the three 'N' cells are reported one by one and no pig is left for "pig_num". In
// bearOverlapsAnother the first bear takes columns 0 and 1, which leaves column 2 too narrow for a
// second.
const CheckCase kCases[] = {
    {"pigFits",
     {{"one", "111 111"}, {"three", "NN0 NN0"}, {"pig_num", "1"}, {"pig_hp", "3"}},
     {},
     ""},
    {"pigCutByAHole",
     {{"one", "111 101"}, {"three", "NN0 N00"}, {"pig_num", "1"}, {"pig_hp", "3"}},
     {"row 0 column 0: pig has no room", "row 0 column 1: pig has no room",
      "row 1 column 0: pig has no room", "\"pig_num\" is 1 but the board has 0 pigs"},
     "000 000"},
    {"bearOverlapsAnother",
     {{"one", "111 111"}, {"three", "UUU UUU"}, {"bear_num", "1"}, {"bear_hp", "2"}},
     {"row 0 column 2: bear has no room", "row 1 column 2: bear has no room"},
     "UU0 UU0"},
    {"mouseGoesHome", {{"one", "456 111"}, {"three", "T00 000"}, {"mouse", "1"}}, {}, ""},
    {"mouseWithoutHome",
     {{"one", "455 111"}, {"three", "T00 000"}},
     {"row 0 column 0: mouse has no route to a home"},
     "000 000"},
    {"mouseWithoutStart",
     {{"one", "156 111"}, {"three", "0T0 000"}},
     {"row 0 column 1: mouse has no route to a home"},
     "000 000"},
    {"noCreatureNoStrength", {{"one", "11"}, {"pig_hp", "0"}}, {}, ""},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside EngineFixture.
class CreatureMend : public EngineFixture, public ::testing::WithParamInterface<CheckCase> {};
}  // namespace

TEST_P(CreatureMend, ReportsAndMends) {
    const CheckCase& c = GetParam();
    std::string error;
    auto info = LevelReader::readString(levelXml(c.entries), 0, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(faultTexts(*info), c.faults);
    ChengyuInfo mended = *info;
    LevelCheck::mend(mended);
    // Mending may leave faults behind, but their number must not grow.
    EXPECT_TRUE(faultTexts(mended).size() <= c.faults.size());
    if (*c.mended) {
        // The full map covers the same two rows and three columns as the case's own, so the cells
        // line up.
        auto rows =
            LevelReader::readString(levelXml({{"one", "111 111"}, {"three", c.mended}}), 0, error);
        ASSERT_TRUE(rows);
        EXPECT_EQ(cells(mended.markGrid), cells(rows->markGrid));
    } else {
        EXPECT_EQ(cells(mended.markGrid), cells(info->markGrid));
    }
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Levels, CreatureMend, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
