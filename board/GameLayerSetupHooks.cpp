// Board controller: what the board asks of the account when the same player logs in elsewhere,
// and the forced exit it then shows.
#include "app/base/ZhuyanLayer.h"
#include "board/BoardDialogs.h"
#include "board/GameLayer.h"
#include "engine/base/Log.h"
#include "store/GameDao.h"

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
