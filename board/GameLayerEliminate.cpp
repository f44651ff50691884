// Board controller: finding the lines on the board, choosing where their special fruit stands,
// and the elimination sounds.
#include "app/base/GameGlobals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/SheetAnimation.h"

namespace {
constexpr int kComboSounds = 9;

// A cell takes part in a line when it holds a fruit and runs nothing.
bool takesPart(const GameObject* cell) {
    return cell && cell->haveFruit() && cell->actionFinish();
}

// Whether the cell takes part in a line of `colour` (a colour that lines use): the colour is
// asked first, as most cells of a pass end the line there.
bool continuesLine(const GameObject* cell, int colour) {
    return cell && cell->getColorValue() == colour && cell->actionFinish();
}

// One pass over the board, along rows (horizontal) or down columns (vertical).
class LinePass {
public:
    LinePass(GameLayer& board, bool vertical) : b_(board), dr_(vertical), dc_(!vertical) {}

    // Hits the line that starts at [row][col], if any; returns how far the scan moves on: past
    // the run of alike cells that starts there, hit or not. The cells of a hit line are not
    // counted again, and a run left as it is holds no line further on, as nothing changed.
    int lineAt(int row, int col) {
        row_ = row, col_ = col;
        GameObject* first = b_.getObject(row, col);
        int colour = first ? first->getColorValue() : kColorNone;
        if (colour == kColorNone || !first->actionFinish()) return 1;
        int n = 1;
        while (continuesLine(at(n), colour)) ++n;
        if (n >= 5) {
            hitRun(n, kEffectStar);
        } else if (n == 4) {
            // A horizontal line leaves a vertical stripe, a vertical line a horizontal one.
            hitRun(n, dc_ ? kEffectShu : kEffectHeng);
        } else if (n == 3) {
            hitLineOfThree(first);
        }
        return n;
    }

private:
    GameObject* at(int i) const { return b_.getObject(row_ + i * dr_, col_ + i * dc_); }
    bool isMarked(int i) const {
        int r = row_ + i * dr_, c = col_ + i * dc_;
        return (r == b_.selection.swapRow && c == b_.selection.swapCol) ||
               (r == b_.selection.selRow && c == b_.selection.selCol);
    }
    void hit(GameObject* cell, int effect) {
        b_.eliminateObject(cell->getRow(), cell->getCol(), effect, kEliminateLine);
    }

    // The special stands where the player's swap put a fruit into the line (the last such
    // cell along it), or else at the line's third cell.
    int specialIndex(int n) const {
        int special = 2;
        for (int i = 0; i < n; ++i) {
            if (isMarked(i)) special = i;
        }
        return special;
    }

    void hitRun(int n, int effect) {
        int special = specialIndex(n);
        for (int i = 0; i < n; ++i) hit(at(i), i == special ? effect : kEffectNone);
    }

    // Only horizontal lines of three make bombs; a vertical one may be left for later.
    void hitLineOfThree(GameObject* first) {
        if (dc_) {
            if (!hitBombShape(first)) hitRun(3, kEffectNone);
        } else if (landingOnTop(first)) {
            return;
        } else {
            hitRun(3, kEffectNone);
        }
        b_.PlayXiaoChuMusic();
    }

    // Two alike cells above, around or below a cell of a horizontal line of three make an L or
    // T shape: the cell of the line becomes a bomb.
    bool hitBombShape(GameObject* first) {
        for (int i = 0; i < 3; ++i) {
            int r = row_, c = col_ + i;
            const int pairs[3][2] = {{-2, -1}, {-1, 1}, {1, 2}};
            for (auto& pair : pairs) {
                GameObject* p = b_.getObject(r + pair[0], c);
                GameObject* q = b_.getObject(r + pair[1], c);
                if (!takesPart(p) || !takesPart(q) || !p->isSameColor(first) ||
                    !q->isSameColor(first))
                    continue;
                hit(at(i), kEffectBomb);
                hit(p, kEffectNone);
                hit(q, kEffectNone);
                for (int j = 0; j < 3; ++j) {
                    if (j != i) hit(at(j), kEffectNone);
                }
                return true;
            }
        }
        return false;
    }

    // A vertical line of three waits while an alike piece is still landing on top of it: it
    // may become a line of four.
    bool landingOnTop(GameObject* first) const {
        GameObject* above = b_.getObject(row_ - 1, col_);
        return above && above->haveFruit() && above->isSameColor(first) && !above->actionFinish();
    }

    GameLayer& b_;
    int dr_, dc_;
    int row_ = 0, col_ = 0;
};
}  // namespace

void GameLayer::doEliminateOperate() {
    ++attempt.busyCount;
    LinePass rowsPass(*this, false);
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize;) c += rowsPass.lineAt(r, c);
    }
    LinePass columnsPass(*this, true);
    for (int c = 0; c < kSize; ++c) {
        for (int r = 0; r < kSize;) r += columnsPass.lineAt(r, c);
    }
    --attempt.busyCount;
}

void GameLayer::doXiaochu() {
    selection.selRow = selection.selCol = selection.swapRow = selection.swapCol = -1;
    doEliminateOperate();
}

void GameLayer::PlayXiaoChuMusic() {
    playEffect(formatPath("music/main_eliminate%d.mp3", attempt.comboCount + 1));
    attempt.comboCount = (attempt.comboCount + 1) % kComboSounds;
}
