// Walnuts at their exits: one in the lowest cell of an exit column leaves at the next refill,
// and above a hole at the bottom of its column the lowest cell that exists is the exit's.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/LevelCodes.h"
#include "level/ShoujiType.h"
#include "tests/elimination/BoardCase.h"

namespace {
struct ExitCase {
    const char* what;
    Picture board;
};

const ExitCase kExits[] = {
    {"resting in the lowest cell", {"1 2", "W 3"}},
    {"resting in the lowest existing cell above a hole", {"1 2", "W 3", ". 1"}},
    {"falling onto the lowest existing cell above a hole", {"W 2", "_ 3", ". 1"}},
};

class WalnutExits : public BoardCase, public ::testing::WithParamInterface<ExitCase> {};
}  // namespace

TEST_P(WalnutExits, LeaveAtTheLowestExistingCell) {
    const ExitCase& c = GetParam();
    lines = false;
    build(c.board);
    board->record.hetaoNum = 1;
    board->record.hetaoJiepan[0] = kHetaoExit;
    board->doFillFruitOperate();
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(std::count(board->collected.begin(), board->collected.end(), int(ShoujiType::kHetao)),
              1)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(Walnuts, WalnutExits, ::testing::ValuesIn(kExits));
