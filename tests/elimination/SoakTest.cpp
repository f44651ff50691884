// A long seeded play of random moves on several levels: after every move the board settles
// with no piece left hanging, every piece in exactly one cell, and a move to make.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/HeadlessLevel.h"
#include "store/PrefKeys.h"
#include "tests/setup/LevelBoardFixture.h"

using eng::HeadlessRunner;

namespace {
constexpr int kMovesPerLevel = 40;

// Our own small levels add what the first levels lack: fences, boxes, webs, clouds, stones.
const TinyLevel kFenced = {{"- - - - - - -", "- - - - - - -", "- - . - . - -", "- - - - - - -",
                            "- - - - - - -", "- - - - - - -"},
                           {{"weilan", "0000000 0020400 0000000 0100300 0004000 0000000"}}};
const TinyLevel kCovered = {
    {"- - - - - - - -", "- x - - - - x -", "- - - - - - - -", "- - - - - - - -", "- - - - - - - -",
     "- - - - - - - -", "- - - - - - - -"},
    {{"three", "00000000 01000010 00060000 00000B00 00700000"},
     {"two", "11111111 11111111 11111111 11A11111 11111111 11111BA1"}}};

// Every cover of the obstacle families that the shipped levels leave out, a block under each
// kind of cover, and fences of the second kind.
const TinyLevel kEveryCover = {
    {"- - - - - - - -", "- - - - - - - -", "- - - - - - - -", "- - - - - - - -", "- - - - - - - -",
     "- - - - - - - -", "- - - - - - - -", "- - - - - - - -"},
    {{"three", "00000000 07A00J00 00000000 0D00E090 00000000 05000H00 000C0000 00000000"},
     {"one", "11111111 13311111 11111111 13111111 11111111 13111111 11111111 11111111"},
     {"weilan", "00000000 00000000 00000000 00000000 00600800 00000000 00000000 00000000"}}};

// Creatures that act on their own: a pig and a bear (2 x 2), a snake whose track ends at a
// stone, so that it crawls and is hit but never bites (a bite would end the play), and mice
// that walk home one after the other.
const TinyLevel kCreatures = {
    {"- - - - - - - -", "- - - - - - - -", "- - - - - - - -", "- - - - - - - -", "- - - - - - - -",
     "- - - - - - - -", "- - - - - - - -", "- - - - - - - -"},
    {{"three", "NN000000 NN000000 00000000 0000UU00 0000UU00 00000000 V0000000 T0000000"},
     {"one", "11111111 11111111 11111111 11111111 11111111 11111111 1AAAAAA1 45555561"},
     {"two", "11111111 11111111 11111111 11111111 11111111 11111111 111111A1 11111111"},
     {"pig_hp", "6"},
     {"bear_hp", "6"},
     {"snake_hp", "4"},
     {"mouse", "5"}}};

// Specials side by side, so that every kind of combination comes up.
const TinyLevel kSpecials = {
    {"- - - - - - -", "- s s - 2h 3v -", "- - - - - - -", "- 4b s - s 1h -", "- - - - - - -",
     "- 5v 1b - s 2b -", "- - - - - - -"},
    {}};

// Every special piece, a row of conveyors closing through the wrap-around and a cat under
// double ice. The monsters sit under holes, fenced in on their sides and below, so that they
// can never get away.
const TinyLevel kPieces = {
    {"- . - - - - . -", "- - - - - - - -", "- - - - - - - -", "- - - - - - - -", "- - - - - - - -",
     "- - - - - - - -", "- - - - - - - -", "- - - - - - - -"},
    {{"two", "11111111 1D1111D1 11C11111 11111111 1A1111B1 11111C11 16111111 11111111"},
     {"one", "10111101 11111111 11111111 11111111 11111111 11111111 11111331 11111111"},
     {"weilan", "00000000 03300330 01000010 00000000 00000000 00000000 00000000 00000000"},
     {"trans", "00000000 00000000 00000000 44444444 00000000 00000000 00000000 00000000"},
     {"rescue", "00000000 00000000 00000000 00000000 00000000 00000000 00000BB0 00000000"},
     {"hetao", "2"},
     {"hetaojiepan", "11111111"},
     {"mogu_minhp", "3"},
     {"mogu_maxhp", "6"},
     {"mogu_maxnum", "2"},
     {"fruit_type1", "9999"}}};  // never won: the play is about the board

class SoakTest : public LevelBoardTest {
protected:
    // Plays a level of the game's own set as level `number`.
    GameLayer* playLevel(int number) {
        GameLayer* board = HeadlessLevel::open(number);
        EXPECT_TRUE(HeadlessLevel::playOpening(board));
        return board;
    }

    // Steps frames until the board rests, checking that no counter ever goes below zero.
    bool rest(GameLayer* board, double seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            if (board->atRest() && !board->attempt.playerMoved) return true;
            HeadlessRunner::step();
            if (board->attempt.busyCount < 0) return false;
        }
        return false;
    }

    // A random accepted swap, made with two taps on the cell centres. Swaps of specials are
    // rare in random play, so the bot takes one whenever it can: the combinations are what
    // strains the counters most.
    bool playMove(GameLayer* board) {
        std::vector<std::pair<GameObject*, GameObject*>> moves[2];
        for (int r = 0; r < GameLayer::kSize; ++r) {
            for (int c = 0; c < GameLayer::kSize; ++c) {
                GameObject* a = board->getObject(r, c);
                for (auto [dr, dc, side] : {std::tuple{0, 1, GameObject::kRight},
                                            std::tuple{1, 0, GameObject::kBottom}}) {
                    GameObject* b = board->getObject(r + dr, c + dc);
                    if (!a || !b || !a->canSwap() || !b->canSwap() || a->haveWeilan(side)) continue;
                    if (!board->CanXiaoChu(r, c, r + dr, c + dc)) continue;
                    bool special =
                        a->isStar() || b->isStar() || (a->haveEffect() && b->haveEffect());
                    moves[special].push_back({a, b});
                }
            }
        }
        auto& pick = moves[1].empty() ? moves[0] : moves[1];
        if (pick.empty()) return false;
        auto [a, b] = pick[std::uniform_int_distribution<size_t>(0, pick.size() - 1)(bot_)];
        HeadlessRunner::tap(a->getPos());
        HeadlessRunner::tap(b->getPos());
        return board->attempt.playerMoved;
    }

    // No empty cell that can take a piece is left under a piece that can fall to it, or
    // under an open way up to its column's top cell.
    static void expectNothingHangs(GameLayer* board, int move) {
        for (int c = 0; c < GameLayer::kSize; ++c) {
            for (int r = 0; r < GameLayer::kSize; ++r) {
                GameObject* empty = board->getObject(r, c);
                if (!empty || !empty->canAddFruit()) continue;
                GameObject* lower = empty;
                bool open = true;
                for (int up = r - 1; up >= 0 && open; --up) {
                    GameObject* cell = board->getObject(up, c);
                    if (!cell) continue;
                    if (lower->haveWeilan(GameObject::kTop) ||
                        cell->haveWeilan(GameObject::kBottom)) {
                        open = false;
                        break;
                    }
                    EXPECT_FALSE(cell->canMove())
                        << "move " << move << ": [" << up << "][" << c << "] over [" << r << "]";
                    open = cell->canAddFruit();
                    lower = cell;
                }
                if (open && !lower->haveWeilan(GameObject::kTop))
                    ADD_FAILURE() << "move " << move << ": [" << r << "][" << c
                                  << "] is open to the top and empty";
            }
        }
    }

    // Every piece on the piece layer lies in exactly one cell, which it names as its owner.
    static void expectPiecesOwned(GameLayer* board, int move) {
        std::set<const eng::Node*> inCells;
        for (auto& row : board->cells) {
            for (GameObject* cell : row) {
                ElementLayer2* piece = cell ? cell->getElement() : nullptr;
                if (!piece) continue;
                EXPECT_TRUE(inCells.insert(piece).second) << "move " << move;
                EXPECT_EQ(piece->getOwner(), cell) << "move " << move;
                // A landed piece may still bounce, by at most 4 points.
                eng::Vec2 off = piece->getPosition() - cell->getPos();
                EXPECT_TRUE(std::abs(off.x) < 0.5f && std::abs(off.y) <= 4.0f) << "move " << move;
            }
        }
        size_t onLayer = 0;
        for (eng::Node* child : board->getLayers().piece->getChildren()) {
            if (!dynamic_cast<ElementLayer2*>(child)) continue;
            ++onLayer;
            EXPECT_TRUE(inCells.count(child)) << "move " << move << ": a piece of no cell";
        }
        EXPECT_EQ(onLayer, inCells.size()) << "move " << move;
    }

    void soak(GameLayer* board, const std::string& name) {
        // Moves levels, played on past their limit and never won (blocks stay to clear): the
        // play is about the board, not the level.
        board->attempt.movesLeft = kMovesPerLevel + 1;
        board->attempt.blocksLeft = 1 << 20;
        for (int move = 0; move < kMovesPerLevel; ++move) {
            SCOPED_TRACE(name + ", move " + std::to_string(move));
            // A board without a move is reshuffled by the hint tick within a few seconds.
            ASSERT_TRUE(HeadlessRunner::runUntil(
                [board] { return board->canTouchBegan() && board->CheckCanXiaochu(false); }, 20));
            ASSERT_TRUE(playMove(board));
            ASSERT_TRUE(rest(board, 60));
            EXPECT_EQ(board->attempt.busyCount, 0);
            expectNothingHangs(board, move);
            expectPiecesOwned(board, move);
        }
    }

    std::mt19937 bot_{20240611};
};
}  // namespace

TEST_F(SoakTest, RandomPlaySettlesOnEveryLevel) {
    for (int level : {7, 10, 19, 22, 30, 37, 46, 51, 56, 60, 62, 63, 66, 67, 70, 74, 79, 83, 91})
        soak(playLevel(level), "level " + std::to_string(level));
    soak(play(kEveryCover, 104), "every cover");
    soak(play(kFenced, 101), "fences");
    soak(play(kCovered, 102), "covers and stones");
    soak(play(kSpecials, 103), "specials");
    soak(play(kCreatures, 105), "creatures");
    for (int level : {113, 123, 130, 137})
        soak(playLevel(level), "level " + std::to_string(level));
    soak(play(kPieces, 106), "special pieces");
}
