// Tiles and covers on the real board: what direct and neighbour hits do to every kind, webs,
// the empty cover, blocks, the boss and its split, poison-leaf growth and cloud drift.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/base/GameRandom.h"
#include "board/BoardSignals.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/textures/Animation.h"
#include "level/ShoujiType.h"
#include "level/pieces/MarkSprite.h"
#include "tests/elimination/BoardCase.h"

using eng::HeadlessRunner;

namespace {
class ObstacleTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
    }
    bool collected(int type) const {
        auto& list = board->collected;
        return std::find(list.begin(), list.end(), type) != list.end();
    }
    int count(int kind) const {
        int n = 0;
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) n += at(r, c) && at(r, c)->getMarkType() == kind;
        }
        return n;
    }
    // The boss's own state: marked dead by a direct hit.
    bool bossDead(int r, int c) const {
        return at(r, c)->getMark3() && at(r, c)->getMark3()->isArmorCloudBossDead();
    }
};

struct HitCase {
    int kind;
    int afterDirect, afterNeighbour;  // the kind left, 0 when the cover is gone
    int goal;                         // collected when the cover goes, 0 none
    const char* effect;               // the cached animation of its break, "" a still picture
};

// Every row of the hit table. The boss keeps its kind: a direct hit only marks it.
const HitCase kHits[] = {
    {1, 0, 0, ShoujiType::kBox, "mark_s1_destroy_eff"},
    {2, 1, 1, 0, ""},
    {3, 2, 2, 0, ""},
    {4, 3, 3, 0, "mark_s4_destroy_eff"},
    {5, 4, 4, 0, ""},
    {6, 0, 6, 0, "mark_s6_destroy_eff"},
    {7, 6, 7, 0, "mark_s7_destroy_eff"},
    {8, 0, 0, 0, "mark_m1_destroy_eff"},
    {9, 8, 8, 0, "mark_m2_destroy_eff"},
    {10, 10, 10, 0, ""},
    {11, 0, 0, 0, "mark_cloud_dead"},
    {12, 0, 0, ShoujiType::kDuye, "mark_duye_dead_eff"},
    {13, 11, 11, 0, "mark_armorcloud_dead"},
    {14, 14, 14, 0, "mark_armorcloud_boss_hit"},
    {16, 0, 0, 0, "mark_rainbow_1_destory_eff"},
    {17, 16, 16, 0, "mark_rainbow_2_destory_eff"},
    {18, 0, 0, ShoujiType::kPeach, "mark_rainbow_1_destory_eff"},
    {19, 18, 18, 0, "mark_rainbow_gem_2_destory_eff"},
};

class HitCases : public ObstacleTest, public ::testing::WithParamInterface<HitCase> {
protected:
    // A cover at (0, 1) over a fruit where its kind holds one, a line of three under it.
    void buildCover(int kind) {
        std::string top =
            (MarkSprite::canPlaceFruitKind(kind) ? "2#" : "_#") + std::to_string(kind);
        build({"3 " + top + " 4", "1 1 1", "4 5 3"});
    }
};
}  // namespace

TEST_P(HitCases, DirectHit) {
    const HitCase& c = GetParam();
    buildCover(c.kind);
    board->eliminateObject(0, 1, kEffectNone, kEliminateChain);
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(at(0, 1)->getMarkType(), c.afterDirect) << c.kind;
    EXPECT_EQ(c.goal != 0 && collected(c.goal), c.goal != 0) << c.kind;
    // The piece under a cover is never hit.
    EXPECT_EQ(at(0, 1)->getElement() != nullptr, MarkSprite::canPlaceFruitKind(c.kind)) << c.kind;
    EXPECT_EQ(bossDead(0, 1), c.kind == kMarkArmourCloudBoss);
    if (*c.effect) {
        EXPECT_NE(eng::AnimationCache::getInstance()->animationByName(c.effect), nullptr) << c.kind;
    }
}

TEST_P(HitCases, NeighbourHit) {
    const HitCase& c = GetParam();
    buildCover(c.kind);
    board->doXiaochu();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(at(0, 1)->getMarkType(), c.afterNeighbour) << c.kind;
    EXPECT_EQ(picture()[1], "_ _ _");
    EXPECT_FALSE(bossDead(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, HitCases, ::testing::ValuesIn(kHits));

TEST_F(ObstacleTest, BoxOfFiveNeedsFiveHitsAndCountsOnce) {
    build({"_#5 2 3", "1 1 4"});
    for (int hit = 0; hit < 5; ++hit) {
        EXPECT_EQ(at(0, 0)->getMarkType(), 5 - hit);
        board->eliminateObject(0, 0, kEffectNone, hit % 2 ? kEliminateChain : kEliminateLine);
        EXPECT_TRUE(settle(2));
    }
    EXPECT_FALSE(at(0, 0)->haveMark());
    EXPECT_EQ(std::count(board->collected.begin(), board->collected.end(), ShoujiType::kBox), 1);
}

TEST_F(ObstacleTest, WebKeepsItsFruitInTheLineAndBreaksOnTheSecondMatch) {
    lines = true;
    build({"1 1 1#7", "2 3 4"});
    board->doXiaochu();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(picture(), Picture({"_ _ 1#6", "2 3 4"}));
    at(0, 0)->AddFruit(1, kPieceFruit);
    at(0, 1)->AddFruit(1, kPieceFruit);
    board->doXiaochu();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(picture(), Picture({"_ _ 1", "2 3 4"}));
}

TEST_F(ObstacleTest, EmptyCoverStaysAndItsCellStaysEmpty) {
    gravity = true;
    build({"_#10 2 3", "4 5 1", "1 1 2", "5 4 3"});
    board->eliminateObject(0, 0, kEffectNone, kEliminateChain);
    at(2, 2)->AddFruit(1, kPieceFruit);
    board->doXiaochu();
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(at(0, 0)->getMarkType(), kMarkEmpty);
    EXPECT_EQ(at(0, 0)->getElement(), nullptr);
}

TEST_F(ObstacleTest, BlockLosesALayerPerEliminationOfItsFruitAndNoneUnderACover) {
    build({"1@3 1 1", "2#1@3 3 4"});
    board->doXiaochu();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(at(0, 0)->getMapType(), kMapBlock1);
    EXPECT_EQ(at(1, 0)->getMapType(), kMapBlock2);  // its box took the neighbour hit
    EXPECT_FALSE(at(1, 0)->haveMark());
    EXPECT_NE(std::find(sounds().begin(), sounds().end(), "music/main_event_icebreak.mp3"),
              sounds().end());
    board->eliminateObject(0, 0, kEffectNone, kEliminateChain);
    EXPECT_EQ(at(0, 0)->getMapType(), 0);
    EXPECT_TRUE(collected(ShoujiType::kBlock));
}

TEST_F(ObstacleTest, CoveredCellInALineHitsNoneOfItsNeighbours) {
    build({"1 1 1#7", "_#1 3 _#1"});
    board->doXiaochu();
    EXPECT_TRUE(settle(2));
    EXPECT_FALSE(at(1, 0)->haveMark());
    EXPECT_EQ(at(1, 2)->getMarkType(), 1);
}

TEST_F(ObstacleTest, OnlyABeamMarksTheBoss) {
    build({"1 2 3 4", "5 1 1 1", "3 4#14 2 5", "2 3 4 1"});
    board->doXiaochu();
    EXPECT_TRUE(settle(2));
    EXPECT_FALSE(bossDead(2, 1));  // the line's neighbour hit does no harm
    build({"1 2 3 4", "5 1v 1 1", "3 4#14 2 5", "2 3 4 1"});
    board->doXiaochu();
    EXPECT_TRUE(settle(2));
    EXPECT_TRUE(bossDead(2, 1));
}

struct SplitCase {
    const char* name;
    Picture board;
    int clouds;  // armour clouds the split leaves; 0: no split, the boss waits
};

const SplitCase kSplits[] = {
    {"two free cells", {"1 2 3", "4 5#14 1", "2 3 4"}, 2},
    {"one free cell", {"_#1 _#1 _#1", "_#1 5#14 1", "_#1 _#1 _#1"}, 1},
    {"none", {"_#1 _#1 _#1", "_#1 5#14 _#1", "_#1 _#1 _#1"}, 0},
};

class SplitCases : public ObstacleTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitCases, BossSplitsIntoTheFreeCellsNearIt) {
    const SplitCase& c = GetParam();
    build(c.board);
    at(1, 1)->eliminate(kEffectNone, kEliminateChain);
    EXPECT_TRUE(settle(2));
    board->objectCloudOperate();
    // While it dies the boss stays where it was: the drift leaves it alone.
    EXPECT_EQ(at(1, 1)->getMarkType(), kMarkArmourCloudBoss) << c.name;
    EXPECT_TRUE(settle(3)) << c.name;
    EXPECT_EQ(count(kMarkArmourCloud), c.clouds) << c.name;
    EXPECT_EQ(count(kMarkArmourCloudBoss), c.clouds ? 0 : 1) << c.name;
    EXPECT_EQ(at(1, 1)->getElement() != nullptr, true) << c.name;  // its fruit stays
    if (c.clouds) return;
    // A boss without room keeps its flag and splits once a cell is free.
    EXPECT_TRUE(bossDead(1, 1));
    at(0, 1)->eliminate(kEffectNone, kEliminateChain);
    EXPECT_TRUE(settle(2));
    board->objectCloudOperate();
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(count(kMarkArmourCloudBoss), 0);
    EXPECT_EQ(count(kMarkArmourCloud), 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, SplitCases, ::testing::ValuesIn(kSplits));

TEST_F(ObstacleTest, OneLeafGrowsIntoAPlainUncoveredFruit) {
    for (long seed = 1; seed <= 8; ++seed) {
        build({"_#12 1 2h", "3 4#1 1", "2b 5 3"});
        GameRandom::seed(seed);
        board->objectDuyeOperate();
        EXPECT_TRUE(settle(2));
        EXPECT_EQ(count(kMarkDuye), 2) << seed;
        // (0, 1) and (1, 0) are the only plain fruits without cover beside a leaf.
        EXPECT_TRUE(at(0, 1)->isDuye() != at(1, 0)->isDuye()) << seed;
        EXPECT_EQ(board->attempt.busyCount, 0);
    }
}

TEST_F(ObstacleTest, NoLeafGrowsIntoCoveredOrSpecialFruitsNorAfterALeafDied) {
    build({"_#12 1h", "2#6 3"});
    board->objectDuyeOperate();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(count(kMarkDuye), 1);
    build({"_#12 3 _#12", "1 1 1", "4 5 2"});
    board->doXiaochu();  // the line's neighbour hits kill both leaves above it
    EXPECT_TRUE(settle(2));
    at(0, 0)->AddMark3(kMarkDuye);
    board->objectDuyeOperate();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(count(kMarkDuye), 1);
}

// A count left from the turn before would stop growth in a turn where no leaf died: every
// move starts the count again.
TEST_F(ObstacleTest, EveryMoveStartsTheLeafCountAgain) {
    lines = true;
    build({"_#12 2 3 1", "4 1 1 5", "2 3 5 1"});
    board->attempt.duyeKillCount = 3;
    swap(0, 3, 1, 3);
    EXPECT_EQ(board->attempt.duyeKillCount, 0);
    EXPECT_TRUE(settle(3));
    board->objectDuyeOperate();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(count(kMarkDuye), 2);
}

TEST_F(ObstacleTest, CloudDriftsOffItsFruitAndASurroundedCloudStays) {
    build({"1 2#11 3", "2 3 4"});
    board->objectCloudOperate();
    EXPECT_GT(board->attempt.busyCount, 0);
    EXPECT_TRUE(settle(2));
    EXPECT_FALSE(at(0, 1)->haveMark());
    EXPECT_EQ(at(0, 1)->getColorValue(), 2);  // the fruit stays and is free
    EXPECT_EQ(count(kMarkCloud), 1);
    EXPECT_EQ(board->attempt.busyCount, 0);

    build({". _#1 .", "_#1 5#11 _#1", ". 3#13 ."});
    board->objectCloudOperate();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(at(1, 1)->getMarkType(), kMarkCloud);
}
