// Board controller: new pieces entering the columns from the top, and their colours.
#include "app/base/GameRandom.h"
#include "board/BoardGuide.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"

namespace {
constexpr int kAllColours = 5, kEasyColours = 4;
}  // namespace

void GameLayer::refillColumn(int col) {
    int top = columnTop[col];
    GameObject* first = getObject(top, col);
    if (!first) return;
    // The empty run from the top cell down; a hole, a full cell or a fence ends it.
    int end = top;
    while (GameObject* cell = getObject(end, col)) {
        if (!cell->canAddFruit() || cell->haveWeilan(GameObject::kTop)) break;
        ++end;
    }
    // The lowest cell gets the first piece; all of them start stacked above the top cell.
    for (int k = 1; k <= end - top; ++k) {
        GameObject* cell = getObject(end - k, col);
        bool walnut = end - k == top && record.hetaoNum > 0 && !existWalnut();
        int kind = walnut ? kPieceWalnut : kPieceFruit;
        int colour = walnut ? kColorNone : refillColor();
        cell->addNewObjectElement(attempt.fallSpeed, kind, first->getPos().y + kPitch * k, colour);
        ++attempt.spawnCounter;
    }
}

int GameLayer::refillColor() {
    int colour;
    if (easyLevel <= 0) {
        colour = random_color_arr_[GameRandom::next(kAllColours)];
    } else {
        // A failing player gets four colours, the left-out one changing every easyLevel fruits.
        if (easyCounter >= easyLevel) {
            doRandomColorArr();
            easyCounter = 0;
        }
        ++easyCounter;
        colour = random_color_arr_[GameRandom::next(kEasyColours)];
    }
    if (attempt.bonusRunning) return colour;
    // A tutorial dictates what falls in during its guided moves, the same on every attempt.
    if (attempt.guideLayer && curLevel <= 6) {
        int preset = attempt.guideLayer->presetColor(curLevel, attempt.spawnCounter);
        if (preset != -1) return preset;
    }
    // The first levels teach with fewer colours.
    switch (curLevel) {
        case 2:
            return int(GameRandom::next(4)) + 1;
        case 3:
        case 4:
        case 5:
            return int(GameRandom::next(5)) + 1;
        case 6:
            return int(GameRandom::next(4)) + 2;
        default:
            return colour;
    }
}
