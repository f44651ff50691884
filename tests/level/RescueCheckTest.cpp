// The "rescue" layer's faults: unknown codes are ignored, an animal whose box is not all
// there and coded alike is not made (an animal's own cells are never faults of their own);
// mushroom countdown bounds the wrong way round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelCheck.h"
#include "level/LevelCodes.h"
#include "level/RescueRules.h"

namespace {
struct RescueCase {
    std::vector<std::string> rows;  // base-36 codes, '.' a hole
    int animals;
    std::vector<std::string> faults;
};

const RescueCase kCases[] = {
    {{"DDD", "DDD", "DDD"}, 1, {}},
    {{"BBA", "00A"}, 2, {}},
    {{"C00", "000"}, 0, {"row 0 column 0: whale has no room"}},
    {{"BB0", "009"}, 1, {"\"rescue\" row 1 column 2: unknown code 9"}},
    {{"B.", "00"}, 0, {"row 0 column 0: cat has no room"}},
    {{"A", "B"}, 0, {"row 0 column 0: ferret has no room", "row 1 column 0: cat has no room"}},
};

class RescueFaults : public ::testing::TestWithParam<RescueCase> {};
}  // namespace

TEST_P(RescueFaults, AreFoundInReadingOrder) {
    const RescueCase& c = GetParam();
    ChengyuInfo info;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        for (size_t k = 0; k < c.rows[r].size(); ++k) {
            const char ch = c.rows[r][k];
            info.mapGrid[r][k] = ch == '.' ? kMapNone : kMapPlain;
            info.rescueGrid[r][k] = ch == '.' ? 0 : std::stoi(std::string(1, ch), nullptr, 36);
        }
    }
    std::vector<rescue::Anchor> anchors;
    std::vector<LevelFault> found;
    rescue::scan(info, &anchors, &found);
    std::vector<std::string> texts;
    for (const LevelFault& f : found) texts.push_back(LevelCheck::describe(f));
    EXPECT_EQ(int(anchors.size()), c.animals);
    EXPECT_EQ(texts, c.faults);
}

INSTANTIATE_TEST_SUITE_P(Animals, RescueFaults, ::testing::ValuesIn(kCases));

// A minimum countdown above the maximum is a fault of the level; equal bounds are not.
TEST(MoguCheck, AMinimumAboveTheMaximumIsAFault) {
    ChengyuInfo info;
    info.moguMinHp = 5;
    info.moguMaxHp = 2;
    std::vector<std::string> texts;
    for (const LevelFault& f : LevelCheck::faults(info)) texts.push_back(LevelCheck::describe(f));
    EXPECT_EQ(texts, std::vector<std::string>{"\"mogu_minhp\" 5 is above \"mogu_maxhp\" 2"});
    info.moguMaxHp = 5;
    EXPECT_TRUE(LevelCheck::faults(info).empty());
}
