// The local database object (the part the preference store needs so far).
#include "store/GameDao.h"

#include "engine/base/Log.h"
#include "store/TUserDefault.h"

std::atomic<bool> GameDao::backGround{false};
std::atomic<bool> GameDao::levelScene{true};

GameDao* GameDao::GetInstance() {
    static GameDao* instance = new GameDao();
    return instance;
}

void GameDao::emptyLocaldata() {
    TUserDefault::GetInstance()->emptyLocalValues();
    emptyDBdata();
}

void GameDao::emptyDBdata() {
    eng::log("Empty DB");
    TUserDefault::GetInstance()->setStarString("");
}

int GameDao::getLostTime(int) const {
    return 0;
}

int GameDao::getJustStar(int level) const {
    return TUserDefault::GetInstance()->getStar(level);
}

// The outbox tables and their thread are not built yet: nothing to queue into.
void GameDao::insertTool() {}

void GameDao::insertBuyprop(int price, int count, int payType, int propType) {}
