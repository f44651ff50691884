// Board input: touches on the board become selections, swipes, swaps and prop targets.
#include <cstdlib>

#include "app/base/GameGlobals.h"
#include "board/BoardSignals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/input/Touch.h"

namespace {
bool areNeighbours(int r1, int c1, int r2, int c2) {
    // The same cell gives 0 and a diagonal one 2, so both are refused.
    return std::abs(r1 - r2) + std::abs(c1 - c2) == 1;
}
}  // namespace

// A touch is taken only while nothing moves and the player is meant to play.
bool GameLayer::acceptsTouch(bool withSignals) const {
    // onTouchEnded passes false for withSignals, so a raised board signal blocks a new touch but
    // not the end of one.
    return attempt.initFinish && !attempt.levelOver && atRest() && !attempt.rearranging &&
           !(withSignals && boardSignalRaised());
}

bool GameLayer::canTouchBegan() const {
    return acceptsTouch(true);
}

bool GameLayer::canTouch(int row, int col) const {
    GameObject* cell = getObject(row, col);
    // The hammer may hit cells that otherwise refuse a touch, but a hole has no cell and is
    // refused even then.
    return cell && (cell->canTouch() || attempt.hammerMode);
}

bool GameLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // A refused touch also returns true, so the result does not tell whether the touch was used.
    if (!acceptsTouch(true)) return true;
    // Raised for the whole handling and lowered at the end; a return added in between would leave
    // the board busy.
    ++attempt.busyCount;
    touchBegan_ = touch->getLocation();
    int row = -1, col = -1;
    if (hitCell(touchBegan_, row, col)) {
        if (canTouch(row, col)) {
            touchCell(row, col);
        } else {
            dropArmedProp();
        }
    }
    --attempt.busyCount;
    return true;
}

// An armed prop touched on a hole, a stone or an empty cell is put down unspent.
void GameLayer::dropArmedProp() {
    // With no prop armed, touching a hole keeps the current selection.
    if (!attempt.hammerMode && !attempt.magicMode && !attempt.superMagicMode && !attempt.swapMode)
        return;
    if (selection.hasSelection) {
        if (GameObject* cell = getObject(selection.selRow, selection.selCol)) cell->clearSelect();
        selection.hasSelection = false;
    }
    for (int prop = 0; prop < kPropCount; ++prop) selectButton(prop, false);
}

void GameLayer::touchCell(int row, int col) {
    attempt.comboCount = 0;
    if (attempt.hammerMode) {
        DoHammer(row, col);
    } else if (attempt.magicMode) {
        // Selecting is only half of this prop: the release reaches swipe, which passes the
        // direction to DoMagicbar.
        setSelect(row, col);
    } else if (attempt.superMagicMode) {
        DoSuperMagicbar(row, col);
    } else if (!selection.hasSelection) {
        setSelect(row, col);
        if (attempt.swapMode) {
            hud.setVisible("Image_swap_select_fruit1", false);
            hud.setVisible("Image_swap_select_fruit2", true);
        }
    } else if (row == selection.selRow && col == selection.selCol) {
        // The selection stays, so a swipe can still start from a cell that was selected by an
        // earlier tap.
        return;
    } else if (attempt.swapMode) {
        // The swap prop takes any two cells.
        DoSwap(row, col);
    } else if (areNeighbours(row, col, selection.selRow, selection.selCol)) {
        DoAdjacentSwap(row, col);
    } else {
        // A cell too far away to swap with becomes the new selection.
        setSelect(row, col);
    }
}

void GameLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // The swap prop waits for a second touch, so its first release must not be read as a swipe,
    // which would swap with a neighbour instead.
    if ((attempt.swapMode && selection.hasSelection) || !acceptsTouch(false)) return;
    ++attempt.busyCount;
    touchEnded_ = touch->getLocation();
    if (selection.hasSelection) swipe(touchBegan_, touchEnded_);
    --attempt.busyCount;
}

// Any movement of a point counts, towards the larger of the two directions; a tap or an exact
// diagonal does nothing.
void GameLayer::swipe(const eng::Vec2& from, const eng::Vec2& to) {
    int dx = static_cast<int>(to.x - from.x), dy = static_cast<int>(to.y - from.y);
    if (attempt.magicMode) {
        // 1 stands for a mainly sideways move and 2 for anything else, so a plain tap, with both
        // distances 0, passes 2.
        DoMagicbar(std::abs(dx) > std::abs(dy) ? 1 : 2);
        return;
    }
    int row = selection.selRow, col = selection.selCol;
    if (std::abs(dx) > std::abs(dy)) {
        // The sideways distance is the larger one and so cannot be 0, which leaves exactly one of
        // these two tests true. The column limits keep the target on the board.
        if (dx >= 1 && col <= kSize - 2) moveCheck(row, col + 1);
        if (dx <= 0 && col >= 1) moveCheck(row, col - 1);
    } else if (std::abs(dy) > std::abs(dx)) {
        // Rows count downwards while y grows upwards: a move from y 300 to 260 gives -40 and goes
        // from row 3 to row 4.
        if (dy <= 0 && row <= kSize - 2) moveCheck(row + 1, col);
        if (dy >= 1 && row >= 1) moveCheck(row - 1, col);
    }
}

void GameLayer::setSelect(int row, int col) {
    playEffect("music/main_select.mp3");
    if (selection.hasSelection) {
        if (GameObject* old = getObject(selection.selRow, selection.selCol)) old->clearSelect();
    }
    GameObject* cell = getObject(row, col);
    // A hole ends the selection and leaves the old row and column in place, so they mean something
    // only while hasSelection is true.
    selection.hasSelection = cell != nullptr;
    if (!cell) return;
    cell->setSelect();
    selection.selRow = row, selection.selCol = col;
}

void GameLayer::moveCheck(int row, int col) {
    // canTouch also refuses holes, so a swipe towards one does nothing and keeps the selection.
    if (selection.hasSelection && canTouch(row, col) &&
        areNeighbours(row, col, selection.selRow, selection.selCol)) {
        DoAdjacentSwap(row, col);
    }
}
