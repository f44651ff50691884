// Board controller: the landing hook and the refill step of falling pieces.
#include "board/GameLayer.h"

// The gravity rules (lines found on landing, pieces falling and sliding, new pieces entering
// the columns) fill these two steps; until then a landing and a refill change nothing.
void GameLayer::xiaLouFinish() {}

void GameLayer::doFillFruitOperate() {}
