// A board on a running scene, with cells made on demand and its refill hooks counted.
#pragma once

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "tests/support/EngineFixture.h"

// Counts what the cells ask of the board.
class CountingBoard : public GameLayer {
public:
    void xiaLouFinish() override { ++landings; }
    void doFillFruitOperate() override { ++refills; }
    int landings = 0, refills = 0;
};

class BoardFixture : public EngineFixture {
protected:
    void SetUp() override;

    // The cell at [row][col] on a full 9 x 9 board, made on first use.
    GameObject* cell(int row, int col);
    // A cell holding a piece of `kind` (0: none) and colour, with an effect and a cover (0: none).
    GameObject* cellWith(int kind, int colour = 1, int effect = 0, int cover = 0);

    CountingBoard* board = nullptr;

private:
    int next_ = 0;
};
