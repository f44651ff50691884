// The preference store's outbox in the game: the database.
#include "store/PrefOutbox.h"

#include "store/GameDao.h"

namespace {
class GameDaoOutbox : public PrefOutbox {
public:
    void insertTool() override { GameDao::GetInstance()->insertTool(); }
    void insertBuyprop(int price, int count, int payType, int product) override {
        GameDao::GetInstance()->insertBuyprop(price, count, payType, product);
    }
};
}  // namespace

PrefOutbox* PrefOutbox::gameDao() {
    static GameDaoOutbox outbox;
    return &outbox;
}
