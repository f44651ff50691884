// A real board built from an ASCII picture and driven on the virtual clock.
//
// One token per grid position, separated by spaces, row 0 on top:
//   .  hole          _  empty cell          1-6  fruit of that colour
//   h v b after a colour: horizontal stripe, vertical stripe, bomb
//   *  star (colourless; *3 a star that took colour 3)
//   d3 discolour fruit   m3 mushroom   M3 monster   W walnut   S stone (10)   T stone (11)
//   B snake body (14)    L snake tail (15)
//   #k after any token: a cover of kind k ("3#6": a fruit of colour 3 under a web)
//   @k last: a tile of kind k ("1@3": a fruit on a double block); pictures leave tiles out
// Fences come as a second picture of "weilan" codes (0 none, 1 top, 2 bottom, 3 left,
// 4 right), mirrored onto the neighbour as the level set-up does.
#pragma once

#include <string>
#include <vector>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "tests/support/EngineFixture.h"

using Picture = std::vector<std::string>;

// The real board, whose refill and line search a case can switch off to watch one rule at a
// time, and which records the goals collected.
class CaseBoard : public GameLayer {
public:
    void doFillFruitOperate() override {
        if (gravity) GameLayer::doFillFruitOperate();
    }
    void doEliminateOperate() override {
        if (lines) GameLayer::doEliminateOperate();
    }
    bool collectObject(const eng::Vec2& from, const eng::Vec2& to, int type) override {
        collected.push_back(type);
        return GameLayer::collectObject(from, to, type);
    }
    bool gravity = true, lines = true;
    std::vector<int> collected;
};

class BoardCase : public EngineFixture {
protected:
    void SetUp() override;

    // Replaces the board by a new one built from the picture.
    void build(const Picture& rows, const Picture& fences = {});
    // The board in the same notation.
    Picture picture() const;
    // The same, with "+" for every piece that the board made after `build`.
    Picture shape() const;
    // Steps frames, the chain step in each, until the board is idle and its chain queue is
    // empty; false when `maxSeconds` pass first.
    bool settle(double maxSeconds = 10);
    // The player selects one cell and swaps it with its neighbour.
    void swap(int row, int col, int toRow, int toCol);

    GameObject* at(int row, int col) const { return board->getObject(row, col); }
    // Every sound effect asked for since the set-up, in order.
    const std::vector<std::string>& sounds() const;

    CaseBoard* board = nullptr;
    // What the next board built does with its refill and line search.
    bool gravity = true, lines = true;
    // The strength the next board's creatures take.
    int markHp = 1;

private:
    void newBoard();
    Picture render(bool markNew) const;
};
