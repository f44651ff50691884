// Where a piece of the board falls: straight down through holes, or diagonally into a cell
// that nothing can reach from straight above, with every fence rule.
#pragma once

class GameLayer;
class GameObject;

class FallRules {
public:
    explicit FallRules(const GameLayer& board) : board_(board) {}

    // The lowest cell straight below `source` that its piece can reach; none when the piece
    // cannot fall straight.
    GameObject* straightTarget(const GameObject* source) const;
    // The cell one row down and one column to the left, or else to the right, that the piece
    // slides into; none when it may not slide.
    GameObject* slideTarget(const GameObject* source) const;

private:
    // No pair of fences closes the corner between the source and a diagonal target.
    bool cornerOpen(const GameObject* source, const GameObject* target, bool left) const;
    // Nothing in the target's column above it will fall into it.
    bool unreachableFromAbove(const GameObject* target, int fromRow) const;

    const GameLayer& board_;
};
