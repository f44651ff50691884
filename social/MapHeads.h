// The friends' head stacks of the level map: one HeadItem slot per level, rebuilt where the
// friends on a level changed, and their pictures loaded one download a second.
#pragma once

#include <array>

#include "engine/nodes/Node.h"
#include "social/HeadItem.h"

class LevelLayer1;

class MapHeads : public eng::Node {
public:
    static constexpr int kSlots = 302;
    static constexpr const char* kName = "mapHeads";

    static MapHeads* create() { return eng::createNode<MapHeads>(); }
    bool init() override;
    ~MapHeads() override;
    // Lets the map call `refresh` after it recounted its friends.
    static void install();
    // The map's stacks, made on first use.
    static MapHeads* of(LevelLayer1& map);
    // Closes every open stack but `keep` (`LevelLayer1::hideCurHead`).
    static void hideOthers(HeadList* keep);

    void refresh(LevelLayer1& map);
    void loadHeadImage(float dt);
    const HeadItem& slot(int level) const { return slots_[size_t(level)]; }

private:
    static MapHeads* instance_;
    std::array<HeadItem, kSlots> slots_;
};
