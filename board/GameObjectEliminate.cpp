// Board cell: the hit of a cell, which eliminates its piece or damages its cover and tile.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/ShoujiType.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkSprite.h"

namespace {
constexpr int kPieceScore = 45;

// The goal a piece collects when it is eliminated: its colour for fruits (a star has none),
// or the mushroom and monster goals.
int goalOf(const ElementLayer2& piece) {
    switch (piece.getType()) {
        case kPieceMogu:
            return ShoujiType::kMogu;
        case kPieceMonster:
            return ShoujiType::kMonster;
        default:
            return piece.isStar() ? 0 : piece.getColorValue();
    }
}
}  // namespace

void GameObject::eliminate(int newEffect, int kind) {
    if (mark3_) {
        mark3_->eliminate();
        return;
    }
    if (piece_) {
        if (!piece_->canXiaochu() || !actionFinish()) return;
        eliminatePiece(newEffect, kind);
    }
    if (map_) map_->Detonate();
}

void GameObject::eliminatePiece(int newEffect, int kind) {
    int goal = goalOf(*piece_);
    bool collected = false;
    if (board_) {
        board_->attempt.score += kPieceScore;
        PlayStarFlyEffect(pos_, board_->scoreStarTarget());
        collected = goal > 0 && board_->collectObject(pos_, goal);
    }
    // A piece that takes the effect of a new special stays; the burst keeps the timing.
    if (newEffect >= 1 && piece_->SetState(newEffect, true)) {
        PlayDestroyEffect(false, kind);
        return;
    }
    eng::RefPtr<ElementLayer2> piece = piece_;
    piece->setOwner(nullptr);
    piece_ = nullptr;
    PlayDestroyEffect(true, kind);
    GameObject* jam = nullptr;
    bool feedsJam = s_have_mark_jam_ && (kind == kEliminateLine || kind == kEliminateHammer);
    if (collected) {
        piece->removeFromParent();  // the goal icon flies instead
    } else if (feedsJam && (jam = getJamObject())) {
        PlayFruitFlyJamEffect(piece.get(), jam);
    } else {
        PlayFruitDestroyEffect(piece.get());
    }
}

void GameObject::doGameLayerEliminateOperate(int kind) {
    if (board_) board_->eliminateObject(row_, col_, kEffectNone, kind);
}

void GameObject::doGameLayerEliminateOperate() {
    if (board_) board_->doEliminateOperate();
}
