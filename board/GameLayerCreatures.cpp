// Board controller: the creatures' turn steps.
#include <vector>

#include "board/BoardSignals.h"
#include "board/FruitSprite.h"
#include "board/GameLayer.h"
#include "board/TwoScanSearch.h"
#include "engine/actions/Actions.h"
#include "level/pieces/MarkAppleTree.h"

namespace {
constexpr int kApplesPerTree = 4;
constexpr float kAppleFlight = 0.6f;

// Null for a hole, for a cell whose third mark is no apple tree, and for a tree not yet ripe.
MarkAppleTree* ripeTree(GameObject* cell) {
    auto* tree = cell ? dynamic_cast<MarkAppleTree*>(cell->getMark3()) : nullptr;
    return tree && tree->isFlowerFructify() ? tree : nullptr;
}
}  // namespace

GameObject* GameLayer::findFruitObject() const {
    return twoScanSearch(*this, [](const GameObject& cell) { return cell.canPlaceApple(); });
}

// The ripe trees are taken before any apple flies, so a tree ripened by this step's own
// changes waits for the next turn.
void GameLayer::objectFlowerOperate() {
    std::vector<GameObject*> ripe;
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (ripeTree(cell)) ripe.push_back(cell);
        }
    }
    for (GameObject* cell : ripe) {
        // The search runs anew for each apple, on the board as the previous recolouring left it.
        // When it finds nothing, the remaining apples are dropped, yet birthApple still runs once
        // for the tree.
        for (int k = 0; k < kApplesPerTree; ++k) {
            GameObject* target = findFruitObject();
            if (!target) break;
            // The colour value changes at launch; showColour follows only when the apple lands.
            target->getFruit()->setColorValue(kColorApple);
            g_apple_birth_change_ = true;
            PlayAppleBirth(cellPos[cell->getRow()][cell->getCol()], target);
        }
        ripeTree(cell)->birthApple();
    }
}

void GameLayer::PlayAppleBirth(const eng::Vec2& from, GameObject* target) {
    const eng::Vec2 to = cellPos[target->getRow()][target->getCol()];
    auto* apple = FruitSprite::create(kColorApple, kPieceFruit);
    // Leaving before busyCount is raised keeps the count balanced, as no landing would lower it.
    if (!apple || !animationLayer_) return;
    apple->setPosition(from);
    animationLayer_->addChild(apple);
    eng::BezierConfig path;
    path.controlPoint_1 = from;
    // Half way to a point 50 right of and 150 above the target, then 200 higher: from (100, 100)
    // to (300, 500) gives (225, 575).
    path.controlPoint_2 = {from.x + (to.x + 50 - from.x) / 2,
                           from.y + (to.y + 150 - from.y) / 2 + 200};
    path.endPosition = to;
    ++attempt.busyCount;
    // The reference keeps the fruit alive until the landing callback, even if its cell lets go of
    // it meanwhile.
    eng::RefPtr<ElementLayer2> fruit(target->getFruit());
    apple->runAction(eng::Sequence::create({
        eng::BezierTo::create(kAppleFlight, path),
        eng::CallFunc::create([this, fruit] {
            if (auto* shown = dynamic_cast<FruitSprite*>(fruit.get())) shown->showColour();
            if (attempt.busyCount > 0) --attempt.busyCount;
        }),
        eng::RemoveSelf::create(),
    }));
}
