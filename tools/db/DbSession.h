// orchard-db's store: the real GameDao and its worker on a data directory, uploads off.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "store/DbClock.h"
#include "store/DbTable.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"
#include "store/OutboxUploader.h"
#include "store/PrefOutbox.h"
#include "store/ResponseQueue.h"
#include "tools/db/DbCommand.h"

class LevelManager;

class DbSession {
public:
    struct Options {
        std::string dataDir, device, assets;
        std::string server;  // "": no uploads
        std::optional<int64_t> now;
        int64_t moved = 0;  // seconds the cycles command moved it on
    };
    explicit DbSession(const Options& options);
    ~DbSession();

    // The start phase; false when the database cannot be opened.
    bool start();
    // Carries out one command, printing what it prints; false when the database failed.
    bool run(const DbCommand& c);
    // Runs cycles until the ring is empty; false when a batch could not be written.
    bool flush();

    static std::optional<DbTable> tableByName(const std::string& name);

private:
    class ToolClock : public DbClock {
    public:
        int64_t monotonic() const override { return DbClock::system()->monotonic() + moved; }
        int64_t gameTime() const override { return now ? *now : DbClock::system()->gameTime(); }
        int64_t deviceTime() const override { return gameTime(); }
        int64_t deviceMillis() const override { return DbClock::system()->deviceMillis(); }
        std::optional<int64_t> now;
        int64_t moved = 0;  // seconds the cycles command moved it on
    };
    class Outbox : public PrefOutbox {
    public:
        explicit Outbox(GameDao& dao) : dao_(dao) {}
        void insertTool() override { dao_.insertTool(); }
        void insertBuyprop(int price, int count, int payType, int product) override {
            dao_.insertBuyprop(price, count, payType, product);
        }

    private:
        GameDao& dao_;
    };

    void printBest(int level);
    void tables();
    bool dump(DbTable table);
    bool outbox();
    [[noreturn]] void soak(int batch);
    // Cycles with uploads: the exchanges are made and answered before the next cycle.
    void cycles(int n, int64_t step);
    bool runEdit(const DbCommand& c);

    ToolClock clock_;
    ResponseQueue responses_;
    std::unique_ptr<GameDao> dao_;
    std::unique_ptr<DbWorker> worker_;
    std::unique_ptr<Outbox> prefOutbox_;
    std::unique_ptr<LevelManager> levels_;
};
