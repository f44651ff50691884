// The layer nodes of the board on which a cell puts its sprites, one per slot kind.
#pragma once

namespace eng {
class Node;
}

struct BoardLayers {
    eng::Node* background = nullptr;  // backs, fillers and fences
    eng::Node* tile = nullptr;        // tiles; the cells themselves are its children
    eng::Node* trans = nullptr;       // conveyors
    eng::Node* rescue = nullptr;      // animals to rescue
    eng::Node* spare = nullptr;       // nothing is drawn on it
    eng::Node* piece = nullptr;       // the pieces
    eng::Node* cover = nullptr;       // covers, creatures and hint highlights
    eng::Node* effect = nullptr;      // bursts, beams, flying stars
};
