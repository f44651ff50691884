// Board controller: the steps of the obstacle families in the smallest form the turn cycle
// needs; their own rules complete them.
#include "app/base/ZhuyanLayer.h"
#include "board/BoardDialogs.h"
#include "board/GameLayer.h"
#include "engine/base/Log.h"
#include "store/GameDao.h"

// Each family's turn comes with the family; until then a family present does nothing.
void GameLayer::objectMarkMouseOperate() {}

bool GameLayer::accountMismatched() const {
    return GameDao::GetInstance()->accountMismatch.load();
}

// Without a screen to show it, a container the back key cannot close still holds the board.
void GameLayer::PopForceExit() {
    eng::log("force exit: the account changed on another device");
    if (BoardDialogs::get().openForceExit) {
        BoardDialogs::get().openForceExit(*this);
        return;
    }
    ZhuyanLayer* box = ZhuyanLayer::create();
    box->setCanNBack();
    if (getParent()) getParent()->addChild(box, 100);
}
