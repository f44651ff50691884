// The elements a level uses (obstacles, creatures, pieces and a few level kinds), each a
// condition on the level record; the level tool and the difficulty report name them alike.
#pragma once

#include <string>
#include <vector>

#include "level/ChengyuInfo.h"

struct LevelElement {
    const char* name;   // "double-block"
    const char* group;  // "obstacles", "creatures", "pieces", or "" for no group
    bool (*usedBy)(const ChengyuInfo&);
};

class LevelElements {
public:
    // Every element, obstacles first, then creatures, pieces and those of no group.
    static const std::vector<LevelElement>& all();
    // The elements `info` uses, in the order of `all()`.
    static std::vector<const LevelElement*> of(const ChengyuInfo& info);
    // The groups of those elements, each once, in the order of `all()`.
    static std::vector<std::string> groupsOf(const std::vector<const LevelElement*>& elements);
};
