// Bears on the real board: when they throw, what their boxes do, anger and death.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "level/ShoujiType.h"
#include "level/pieces/MarkBear.h"
#include "tests/elimination/BoardCase.h"

namespace {
const Picture kBearBoard = {"_#30 _#30 1 2", "_#30 _#30 3 4", "5 1 2 3", "4 5 1 2"};

class BearTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
    }
    MarkBear* bear() const { return dynamic_cast<MarkBear*>(at(0, 0)->getMark3()); }
    void hitTimes(int n) {
        for (int k = 0; k < n; ++k) {
            at(k % 2, k / 2 % 2)->eliminate(kEffectNone, kEliminateChain);
            EXPECT_TRUE(settle(3));
        }
    }
    // The throws of one turn end, by the level of their boxes.
    std::vector<int> turnEnd() {
        std::vector<int> before = boxes();
        board->objectMarkBearOperate();
        EXPECT_TRUE(settle(3));
        std::vector<int> after = boxes(), thrown;
        for (size_t i = 0; i < after.size(); ++i) {
            if (after[i] != before[i]) thrown.push_back(after[i] - before[i]);
        }
        return thrown;
    }
    // The box level of every cell outside the bear, in reading order.
    std::vector<int> boxes() const {
        std::vector<int> out;
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) {
                int m = at(r, c)->getMarkType();
                if (m != kMarkBear) out.push_back(m);
            }
        }
        return out;
    }
};

// Hits in each turn, and the boxes the bear throws at its end (0 none). A bear of 9 throws
// after a turn it was hit in and after every third calm turn; at 3 points or less it is angry
// and throws one level-2 box every turn.
struct ThrowCase {
    const char* name;
    std::vector<int> hits;
    std::vector<int> thrown;
};
const ThrowCase kThrows[] = {
    {"calm", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 1, 0}},
    {"hit", {1, 0, 0, 0, 2, 0}, {1, 0, 0, 1, 1, 0}},
    {"angry", {6, 0, 0}, {2, 2, 2}},
    {"angryOnceWeak", {2, 4, 0}, {1, 2, 2}},
};

class BearThrows : public BearTest, public ::testing::WithParamInterface<ThrowCase> {};
}  // namespace

TEST_P(BearThrows, TurnByTurn) {
    const ThrowCase& c = GetParam();
    markHp = 9;
    build(kBearBoard);
    std::vector<int> thrown;
    for (int hits : c.hits) {
        hitTimes(hits);
        std::vector<int> boxes = turnEnd();
        ASSERT_LE(boxes.size(), 1u);
        thrown.push_back(boxes.empty() ? 0 : boxes[0]);
    }
    EXPECT_EQ(thrown, c.thrown);
    EXPECT_EQ(bear()->isAngry(), c.name[0] == 'a');
}

INSTANTIATE_TEST_SUITE_P(Turns, BearThrows, ::testing::ValuesIn(kThrows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every cell a throw may reach holds `target` (so the search always finds one): the level
// thrown, and the box the one cell hit is left with.
struct BoxCase {
    const char* target;
    int level;
    int box;
};
const BoxCase kBoxes[] = {
    {"3", 1, 1}, {"3", 2, 2}, {"_#1", 1, 2}, {"_#1", 2, 3}, {"_#2", 1, 3}, {"_#2", 2, 3},
};

class BearBoxes : public BearTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BearBoxes, ALevelTwoBoxAlwaysBecomesThree) {
    const BoxCase& c = GetParam();
    const std::string t = c.target;
    build({"_#30 _#30 " + t, "_#30 _#30 " + t, t + " " + t + " " + t, "1h 2b 3#6"});
    Picture before = picture();
    at(0, 0)->PlayMarkBearAttack(c.level);
    EXPECT_FALSE(board->isIdle());
    EXPECT_TRUE(settle(3));
    std::vector<std::string> changed;
    Picture after = picture();
    for (size_t r = 0; r < after.size(); ++r) {
        std::istringstream was(before[r]), is(after[r]);
        for (std::string a, b; was >> a && is >> b;) {
            if (a != b) changed.push_back(b);
        }
    }
    EXPECT_EQ(changed, std::vector<std::string>{"_#" + std::to_string(c.box)});
    EXPECT_EQ(std::count(sounds().begin(), sounds().end(), "music/sound.step.to.line.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Targets, BearBoxes, ::testing::ValuesIn(kBoxes));

TEST_F(BearTest, NoTargetNoThrow) {
    build({"_#30 _#30 1h", "_#30 _#30 2#3"});
    at(0, 0)->PlayMarkBearAttack(1);
    EXPECT_TRUE(board->isIdle());
    EXPECT_EQ(picture(), (Picture{"_#30 _#30 1h", "_#30 _#30 2#3"}));
}

TEST_F(BearTest, TheLastHitRemovesTheBearAndCollectsItsGoal) {
    markHp = 2;
    build(kBearBoard);
    hitTimes(2);
    EXPECT_EQ(picture()[0], "_ _ 1 2");
    EXPECT_EQ(picture()[1], "_ _ 3 4");
    EXPECT_EQ(board->collected, std::vector<int>{ShoujiType::kBear});
}
