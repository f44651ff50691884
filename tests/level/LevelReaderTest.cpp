// Level content: the used-area shift, cell codes, goal switches and the goal order.
#include <gtest/gtest.h>

#include <climits>

#include "level/LevelManager.h"
#include "level/LevelReader.h"
#include "tests/level/LevelFiles.h"

namespace {

// Feeds level text to LevelReader and compares the record it builds: grids, used area, goals and
// counts. Most cases go through readLevel, which supplies a full map when "one" is not given, so a
// case lists just the keys it is about. Grid tests check where cells land after the used area
// moves to the top left, and goal tests check which goals survive and in what order. The last two
// tests cover the number helpers and need no engine.
const char* const kFullMap =
    "111111111 111111111 111111111 111111111 111111111 111111111 111111111 111111111 111111111";

// A map must be added because a level whose "one" has no cell is refused. A failed read is
// recorded with the reader's error and gives null, which a caller must check before using the
// record.
std::unique_ptr<ChengyuInfo> readLevel(LevelEntries entries) {
    bool hasMap = false;
    for (auto& e : entries) hasMap |= e.first == "one";
    if (!hasMap) entries.emplace_back("one", kFullMap);
    std::string error;
    auto info = LevelReader::readString(levelXml(entries), 0, error);
    EXPECT_NE(info, nullptr) << error;
    return info;
}

using Goals = std::vector<std::pair<int, int>>;

// Only the first shoujiCount entries of the two arrays count as goals. Their order is kept, so
// comparisons cover it too.
Goals goalsOf(const ChengyuInfo& info) {
    Goals goals;
    for (int i = 0; i < info.shoujiCount; ++i)
        goals.emplace_back(info.shoujiType[i], info.shoujiNum[i]);
    return goals;
}

class LevelReaderTest : public EngineFixture {};

}  // namespace

TEST_F(LevelReaderTest, FullBoardIsNotShifted) {
    auto info = readLevel({{"score", "1200"}, {"moves", "many"}, {"time", "45"}});
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->score, 1200);
    EXPECT_EQ(info->time, 45);
    EXPECT_EQ(info->moves, 0);  // not a number: reads as 0
    // The bounds count from 1, and both ends belong to the area: 1 to 9 gives 9 rows.
    EXPECT_EQ((std::vector<int>{info->minRow, info->maxRow, info->minCol, info->maxCol}),
              (std::vector<int>{1, 9, 1, 9}));
    EXPECT_EQ(info->rows, 9);
    EXPECT_EQ(info->cols, 9);
    // Without "two" the piece cells read as 1, and the flag below tells that default from cells
    // the file gave.
    EXPECT_EQ(info->pieceGrid[8][8], 1);
    EXPECT_FALSE(info->hasPieceGrid);
    EXPECT_FALSE(info->hasMarkGrid);
}

// Rows 2 to 8 make 7 rows and columns 3 to 7 make 5. File row 2, column 3 moves to [0][0], which
// is where the 6 and the 5 are expected. The exits in file columns 5 to 7 move two to the left, to
// indices 2 to 4; they are a single row, so the row shift must not touch them.
TEST_F(LevelReaderTest, UsedAreaMovesToTheTopLeftAndFreedCellsTakeDefaults) {
    // Cells in columns 3 to 7 and rows 2 to 8 of the file.
    auto info = readLevel({
        {"one", "000000000 001111100 001111100 001111100 001111100 001111100 001111100 001111100"},
        {"two", "000000000 006000000"},
        {"zhiding", "000000000 005000000"},
        {"three", "000000000 00000000B"},
        {"hetaojiepan", "000011100"},
    });
    ASSERT_NE(info, nullptr);
    EXPECT_EQ((std::vector<int>{info->minRow, info->maxRow, info->minCol, info->maxCol}),
              (std::vector<int>{2, 8, 3, 7}));
    EXPECT_EQ(info->rows, 7);
    EXPECT_EQ(info->cols, 5);
    EXPECT_EQ(info->mapGrid[0][0], 1);
    EXPECT_EQ(info->mapGrid[6][4], 1);
    // Cells freed by the shift become holes in the map, unlike the piece cells, which become 1.
    EXPECT_EQ(info->mapGrid[0][5], 0);
    EXPECT_EQ(info->mapGrid[7][0], 0);
    EXPECT_EQ(info->pieceGrid[0][0], 6);
    EXPECT_EQ(info->pieceGrid[0][8], 1);  // freed right-hand column: "two" default
    EXPECT_EQ(info->pieceGrid[8][0], 1);  // freed bottom row
    EXPECT_EQ(info->colorGrid[0][0], 5);
    EXPECT_EQ(info->markGrid[0][6], 11);  // file column 9 lands in column 7
    EXPECT_EQ(info->presetHetaoNum, 1);
    EXPECT_TRUE(info->hasPieceGrid);
    EXPECT_TRUE(info->hasMarkGrid);
    // Exits follow the columns only.
    EXPECT_EQ(std::vector<int>(info->hetaoJiepan, info->hetaoJiepan + 9),
              (std::vector<int>{0, 0, 1, 1, 1, 0, 0, 0, 0}));
}

// Letters go on from the digits: A is 10, V is 10 + 21 = 31 and Z is 35, in either case. In
// "eff_set" the digit 4 alone is changed, to 100.
TEST_F(LevelReaderTest, CellCodesAreCaseBlindAndStarEffectIsStoredAs100) {
    auto info = readLevel({
        {"eff_set", "12340"},
        {"three", "aAVvz  Z"},  // two spaces: an empty second row
        {"two", " 7"},          // leading space: an empty first row
    });
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(std::vector<int>(info->effectGrid[0], info->effectGrid[0] + 5),
              (std::vector<int>{1, 2, 3, 100, 0}));
    EXPECT_EQ(std::vector<int>(info->markGrid[0], info->markGrid[0] + 5),
              (std::vector<int>{10, 10, 31, 31, 35}));
    // An empty row still takes its place: its marks are 0, and the 'Z' after it lands in row 2. An
    // empty row of "two" reads as 1 instead.
    EXPECT_EQ(info->markGrid[1][0], 0);
    EXPECT_EQ(info->markGrid[2][0], 35);
    EXPECT_EQ(info->pieceGrid[0][0], 1);
    EXPECT_EQ(info->pieceGrid[1][0], 7);
}

TEST_F(LevelReaderTest, GoalsFollowSwitchesCountsAndTheFixedOrder) {
    // Counts come from different places. "box" set to 1 counts cells, 5 + 2 = 7, while 12 is
    // itself the count. "rescue" counts animals and not cells, so six 'C' cells are one. The list
    // holds four goals: board goals go first in a fixed order, then fruit from type 6 down to 1
    // while there is room, so 8, 14, 5 and 3 leave none for fruit 1.
    const struct {
        const char* name;
        LevelEntries entries;
        Goals goals;
    } cases[] = {
        {"box 1 counts box cells", {{"box", "1"}, {"three", "12345 12"}}, {{9, 7}}},
        {"box 2+ is the count", {{"box", "12"}, {"three", "1"}}, {{9, 12}}},
        {"box 0 no goal", {{"box", "0"}, {"three", "12345"}}, {}},
        {"jam off", {{"jam", "0"}, {"three", "PP"}}, {}},
        {"jam on", {{"jam", "1"}, {"three", "PP"}}, {{15, 2}}},
        {"snake on", {{"snake_num", "1"}, {"three", "Vv"}}, {{24, 2}}},
        {"snake other value", {{"snake_num", "2"}, {"three", "Vv"}}, {}},
        {"fur balls", {{"maoqiu", "1"}, {"three", "KLM"}}, {{11, 3}}},
        {"peaches without a switch", {{"three", "IJ"}}, {{13, 2}}},
        {"blocks", {{"one", "123 111"}}, {{7, 2}}},
        {"rescue hides blocks", {{"one", "123 111"}, {"rescue", "CCC CCC"}}, {{21, 1}}},
        {"ferret and cat", {{"rescue", "ABB A"}}, {{19, 1}, {20, 1}}},
        {"elephant", {{"rescue", "DDD DDD DDD"}}, {{22, 1}}},
        {"negative mice", {{"mouse", "-3"}}, {}},
        {"mice", {{"mouse", "2"}}, {{16, 2}}},
        {"mushrooms", {{"mogu_num", "4"}}, {{18, 4}}},
        {"fruit colours from 6 down",
         {{"fruit_type1", "5"}, {"fruit_type6", "7"}, {"fruit_type3", "0"}},
         {{6, 7}, {1, 5}}},
        {"two goals then fruit 5 and 3, 1 dropped",
         {{"hetao", "2"},
          {"line_xiaochu", "3"},
          {"fruit_type5", "10"},
          {"fruit_type3", "11"},
          {"fruit_type1", "12"}},
         {{8, 2}, {14, 3}, {5, 10}, {3, 11}}},
        {"more than four: the first four",
         {{"hetao", "1"},
          {"duye", "2"},
          {"pig_num", "1"},
          {"bear_num", "1"},
          {"monster_num", "1"},
          {"fruit_type1", "5"}},
         {{8, 1}, {12, 2}, {10, 1}, {17, 1}}},
    };
    for (auto& c : cases) {
        auto info = readLevel(c.entries);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(goalsOf(*info), c.goals) << c.name;
    }
    // The line comes from a fifth board goal; a fruit goal dropped for lack of room logs nothing.
    EXPECT_TRUE(logged("Invalid shouji type:5"));
    EXPECT_EQ(logLines().size(), 1u);  // only the case with five board goals speaks
}

TEST_F(LevelReaderTest, SwitchedOffGoalsStillPlaceTheirCells) {
    auto jam = readLevel({{"jam", "0"}, {"three", "PP"}});
    EXPECT_EQ(jam->jamNum, 0);
    // The 'P' cell keeps its code, 10 + 15 = 25, although the goal count is 0.
    EXPECT_EQ(jam->markGrid[0][1], 25);
    auto rescue = readLevel({{"one", "123 111"}, {"rescue", "CCC CCC"}});
    // The rescue goal clears the block count, but the 2 in the map stays, so the block is still on
    // the board.
    EXPECT_EQ(rescue->blockNum, 0);
    EXPECT_EQ(rescue->whaleNum, 1);
    EXPECT_EQ(rescue->mapGrid[0][1], 2);
}

// Leading space and a sign are accepted, reading stops at the first character that is not a digit,
// and no digits give 0. Values too large for int stop at its limits, where atoi promises nothing.
TEST(LevelNumbers, AtoiRulesWithoutOverflow) {
    const std::pair<const char*, int> cases[] = {
        {"25", 25},
        {" 12x", 12},
        {"-7", -7},
        {"+3", 3},
        {"abc", 0},
        {"", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (auto& [text, value] : cases) EXPECT_EQ(LevelReader::toInt(text), value) << text;
}

TEST(LevelNumbers, MinAndMaxOfTheUsedArea) {
    // Only values above 0 count: {-2, 0, 5} gives 5 for both, and {0, 0, 3, 1} gives 1 and 3. With
    // none left, or with no values, both results are 0.
    const struct {
        std::vector<int> values;
        int min, max;
    } cases[] = {
        {{0, 0, 3, 1}, 1, 3},
        {{0, 0, 0}, 0, 0},
        {{-2, 0, 5}, 5, 5},
        {{}, 0, 0},
    };
    for (auto& c : cases) {
        // Each call gets its own copy, so the second result cannot depend on what the first does
        // to its array.
        auto a = c.values, b = c.values;
        EXPECT_EQ(LevelManager::getMinValue(a.data(), int(a.size())), c.min);
        EXPECT_EQ(LevelManager::getMaxValue(b.data(), int(b.size())), c.max);
    }
}
