// The local database object: for now only the local-data reset and the calls the preference
// store makes; the tables, the outbox and the database thread come with the database itself.
#pragma once

#include <atomic>

class GameDao {
public:
    static GameDao* GetInstance();

    // True while the application is in the background; read by the database thread.
    static std::atomic<bool> backGround;
    // True while no level is being played: cleared when a board is made, set when it goes.
    static std::atomic<bool> levelScene;

    // Resets every local progress value and the database's in-memory data.
    void emptyLocaldata();
    void emptyDBdata();
    // Per-level records. Until the level table is kept, no attempt has been lost yet and the
    // best stars are the star digits of the preference store.
    int getLostTime(int level) const;
    int getJustStar(int level) const;

    // Queues the mark that the prop record needs uploading.
    void insertTool();
    // Queues a purchase log.
    void insertBuyprop(int price, int count, int payType, int propType);

private:
    GameDao() = default;
};
