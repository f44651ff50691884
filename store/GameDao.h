// The local database object: for now only the local-data reset and the calls the preference
// store makes; the tables, the outbox and the database thread come with the database itself.
#pragma once

#include <atomic>

class GameDao {
public:
    static GameDao* GetInstance();

    // True while the application is in the background; read by the database thread.
    static std::atomic<bool> backGround;

    // Resets every local progress value and the database's in-memory data.
    void emptyLocaldata();
    void emptyDBdata();
    // Queues the mark that the prop record needs uploading.
    void insertTool();
    // Queues a purchase log.
    void insertBuyprop(int price, int count, int payType, int propType);

private:
    GameDao() = default;
};
