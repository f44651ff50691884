// Board controller: the steps of goals, props and the attempt log in the smallest form the
// set-up and input need; the goal, prop and level-end rules complete them.
#include <cstdio>

#include "board/GameLayer.h"
#include "board/ShoujiSprite.h"
#include "level/ShoujiType.h"

void GameLayer::InitShouji() {
    int count = levelInfo ? levelInfo->shoujiCount : 0;
    for (int i = 0; i < ChengyuInfo::kMaxShouji; ++i) {
        goalLeft[i] = i < count ? levelInfo->shoujiNum[i] : 0;
        if (i < count && goalIcons_[i]) {
            int type = levelInfo->shoujiType[i];
            goalIcons_[i]->setObject(ShoujiType::imagePath(type), type);
        }
    }
    placeGoalSlots(count);
}

// Moves and score are written only when they change.
void GameLayer::updateGameResult() {
    if (blocksLeft < 0) blocksLeft = 0;
    if (peachNum < 0) peachNum = 0;
    char text[16];
    int moves = movesLeft > 0 ? movesLeft : 0;
    if (moves != movesShown) {
        movesShown = moves;
        std::snprintf(text, sizeof text, "%d", moves);
        hud.setText("AtlasLabel_moves", text);
    }
    int shown = score > 0 ? score : 0;
    if (shown != scoreShown) {
        scoreShown = shown;
        std::snprintf(text, sizeof text, "%d", shown);
        hud.setText("AtlasLabel_score", text);
    }
}

void GameLayer::StepFinish() {}

void GameLayer::FlushToolBar() {}

void GameLayer::selectButton(int, bool) {}

// Without start boosters play begins at once.
void GameLayer::doItemFromStartBuy() {
    rearranging = false;
}

void GameLayer::DoHammer(int, int) {}

void GameLayer::DoMagicbar(int) {}

void GameLayer::DoSuperMagicbar(int, int) {}

void GameLayer::DoSwap(int, int) {}

void GameLayer::InitLog() {}
