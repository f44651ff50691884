// The vine (kinds 26 up, 27 left, 28 right): an unharmed root that grows a segment a turn in
// its direction over the fruits; hits on the segments make them fall.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "level/pieces/MarkSprite.h"

namespace eng {
class Armature;
}

class MarkVine : public MarkSprite {
public:
    static constexpr int kMaxSegments = 8;
    static MarkVine* createCard(int kind);
    // Segment `index` (1 to 8) of `root`, of the root's kind.
    static MarkVine* createSegment(MarkVine* root, int index);

    // Direct hits (an elimination, the hammer) fell every segment; a neighbour's match the
    // two outermost, once a turn. The root takes no harm.
    void eliminate() override;
    void shatter() override;
    bool isChildVine() const override { return child_; }
    // A root: its segment index 0 and hits; a segment: its root's cell and its index.
    std::string stateJson() const override;

    // The root's turn: after a turn with hits it only forgets them; otherwise it grows into
    // the next cell in its direction when that holds a fruit without cover.
    void growup();
    // The root takes a new segment into its list, which plays its growth.
    void AddChildMarkVine(MarkVine* segment);

    MarkVine* getRoot() const { return root_; }
    int getSegmentIndex() const { return index_; }
    int getHits() const { return hits_; }
    int segmentCount() const;
    // The cell segment `index` stands in (row, column), as the root's direction puts it.
    void segmentCell(int index, int& row, int& col) const;

private:
    void hitSegment(bool direct);
    // The root's segments from `from` outwards fall.
    void fallFrom(int from);
    void fall();
    void fallen();
    void playMovement(const char* movement, std::function<void()> done);

    MarkVine* root_ = this;
    bool child_ = false;
    int index_ = 0;
    std::array<MarkVine*, kMaxSegments + 1> segments_{};  // the root's, indices 1 to 8
    int hits_ = 0;                                        // the root's hits this turn
    eng::Armature* armature_ = nullptr;
    const char* bar_ = nullptr;  // a segment's picture at rest
    bool falling_ = false;
};
