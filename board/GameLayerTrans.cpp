// Board controller: the conveyors' step once a move. Every conveyor cell hands its tile, piece
// and cover on one cell at once; contents that leave the used area come back at its far side.
#include <cstdint>

#include "board/FruitSprite.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "level/TransRules.h"
#include "level/pieces/FruitMonster.h"
#include "level/pieces/FruitMoveStore.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkSprite.h"
#include "level/pieces/WalnutSprite.h"

namespace {
constexpr float kSlide = 0.4f;
constexpr float kStepTime = 0.8f;  // the turn goes on this long after the step began

struct Content {
    eng::RefPtr<MapSprite> tile;
    eng::RefPtr<ElementLayer2> piece;
    eng::RefPtr<MarkSprite> cover;
};

eng::Vec2 stepOf(int direction) {
    const float p = GameLayer::kPitch;
    const eng::Vec2 steps[] = {{0, 0}, {0, p}, {0, -p}, {-p, 0}, {p, 0}};
    return steps[direction];
}

// A picture of a piece for a wrap-around slide: it belongs to no cell and raises no flag.
eng::Node* copyPiece(const ElementLayer2& piece) {
    const int kind = piece.getType(), colour = piece.getColorValue();
    switch (kind) {
        case kPieceWalnut:
            return WalnutSprite::create(kind);
        case kPieceMogu:
            return eng::Sprite::create(FruitSprite::getMoguImagePath(colour));
        case kPieceMonster:
            return FruitMonster::create(colour, kind);
        case kPieceFruit:
        case kPieceDiscolour: {
            FruitSprite* copy = FruitSprite::create(colour, kind);
            if (copy) copy->SetState(piece.getEffect(), false);
            return copy;
        }
        default:
            return FruitMoveStore::create(kind);
    }
}

constexpr int kRowStep[] = {0, -1, 1, 0, 0}, kColStep[] = {0, 0, 0, -1, 1};

// How one cell's sprites go to the next: straight, or across the used area as two slides.
struct Slide {
    eng::Vec2 from, to, step;
    bool wraps;

    // The copy leaves the source one cell further out and goes; the real sprite comes into
    // the target from one cell outside it.
    template <class MakeCopy>
    void run(eng::Node* real, eng::Node* layer, MakeCopy makeCopy) const {
        eng::Vec2 start = from;
        if (wraps) {
            eng::Node* copy = makeCopy();
            if (copy && layer) {
                layer->addChild(copy);
                copy->setPosition(from);
                copy->runAction(eng::Sequence::create(
                    {eng::MoveTo::create(kSlide, from + step), eng::RemoveSelf::create()}));
            }
            start = to - step;
        }
        real->setPosition(start);
        real->runAction(eng::MoveTo::create(kSlide, to));
    }
};
}  // namespace

void GameLayer::objectTransOperate() {
    if (!trans::moves(record)) return;  // the check has said why; such conveyors stay still
    const int64_t started = monotonicMillis();
    ++attempt.busyCount;
    if (GameObject* cell = getObject(selection.selRow, selection.selCol)) cell->clearSelect();
    selection.hasSelection = false;
    Content snap[kSize][kSize];
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (GameObject* cell = cells[r][c])
                snap[r][c] = {cell->getMap(), cell->getElement(), cell->getMark3()};
        }
    }
    bool received[kSize][kSize] = {};
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            GameObject* from = cells[r][c];
            const int d = from ? from->getTransNextType() : 0;
            int tr = 0, tc = 0;
            if (!from || record.transGrid[r][c] == 0 || d == 0 ||
                !trans::targetOf(record, r, c, d, tr, tc) || !cells[tr][tc])
                continue;
            GameObject* to = cells[tr][tc];
            const Content& moving = snap[r][c];
            to->setMap(moving.tile.get());
            to->setFruit(moving.piece.get());
            to->setMark3(moving.cover.get());
            received[tr][tc] = true;
            if (!received[r][c]) {
                from->setMap(nullptr);
                from->setFruit(nullptr);
                from->setMark3(nullptr);
            }
            const bool wraps = tr != r + kRowStep[d] || tc != c + kColStep[d];
            const BoardLayers& layers = getLayers();
            const Slide ways = {from->getPos(), to->getPos(), stepOf(d), wraps};
            if (moving.tile)
                ways.run(moving.tile.get(), layers.tile,
                         [&] { return MapSprite::create(moving.tile->getType()); });
            if (moving.piece)
                ways.run(moving.piece.get(), layers.piece,
                         [&] { return copyPiece(*moving.piece); });
            if (moving.cover)
                ways.run(moving.cover.get(), layers.cover,
                         [&] { return GameObject::createTempMark3(moving.cover.get()); });
        }
    }
    runAction(eng::Sequence::create({eng::DelayTime::create(kStepTime),
                                     eng::CallFunc::create([this] { callBackDoTransMove(); })}));
    eng::log("objectTransOperate %lld(ms)", static_cast<long long>(monotonicMillis() - started));
}

// The contents have arrived: an empty cell carried under a piece that can fall is filled,
// lines they make are taken, and then the turn ends.
void GameLayer::callBackDoTransMove() {
    if (attempt.busyCount > 0) --attempt.busyCount;
    doFillFruitOperate();
    doXiaochu();
}
