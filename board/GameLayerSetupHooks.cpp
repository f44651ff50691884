// Board controller: the steps of the obstacle families in the smallest form the turn cycle
// needs; their own rules complete them.
#include "app/base/ZhuyanLayer.h"
#include "board/GameLayer.h"
#include "engine/base/Log.h"

// Each family's turn comes with the family; until then a family present does nothing.
void GameLayer::objectBallOperate() {}

void GameLayer::objectFlowerOperate() {}

void GameLayer::objectMarkPigOperate() {}

void GameLayer::objectMarkVineOperate() {}

void GameLayer::objectMarkBearOperate() {}

void GameLayer::objectMoguOperate() {}

void GameLayer::objectMonsterOperate() {}

void GameLayer::objectSnakeOperate() {}

void GameLayer::objectMarkMouseOperate() {}

void GameLayer::objectMarkJamOperate() {}

void GameLayer::objectTransOperate() {}

// The database's account check comes with the database; no conflict is known until then.
bool GameLayer::accountMismatched() const {
    return false;
}

// The forced-exit dialog comes with the settings dialogs: a container the back key cannot
// close holds the board still.
void GameLayer::PopForceExit() {
    eng::log("force exit: the account changed on another device");
    ZhuyanLayer* box = ZhuyanLayer::create();
    box->setCanNBack();
    if (getParent()) getParent()->addChild(box, 100);
}
