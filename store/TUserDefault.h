// The player's economy and progress: every single value, encoded into the engine's store.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>

#include "store/PrefCodec.h"
#include "store/PrefKeys.h"

namespace eng {
class UserDefault;
}
class DeviceClock;
class PrefOutbox;

// Values are cached in memory and written through as encoded texts under "1000<id>"; the key
// table is in store/PrefKeys. Everything runs on the game thread except the call-up mailbox,
// which the platform callbacks post into from their own threads.
class TUserDefault {
public:
    static constexpr int DEFAULT_POWER_NUM = 100;
    // Call-up mailbox codes.
    static constexpr int kCallUpNone = 10003;
    static constexpr int kCallUpSuccess = -10001;
    static constexpr int kCallUpFailure = -10002;

    static TUserDefault* GetInstance();

    // Start-up, once, before any value is read: migrates and loads every value.
    void initData(const std::string& deviceId);
    // Loads every value as the start-up would, writing nothing: for tools that only look.
    void peekData(const std::string& deviceId);
    // Start-up, once the bridge and the database are up: ends an interrupted login and, when a
    // stored value failed its check, resets the local progress.
    void settleStartUp();
    bool hasDecodeError() const { return decodeError_; }

    int32_t getIntegerForKey(int id);
    // The cached value as getIntegerForKey answers it, safe from any thread (the database
    // thread reads the player's id and level so), and without touching the cache.
    int32_t readShared(int id) const;
    // Notifies the outbox when a key of the upload set changes.
    void setIntegerForKey(int id, int32_t value);
    // For values from the server and bookkeeping: never notifies.
    void setIntegerForKeyT(int id, int32_t value);
    // The stored value, decoded; `def` when the store has none.
    int32_t getDValu(int id, int32_t def);
    std::string encode(int32_t value, int id);
    int32_t decode(const std::string& text, int id);
    int32_t getErrorCode(int id);

    void setTimeForKey(int id);
    // True when the time under the id falls on another calendar day than now.
    bool getTimeForKey(int id);

    const std::string& getStarString() const { return starString_; }
    void setStarString(const std::string& text);
    // The star digit of a level (1 = first), 0 when the string is shorter.
    int getStar(int level) const;

    // The call-up mailbox, safe from any thread. A poster stores the text before the code;
    // `takeCallUp` hands over both at once and puts kCallUpNone back.
    void setCallUpResult(int32_t code);
    int32_t getCallUpResult() const;
    void setCallUpText(const std::string& text);
    std::string getCallUpText() const;
    void postCallUp(int32_t code, const std::string& text);
    bool takeCallUp(int32_t& code, std::string& text);

    void setNetResult(int32_t result) { setIntegerForKeyT(prefs::kNetResult, result); }
    int32_t getNetResult() { return getIntegerForKey(prefs::kNetResult); }
    void setIfFirstLogin(bool first) { firstLogin_ = first; }
    bool getIfFirstLogin() const { return firstLogin_; }

    bool commentShow();
    void getCommentCoin(bool arm);
    bool shareShow();
    bool getShareCoin();
    bool discountShow();
    void getDiscount();
    bool checkSomeUpdate(const std::string& versionCode);
    // The price points of a money product (discount applied), 999999 for an unknown one.
    int getPayPrice(int product);
    void flushPayBack(int32_t code);

    // The key-table half of the local-data reset (`GameDao::emptyLocaldata`).
    void emptyLocalValues();

    // The device clock and the outbox; nullptr puts the game's own back.
    void setClock(DeviceClock* clock);
    void setOutbox(PrefOutbox* outbox);
    // Adds without overflowing the 32 bits (what the server gives saturates).
    void addIntegerForKey(int id, int64_t delta);

private:
    TUserDefault();
    int64_t now() const;
    // The part of a load both kinds share: the flags, the device's encoding, damaged entries
    // and the data-format version.
    void beginLoad(const std::string& deviceId);
    void migrateLegacyValues();
    // The value an earlier version kept under the key's plain legacy name.
    int32_t legacyValue(int id);
    eng::UserDefault* store_;
    bool decodeError_ = false;
    // Atomic so that another thread's read of a key is one whole 32-bit value.
    std::array<std::atomic<int32_t>, prefs::kCacheSize> values_{};
    bool firstLogin_ = false;
    std::string starString_;
    PrefCodec codec_;
    // Picks markers only; kept apart from the game's random numbers so that storing a value
    // never changes a board.
    std::minstd_rand markerRng_;
    DeviceClock* clock_;
    PrefOutbox* outbox_;

    mutable std::mutex callUpMutex_;
    std::string callUpText_;
    int32_t callUpResult_ = kCallUpNone;
};
