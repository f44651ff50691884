// The pictures a tile's or cover's hit leaves for a moment: a separate sprite at the hit's
// place that plays its frames, moves, and is removed when it has ended.
#pragma once

#include <functional>

#include "board/SheetAnimation.h"

class CellSprite;
namespace eng {
class Node;
}

struct CoverBreak {
    SheetAnimation frames;  // frameCount 0: the still picture `frames.sheet`
    float drop = 0;         // falls this far in `dropTime` seconds; 0 stays
    float dropTime = 0.25f;
    bool fade = true;      // fades to opacity 100 while it falls
    float growTo = 0;      // grows to this scale in 0.3 s; 0 keeps its size
    bool easeOut = false;  // the growth eases out exponentially

    // Puts the effect on `layer` at `at` and calls `ended` once it has played.
    void play(eng::Node* layer, const eng::Vec2& at, std::function<void()> ended) const;
};

namespace obstacle {
// Where a tile's or cover's effects are drawn: its cell's effect layer, or beside it.
eng::Node* effectLayerOf(const CellSprite& sprite);

extern const CoverBreak kBox1Break, kBox2Break, kBox3Break, kBox4Break, kBox5Break;
extern const CoverBreak kWeb6Break, kWeb7Break, kMogu1Break, kMogu2Break;
extern const CoverBreak kCloudDead, kArmourCloudDead, kBossDead, kDuyeDead;
extern const CoverBreak kRainbow1Break, kRainbow2Break, kGem2Break;
extern const CoverBreak kBlockBreakEffect;
}  // namespace obstacle
