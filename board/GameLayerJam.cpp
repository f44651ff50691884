// Board controller: the jam step of an idle frame, in which every jam absorbs what it received.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/pieces/MarkJam.h"

namespace {
template <class Fn>
void eachJam(const GameLayer& board, Fn fn) {
    for (auto& row : board.cells) {
        for (GameObject* cell : row) {
            if (auto* jam = cell ? dynamic_cast<MarkJam*>(cell->getMark3()) : nullptr) fn(*jam);
        }
    }
}
}  // namespace

void GameLayer::objectMarkJamOperate() {
    eachJam(*this, [](MarkJam& jam) { jam.jamShatter(); });
}

bool GameLayer::anyJamPending() const {
    bool pending = false;
    eachJam(*this, [&pending](MarkJam& jam) { pending = pending || jam.hasPending(); });
    return pending;
}
