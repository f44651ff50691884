// Board controller: the chain queue, through which fired effects spread one cell per frame.
#include "board/GameLayer.h"
#include "board/GameObject.h"

void GameLayer::queueXiaochu(GameObject* cell) {
    if (elimCount >= kElimQueueSize) {
        eliminateObject(cell->getRow(), cell->getCol(), kEffectNone, kEliminateChain);
        return;
    }
    elimQueue[elimCount++] = cell;
    elimQueued = true;
}

void GameLayer::doChainXiaochu() {
    if (!elimQueued) {
        int i = 0;
        while (i < elimCount && !elimQueue[i]) ++i;
        if (i == elimCount) {
            elimCount = 0;
        } else {
            // A cell that is busy when its turn comes is not hit.
            GameObject* cell = elimQueue[i];
            elimQueue[i] = nullptr;
            eliminateObject(cell->getRow(), cell->getCol(), kEffectNone, kEliminateChain);
        }
    }
    elimQueued = false;
}

bool GameLayer::chainEmpty() const {
    for (int i = 0; i < elimCount; ++i) {
        if (elimQueue[i]) return false;
    }
    return true;
}
