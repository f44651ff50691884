// Board controller: reshuffling a board without moves, and the emergency refill.
#include <vector>

#include "app/base/GameRandom.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace {
constexpr int kShuffleAttempts = 5;
constexpr float kShuffleSlide = 0.8f;

// The fruits that take part in a reshuffle, in row order of the used area, and the piece each
// one held before.
struct Arrangement {
    std::vector<GameObject*> cells;
    std::vector<eng::RefPtr<ElementLayer2>> pieces;

    void restore() const {
        for (size_t i = 0; i < cells.size(); ++i) cells[i]->setFruit(pieces[i].get());
    }
};

Arrangement candidates(const GameLayer& board) {
    Arrangement a;
    for (int r = 0; r < board.rows; ++r) {
        for (int c = 0; c < board.cols; ++c) {
            GameObject* cell = board.getObject(r, c);
            if (!cell || !cell->canAfreshPaixu() || !cell->getFruit()) continue;
            a.cells.push_back(cell);
            a.pieces.push_back(cell->getElement());
        }
    }
    return a;
}

// Deals the pieces anew: each cell takes the first piece left at or after a random position of
// the used area, or else the first piece left.
void deal(const GameLayer& board, const Arrangement& a) {
    std::vector<bool> taken(a.cells.size(), false);
    auto order = [&board](const GameObject* cell) {
        return cell->getRow() * board.cols + cell->getCol();
    };
    for (GameObject* cell : a.cells) {
        int start = int(GameRandom::next(board.rows)) * board.cols;
        start += int(GameRandom::next(board.cols));
        size_t pick = a.cells.size();
        for (size_t i = 0; i < a.cells.size() && pick == a.cells.size(); ++i) {
            if (!taken[i] && order(a.cells[i]) >= start) pick = i;
        }
        for (size_t i = 0; i < a.cells.size() && pick == a.cells.size(); ++i) {
            if (!taken[i]) pick = i;
        }
        taken[pick] = true;
        cell->setFruit(a.pieces[pick].get());
    }
}

// Every piece slides to its new cell; the last one holds the board, and lines made by the
// shuffle are eliminated when it arrives.
void slideShuffled(GameLayer& board, const std::vector<GameObject*>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        GameObject* cell = cells[i];
        ElementLayer2* piece = cell->getElement();
        bool last = i + 1 == cells.size();
        piece->addActionCount();
        if (last) {
            ++board.attempt.busyCount;
            board.attempt.rearranging = true;
        }
        eng::RefPtr<ElementLayer2> held(piece);
        piece->stopAllActions();
        piece->runAction(eng::Sequence::create({
            eng::MoveTo::create(kShuffleSlide, cell->getPos()),
            eng::CallFunc::create([&board, held, last] {
                held->minusActionCount();
                if (!last) return;
                --board.attempt.busyCount;
                board.attempt.rearranging = false;
                board.doXiaochu();
            }),
        }));
    }
}
}  // namespace

void GameLayer::doRandomPaixu() {
    int64_t started = monotonicMillis();
    if (GameObject* selected = getObject(selection.selRow, selection.selCol))
        selected->clearSelect();
    selection.hasSelection = false;
    Arrangement before = candidates(*this);
    bool accepted = false;
    for (int tries = 0; tries < kShuffleAttempts && !accepted; ++tries) {
        deal(*this, before);
        accepted = CheckCanXiaochu(false);
        if (!accepted) before.restore();
    }
    if (accepted) {
        slideShuffled(*this, before.cells);
    } else {
        doRandomAddFruit();
    }
    eng::log("doRandomPaixu %lld(ms)", static_cast<long long>(monotonicMillis() - started));
}

void GameLayer::doRandomAddFruit() {
    bool first = true;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            GameObject* cell = getObject(r, c);
            if (!cell || !cell->canAddFruit()) continue;
            cell->AddFruit(int(GameRandom::next(5)) + 1, kPieceFruit);
            ElementLayer2* piece = cell->getElement();
            piece->setScale(0.1f);
            auto* grow = eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.0f));
            if (!first) {
                piece->runAction(grow);
                continue;
            }
            // The first new fruit holds the board until it has grown.
            first = false;
            attempt.rearranging = true;
            ++attempt.busyCount;
            piece->runAction(eng::Sequence::create({
                grow,
                eng::CallFunc::create([this] {
                    attempt.rearranging = false;
                    --attempt.busyCount;
                    doXiaochu();
                }),
            }));
        }
    }
}
