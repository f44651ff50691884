// The vine: its root and segments, their growth and their fall.
#include "level/pieces/MarkVine.h"

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "level/pieces/CreatureArmature.h"
#include "level/pieces/CreatureLooks.h"
#include "level/pieces/ObstacleAnimations.h"

namespace {
constexpr float kFallTime = 0.25f;
constexpr int kNeighbourFall = 2;

// Rows and columns a segment steps away from its root, by kind.
void direction(int kind, int& dr, int& dc) {
    // The first vine kind climbs, one row less per step; the last kind goes right, and the kind
    // between them goes left. Exactly one of the two steps is nonzero.
    dr = kind == kMarkVineMin ? -1 : 0;
    dc = kind == kMarkVineMin ? 0 : kind == kMarkVineMax ? 1 : -1;
}
}  // namespace

MarkVine* MarkVine::createCard(int kind) {
    auto* root = make<MarkVine>(kind, "img/mark/vine_bottom.png");
    if (root && kind == kMarkVineMax) root->setRotation(180);
    return root;
}

MarkVine* MarkVine::createSegment(MarkVine* root, int index) {
    const int kind = root->getType();
    // Odd and even segments take different bar pictures, so neighbouring segments alternate along
    // the vine.
    const char* bar = index % 2 ? "img/mark/vine_bar1.png" : "img/mark/vine_bar2.png";
    auto* segment = make<MarkVine>(kind, bar);
    if (!segment) return nullptr;
    segment->bar_ = bar;
    // A root's `root_` is itself, so code that goes through `root_` works the same from a root or
    // a segment.
    segment->root_ = root;
    segment->child_ = true;
    segment->index_ = index;
    if (kind == kMarkVineMin) segment->setRotation(90);
    if (kind == kMarkVineMax) segment->setRotation(180);
    segment->armature_ = creature::attachArmature(segment, "tengman", {35, 35});
    segment->armature_->setVisible(false);
    return segment;
}

std::string MarkVine::stateJson() const {
    if (!child_) return "{\"seg\":0,\"hits\":" + std::to_string(hits_) + "}";
    const GameObject* cell = root_->getOwner();
    if (!cell) return "";
    return "{\"root\":[" + std::to_string(cell->getRow()) + "," + std::to_string(cell->getCol()) +
           "],\"seg\":" + std::to_string(index_) + "}";
}

int MarkVine::segmentCount() const {
    int n = 0;
    // Slot 0 stays empty because the root is not in its own list. A falling segment still counts
    // until `fallen` clears its slot.
    for (int i = 1; i <= kMaxSegments; ++i) n += root_->segments_[i] != nullptr;
    return n;
}

void MarkVine::segmentCell(int index, int& row, int& col) const {
    int dr = 0, dc = 0;
    direction(getType(), dr, dc);
    GameObject* cell = root_->getOwner();
    row = (cell ? cell->getRow() : 0) + dr * index;
    col = (cell ? cell->getCol() : 0) + dc * index;
}

void MarkVine::eliminate() {
    if (child_) hitSegment(true);
}

void MarkVine::shatter() {
    // A segment still growing or already falling ignores neighbour hits; a direct hit has no such
    // check here.
    if (child_ && animationFinish()) hitSegment(false);
}

void MarkVine::hitSegment(bool direct) {
    if (falling_) return;
    // Hits are counted on the root, so a match touching several segments fells the outer pair just
    // once until `growup` resets the count.
    int hits = ++root_->hits_;
    if (direct) {
        fallFrom(1);
    } else if (hits == 1) {
        // With 5 segments this starts at 4, so 4 and 5 fall; with 1 it gives 0, which `fallFrom`
        // raises to 1.
        fallFrom(segmentCount() - kNeighbourFall + 1);
    }
}

void MarkVine::fallFrom(int from) {
    for (int i = from < 1 ? 1 : from; i <= kMaxSegments; ++i) {
        if (MarkVine* segment = root_->segments_[i]) segment->fall();
    }
}

// The segment counts as busy until it has left its cell, so the turn waits for the fruit it
// frees.
void MarkVine::fall() {
    // A direct hit can reach segments that are falling from an earlier hit; stopping here keeps
    // the animation count balanced.
    if (falling_) return;
    falling_ = true;
    addAnimationCount();
    playMovement("diao", [] {});
    eng::RefPtr<MarkVine> self(this);
    runAction(eng::Sequence::create({
        eng::FadeOut::create(kFallTime),
        eng::CallFunc::create([self] { self->fallen(); }),
    }));
}

void MarkVine::fallen() {
    // The cell is read first because `leaveBoard` clears the owner, and it is told last, when it
    // no longer holds the segment.
    GameObject* cell = getOwner();
    minusAnimationCount();
    if (root_->segments_[index_] == this) root_->segments_[index_] = nullptr;
    leaveBoard();
    if (cell) cell->markHitCallback();
}

void MarkVine::growup() {
    if (child_) return;
    // Hits cost the vine one turn of growth: the count returns to 0 and growing resumes at the
    // next call.
    if (hits_ != 0) {
        hits_ = 0;
        return;
    }
    // Segments fall from some index to the outer end, so the next free index follows the count:
    // with 3 standing, an upward root in row 6 tries index 4 in row 2.
    int index = segmentCount() + 1;
    GameObject* cell = getOwner();
    GameLayer* board = cell ? cell->getBoard() : nullptr;
    if (index > kMaxSegments || !board) return;
    int row = 0, col = 0;
    segmentCell(index, row, col);
    GameObject* target = board->getObject(row, col);
    // A blocked or missing cell only delays the growth, since nothing is stored and the same index
    // is tried next time.
    if (target && !target->haveMark() && target->haveFruit()) target->AddMarkVineGrid(this, index);
}

void MarkVine::AddChildMarkVine(MarkVine* segment) {
    segments_[segment->index_] = segment;
    // The count is raised before the movement starts and lowered in its callback, so the new
    // segment is shielded from neighbour hits while it grows.
    segment->addAnimationCount();
    // The armature is the segment's child: its callback cannot outlive the segment.
    segment->playMovement("zhang", [segment] {
        segment->armature_->setVisible(false);
        obstacle::showPicture(segment, segment->bar_);
        segment->minusAnimationCount();
    });
}

// The armature draws the whole segment while it moves.
void MarkVine::playMovement(const char* movement, std::function<void()> done) {
    obstacle::showPicture(this, creature::kNullMark);
    armature_->setVisible(true);
    creature::playOnce(armature_, movement, std::move(done));
}
