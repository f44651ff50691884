// Special fruits firing, two specials swapped, and the star combinations.
#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/elimination/BoardCase.h"

using eng::HeadlessRunner;

namespace {
// Fixture for the special pieces. With gravity off, a cleared cell stays "_" in picture(), so each
// expected board shows exactly which cells were hit.
class SpecialTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
    }
    // Fires the piece through a chain hit, so a test needs neither a swap nor a matching line.
    void fire(int row, int col) { board->eliminateObject(row, col, kEffectNone, kEliminateChain); }
    // Counts substrings, not whole tokens: count("2") also finds "2h" and "2b". A result of 0
    // therefore means that no plain and no special piece of that colour is left.
    int count(const std::string& token) const {
        int n = 0;
        for (auto& row : picture()) {
            for (size_t at = row.find(token); at != std::string::npos; at = row.find(token, at + 1))
                ++n;
        }
        return n;
    }
};

// Five colours, each once in every row and column: no line anywhere.
const Picture kPlain = {"1 3 5 2 4", "2 4 1 3 5", "3 5 2 4 1", "4 1 3 5 2", "5 2 4 1 3"};

// Returns a changed copy, as `p` is taken by value, so kPlain stays usable for the next case. The
// column must exist in the row, because the position is found by counting spaces.
Picture withCells(Picture p, std::initializer_list<std::tuple<int, int, const char*>> cells) {
    for (auto& [row, col, token] : cells) {
        std::string& line = p[row];
        size_t start = 0;
        // Tokens differ in length, so the offset is searched afresh for each cell. For column 1 of
        // "3 5 2 4 1", start is 2 and end is 3, which gives "3 * 2 4 1" for the token "*". The
        // last column has no space after it and is replaced up to the end of the line.
        for (int c = 0; c < col; ++c) start = line.find(' ', start) + 1;
        size_t end = line.find(' ', start);
        line.replace(start, end == std::string::npos ? std::string::npos : end - start, token);
    }
    return p;
}
}  // namespace

// The row beam from column 3 clears columns 3 to 5 between the two stones: three pieces at 45 plus
// 80 for the stripe make 215.
TEST_F(SpecialTest, StripesStopAtStonesAndPassOverHoles) {
    build({"2 3 S 1h 4 5 S 2", "1 2 3 4 5 1 2 3"});
    fire(0, 3);
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(), Picture({"2 3 S _ _ _ S 2", "1 2 3 4 5 1 2 3"}));
    EXPECT_EQ(board->attempt.score, 45 * 3 + 80);

    // The column beam from row 2 crosses the hole in row 1 and still clears row 0. Downwards it
    // takes row 3 and ends at the stone in row 4, so the 4 in row 5 stays.
    build({"1 2", ". 3", "2v 4", "3 5", "S 1", "4 2"});
    fire(2, 0);
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(), Picture({"_ 2", ". 3", "_ 4", "_ 5", "S 1", "4 2"}));
}

// The stripe of colour 3 clears row 0 and sets off the star there, which then takes both 3s of row
// 1. Six pieces at 45, 80 for the stripe and 100 for the star make 450.
TEST_F(SpecialTest, StarReachedByABeamTakesItsColourAndClearsIt) {
    build({"3h 1 * 2", "4 3 1 3"});
    fire(0, 0);
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(), Picture({"_ _ _ _", "4 _ 1 _"}));
    EXPECT_EQ(board->attempt.score, 45 * 6 + 80 + 100);
}

TEST_F(SpecialTest, BombClearsItsSquareWithBombBursts) {
    build(kPlain);
    at(1, 1)->setEffectState(kEffectBomb, false);
    fire(1, 1);
    // Read before any frame is stepped: the firing call itself marks the cells of the 3 x 3
    // square, and the cell at (3, 3) lies just outside it.
    EXPECT_TRUE(at(0, 0)->isByBomb());
    EXPECT_FALSE(at(3, 3)->isByBomb());
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(),
              Picture({"_ _ _ 2 4", "_ _ _ 3 5", "_ _ _ 4 1", "4 1 3 5 2", "5 2 4 1 3"}));
    EXPECT_EQ(board->attempt.score, 45 * 9 + 90);
}

// After the swap the left piece fires from column 2 and the right one from column 1. With "5h" and
// "2v", row 2 and column 1 are therefore cleared, not column 2. Two bombs cover columns 0 to 3
// together.
TEST_F(SpecialTest, TwoSwappedSpecialsFireWhereTheyLand) {
    const struct {
        const char *left, *right;
        Picture after;
    } cases[] = {
        {"5h", "2h", {"1 3 5 2 4", "2 4 1 3 5", "_ _ _ _ _", "4 1 3 5 2", "5 2 4 1 3"}},
        {"5h", "2v", {"1 _ 5 2 4", "2 _ 1 3 5", "_ _ _ _ _", "4 _ 3 5 2", "5 _ 4 1 3"}},
        {"5v", "2v", {"1 _ _ 2 4", "2 _ _ 3 5", "3 _ _ 4 1", "4 _ _ 5 2", "5 _ _ 1 3"}},
        {"5h", "2b", {"1 3 5 2 4", "_ _ _ 3 5", "_ _ _ _ _", "_ _ _ 5 2", "5 2 4 1 3"}},
        {"5v", "2b", {"1 3 _ 2 4", "_ _ _ 3 5", "_ _ _ 4 1", "_ _ _ 5 2", "5 2 _ 1 3"}},
        {"5b", "2b", {"1 3 5 2 4", "_ _ _ _ 5", "_ _ _ _ 1", "_ _ _ _ 2", "5 2 4 1 3"}},
    };
    for (auto& c : cases) {
        build(withCells(kPlain, {{2, 1, c.left}, {2, 2, c.right}}));
        swap(2, 1, 2, 2);
        EXPECT_TRUE(settle(2));
        EXPECT_EQ(picture(), c.after) << c.left << " + " << c.right;
        EXPECT_EQ(board->attempt.movesLeft, -1);
    }
}

// The star lands on (1, 2) and the fruit on (1, 1). Four 1s and the star give five times 45,
// without the extra 100 of a star that is set off by a beam.
TEST_F(SpecialTest, StarPlusFruitClearsThatColourThenTheStar) {
    build({"1 2 3 1", "3 * 1 2", "1 3 2 3"});
    swap(1, 1, 1, 2);
    // Waits for the first fruit to go rather than for a fixed time, so that the next check catches
    // the star while it is still in its cell.
    EXPECT_TRUE(HeadlessRunner::runUntil([&] { return !at(0, 0)->getElement(); }, 2));
    EXPECT_TRUE(at(1, 2)->isStar());  // six rounds of shaking against five
    EXPECT_FALSE(board->isIdle());
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(), Picture({"_ 2 3 _", "3 _ _ 2", "_ 3 2 3"}));
    EXPECT_EQ(board->attempt.score, 45 * 5);
    EXPECT_NE(std::find(sounds().begin(), sounds().end(), "music/main_active_star.mp3"),
              sounds().end());
}

// Nine cells are hit but eight pieces go, since the web saves the fruit at (2, 2). The 80 comes
// from the stripe at (2, 0), which fires when it is hit.
TEST_F(SpecialTest, StarPlusStarHitsEveryCellAfterTheShake) {
    build({"1 2 3", "* * 1", "3h 1 2#6"});
    swap(1, 0, 1, 1);
    HeadlessRunner::seconds(1.1);
    EXPECT_EQ(count("_"), 0);  // still shaking
    EXPECT_GT(board->attempt.busyCount, 0);
    EXPECT_TRUE(settle(2));
    // The web takes the hit and breaks; the fruit under it stays.
    EXPECT_EQ(picture(), Picture({"_ _ _", "_ _ _", "_ _ 2"}));
    EXPECT_EQ(board->attempt.score, 45 * 8 + 80);
}

TEST_F(SpecialTest, StarPlusBombTurnsItsColourIntoBombsFiredRowByRow) {
    build(withCells(kPlain, {{2, 1, "*"}, {2, 2, "2b"}}));
    swap(2, 1, 2, 2);
    // The copies fly for 0.7 s after the swap has ended.
    EXPECT_TRUE(HeadlessRunner::runUntil([&] { return at(0, 3)->isEffectBomb(); }, 2));
    // These are the cells of colour 2 after the swap: the bomb has moved from (2, 2) to (2, 1), so
    // that cell is listed in place of (2, 2).
    for (auto [r, c] : {std::pair{0, 3}, {1, 0}, {2, 1}, {3, 4}, {4, 1}}) {
        EXPECT_TRUE(at(r, c)->isEffectBomb()) << r << c;
        EXPECT_TRUE(at(r, c)->getStarEffectXiaochuFlag()) << r << c;
    }
    // The topmost row fires first; the next rows wait for their ticks.
    EXPECT_TRUE(HeadlessRunner::runUntil([&] { return !at(0, 3)->getElement(); }, 0.5));
    // With row 0 already cleared, row 1 must still hold its bomb and its flag, which shows that
    // the rows do not fire in the same tick.
    EXPECT_TRUE(at(1, 0)->isEffectBomb());
    EXPECT_TRUE(at(1, 0)->getStarEffectXiaochuFlag());
    EXPECT_FALSE(board->isIdle());
    EXPECT_TRUE(settle(5));
    EXPECT_EQ(count("2"), 0);
    // The repeating callback must be gone once the last row has fired, and each count it took must
    // have been given back.
    EXPECT_FALSE(board->isScheduled("doStarEffectXiaochu"));
    EXPECT_EQ(board->attempt.busyCount, 0);
}

TEST_F(SpecialTest, StarPlusStripeGivesStripesOfEitherDirection) {
    build(withCells(kPlain, {{2, 1, "*"}, {2, 2, "2h"}}));
    swap(2, 1, 2, 2);
    EXPECT_TRUE(HeadlessRunner::runUntil([&] { return at(0, 3)->haveEffect(); }, 2));
    int heng = 0, shu = 0;
    for (auto [r, c] : {std::pair{0, 3}, {1, 0}, {2, 1}, {3, 4}, {4, 1}}) {
        heng += at(r, c)->isEffectHeng();
        shu += at(r, c)->isEffectShu();
    }
    // The split between the two directions is left open; the sum of 5 shows that each of the five
    // fruits became a stripe.
    EXPECT_EQ(heng + shu, 5);
    EXPECT_TRUE(settle(5));
    EXPECT_EQ(count("2"), 0);
}

// The combination is set up by hand, without a swap: the star stays at (1, 1) and the colour is 1.
// The busy count of 1 plays the part of other work still going on.
TEST_F(SpecialTest, CombinationWaitsUntilTheBoardIsFree) {
    build({"1 2 3 1", "3 * 1 2", "1 3 2 3"});
    board->selection.starSwapCell = at(1, 1);
    board->selection.starSwapColor = 1;
    board->attempt.busyCount = 1;
    board->doStarPlusFruit();
    // Far longer than the combination takes on a free board, so an unchanged picture means that it
    // is waiting.
    HeadlessRunner::seconds(2);
    EXPECT_EQ(picture(), Picture({"1 2 3 1", "3 * 1 2", "1 3 2 3"}));
    board->attempt.busyCount = 0;
    HeadlessRunner::step();
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(picture(), Picture({"_ 2 3 _", "3 _ _ 2", "_ 3 2 3"}));
}

// Checks each fired special's sound, its picture's scale and how long that picture stays.
TEST_F(SpecialTest, FiredSpecialsShowTheirPictureAndSound) {
    const struct {
        const char* token;
        const char* sound;
        float scaleX, scaleY, seconds;
    } cases[] = {
        {"1h", "music/main_active_crossH.mp3", 0.5f, 0.8f, 0.4f},
        {"1v", "music/main_active_crossV.mp3", 0.8f, 0.5f, 0.4f},
        {"1b", "music/main_active_boom.mp3", 1.5f, 1.5f, 0.8f},
    };
    for (auto& c : cases) {
        build({std::string(c.token) + " 2 3"});
        eng::Node* effects = board->getLayers().effect;
        fire(0, 0);
        EXPECT_EQ(sounds().back(), c.sound);
        // The reference keeps the picture alive after the effect layer drops it, so that
        // getParent() can still be called below.
        eng::RefPtr<eng::Node> picture(effects->getChildren().back());
        EXPECT_FLOAT_EQ(picture->getScaleX(), c.scaleX) << c.token;
        EXPECT_FLOAT_EQ(picture->getScaleY(), c.scaleY) << c.token;
        // Samples on both sides of the end: a picture of 0.4 s must be there at 0.35 s and gone at
        // 0.45 s.
        HeadlessRunner::seconds(c.seconds - 0.05);
        EXPECT_EQ(picture->getParent(), effects) << c.token;
        HeadlessRunner::seconds(0.1);
        EXPECT_EQ(picture->getParent(), nullptr) << c.token;
    }
}

TEST_F(SpecialTest, StoppedCombinationLeavesNoCallbackBehind) {
    build(withCells(kPlain, {{2, 1, "*"}, {2, 2, "2b"}}));
    swap(2, 1, 2, 2);
    // The copies are on their way to the fruits of the bomb's colour.
    EXPECT_TRUE(HeadlessRunner::runUntil(
        [&] { return board->getLayers().effect->getChildrenCount() > 0; }, 2));
    // What a retry does: the cells go, the combination stops, the counter starts again.
    board->clearDisk();
    // The combination is stopped before the counter is reset, so whatever stopping does to the
    // counter cannot outlast the reset.
    board->stopCombinations();
    board->attempt.busyCount = 0;
    // Long enough for the flight and the firing to have played out; a callback that survived would
    // show up as a count other than 0.
    HeadlessRunner::seconds(3);
    EXPECT_EQ(board->attempt.busyCount, 0);
    EXPECT_FALSE(board->isScheduled("doStarEffectXiaochu"));
}
