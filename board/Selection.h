// What input remembers between touches: the selected cell, the target of the last accepted
// swap and, for a star swap, what the star's partner was. A reset forgets it in one assignment.
#pragma once

#include <tuple>

class GameObject;

struct Selection {
    int selRow = -1, selCol = -1;
    bool hasSelection = false;
    int swapRow = -1, swapCol = -1;
    // Star-swap memory: the cell that held the non-star piece (it now holds the star), and that
    // piece's colour and effect, read by the star combinations.
    GameObject* starSwapCell = nullptr;
    int starSwapColor = 0, starSwapEffect = 0;

    auto tie() const {
        return std::tie(selRow, selCol, hasSelection, swapRow, swapCol, starSwapCell, starSwapColor,
                        starSwapEffect);
    }
    bool operator==(const Selection& o) const { return tie() == o.tie(); }
    bool operator!=(const Selection& o) const { return !(*this == o); }
};
