// Board controller: the vines' turn step, in which every root grows or forgets its hits.
#include <vector>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/pieces/MarkVine.h"

// The roots are taken first, so the segments grown in this step are not visited.
void GameLayer::objectMarkVineOperate() {
    std::vector<MarkVine*> roots;
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            auto* vine = cell ? dynamic_cast<MarkVine*>(cell->getMark3()) : nullptr;
            if (vine && !vine->isChildVine()) roots.push_back(vine);
        }
    }
    for (MarkVine* root : roots) root->growup();
}
