// Board input: touches on the board become selections, swipes, swaps and prop targets.
#include <cstdlib>

#include "app/base/GameGlobals.h"
#include "board/BoardSignals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/input/Touch.h"

namespace {
bool areNeighbours(int r1, int c1, int r2, int c2) {
    return std::abs(r1 - r2) + std::abs(c1 - c2) == 1;
}
}  // namespace

// A touch is taken only while nothing moves and the player is meant to play.
bool GameLayer::acceptsTouch(bool withSignals) const {
    return initFinish_ && !levelOver && atRest() && !rearranging &&
           !(withSignals && boardSignalRaised());
}

bool GameLayer::canTouchBegan() const {
    return acceptsTouch(true);
}

bool GameLayer::canTouch(int row, int col) const {
    GameObject* cell = getObject(row, col);
    return cell && (cell->canTouch() || hammerMode);
}

bool GameLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!acceptsTouch(true)) return true;
    ++busyCount;
    touchBegan_ = touch->getLocation();
    int row = -1, col = -1;
    if (hitCell(touchBegan_, row, col) && canTouch(row, col)) touchCell(row, col);
    --busyCount;
    return true;
}

void GameLayer::touchCell(int row, int col) {
    comboCount = 0;
    if (hammerMode) {
        DoHammer(row, col);
    } else if (magicMode) {
        setSelect(row, col);
    } else if (superMagicMode) {
        DoSuperMagicbar(row, col);
    } else if (!hasSelection) {
        setSelect(row, col);
        if (swapMode) {
            hud.setVisible("Image_swap_select_fruit1", false);
            hud.setVisible("Image_swap_select_fruit2", true);
        }
    } else if (row == selRow && col == selCol) {
        return;
    } else if (swapMode) {
        // The swap prop takes any two cells.
        DoSwap(row, col);
    } else if (areNeighbours(row, col, selRow, selCol)) {
        DoAdjacentSwap(row, col);
    } else {
        setSelect(row, col);
    }
}

void GameLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if ((swapMode && hasSelection) || !acceptsTouch(false)) return;
    ++busyCount;
    touchEnded_ = touch->getLocation();
    if (hasSelection) swipe(touchBegan_, touchEnded_);
    --busyCount;
}

// Any movement of a point counts, towards the larger of the two directions; a tap or an exact
// diagonal does nothing.
void GameLayer::swipe(const eng::Vec2& from, const eng::Vec2& to) {
    int dx = static_cast<int>(to.x - from.x), dy = static_cast<int>(to.y - from.y);
    if (magicMode) {
        DoMagicbar(std::abs(dx) > std::abs(dy) ? 1 : 2);
        return;
    }
    int row = selRow, col = selCol;
    if (std::abs(dx) > std::abs(dy)) {
        if (dx >= 1 && col <= kSize - 2) moveCheck(row, col + 1);
        if (dx <= 0 && col >= 1) moveCheck(row, col - 1);
    } else if (std::abs(dy) > std::abs(dx)) {
        if (dy <= 0 && row <= kSize - 2) moveCheck(row + 1, col);
        if (dy >= 1 && row >= 1) moveCheck(row - 1, col);
    }
}

void GameLayer::setSelect(int row, int col) {
    playEffect("music/main_select.mp3");
    if (hasSelection) {
        if (GameObject* old = getObject(selRow, selCol)) old->clearSelect();
    }
    GameObject* cell = getObject(row, col);
    hasSelection = cell != nullptr;
    if (!cell) return;
    cell->setSelect();
    selRow = row, selCol = col;
}

void GameLayer::moveCheck(int row, int col) {
    if (hasSelection && canTouch(row, col) && areNeighbours(row, col, selRow, selCol)) {
        DoAdjacentSwap(row, col);
    }
}
