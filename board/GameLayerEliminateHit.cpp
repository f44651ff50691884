// Board controller: hitting a cell, and the effects that a special fruit fires when it is hit.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/ShoujiType.h"

namespace {
constexpr int kStripeScore = 80, kBombScore = 90, kStarScore = 100;
enum EffectPicture { kBeamHorizontal = 0, kBeamVertical = 1, kBombPicture = 2 };

// What a special fires: its kind of effect, the colour it passes to stars it reaches, and
// where it stands.
class Firing {
public:
    Firing(GameLayer& board, GameObject* cell, int colour)
        : b_(board), cell_(cell), colour_(colour), row_(cell->getRow()), col_(cell->getCol()) {}

    void fire(int effect) {
        switch (effect) {
            case kEffectHeng:
                stripe(false);
                break;
            case kEffectShu:
                stripe(true);
                break;
            case kEffectBomb:
                bomb();
                break;
            case kEffectStar:
                star();
                break;
            default:
                break;
        }
    }

private:
    // A stripe reaches its row (right side first) or column (downwards first), one distance
    // after the other; a stone stops that side. Holes are passed over.
    void stripe(bool vertical) {
        b_.collectObject(cell_->getPos(), ShoujiType::kLineXiaochu);
        b_.attempt.score += kStripeScore;
        b_.PlayEffectXiaochu(cell_->getPos(), vertical ? kBeamVertical : kBeamHorizontal);
        bool stopped[2] = {false, false};
        for (int d = 1; d < GameLayer::kSize; ++d) {
            for (int side = 0; side < 2; ++side) {
                int step = side == 0 ? d : -d;
                GameObject* cell =
                    vertical ? b_.getObject(row_ + step, col_) : b_.getObject(row_, col_ + step);
                if (stopped[side] || !cell) continue;
                if (cell->isStone()) {
                    stopped[side] = true;
                    continue;
                }
                reach(cell);
            }
        }
    }

    void bomb() {
        b_.attempt.score += kBombScore;
        b_.PlayEffectXiaochu(cell_->getPos(), kBombPicture);
        for (int r = row_ - 1; r <= row_ + 1; ++r) {
            for (int c = col_ - 1; c <= col_ + 1; ++c) {
                GameObject* cell = b_.getObject(r, c);
                if (!cell || cell == cell_) continue;
                cell->setByBomb(true);
                reach(cell);
            }
        }
    }

    // A star fires only once an effect gave it a colour: every cell of that colour is reached.
    void star() {
        if (colour_ == kColorNone) return;
        b_.attempt.score += kStarScore;
        for (auto& row : b_.cells) {
            for (GameObject* cell : row) {
                if (cell && cell != cell_ && cell->getColorValue() == colour_)
                    b_.queueXiaochu(cell);
            }
        }
    }

    // A star reached by an effect takes the colour of the fruit that fired it.
    void reach(GameObject* cell) {
        if (cell->isStar()) cell->setColorValue(colour_);
        b_.queueXiaochu(cell);
    }

    GameLayer& b_;
    GameObject* cell_;
    int colour_;
    int row_, col_;
};
}  // namespace

void GameLayer::eliminateObject(int row, int col, int newEffect, int kind) {
    GameObject* cell = getObject(row, col);
    if (!cell || !cell->actionFinish()) return;
    int effect = cell->getEffect();
    bool covered = cell->haveMark();
    int colour = cell->getColorValue();
    cell->eliminate(newEffect, kind);
    if (covered) return;
    if (kind == kEliminateLine) {
        const int sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (auto& side : sides) {
            if (GameObject* n = getObject(row + side[0], col + side[1])) n->doZhenSui();
        }
    }
    Firing(*this, cell, colour).fire(effect);
}

void GameLayer::eliminateObject(int row, int col, int newEffect, bool line) {
    eliminateObject(row, col, newEffect, line ? int(kEliminateLine) : int(kEliminateChain));
}
