// The engine's key/value store: text values by name, kept in one file of the writable directory.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// Every value is held in memory and the whole file is replaced crash-safe on every change, so
// a value once set survives a kill of the process at any moment. The file follows the writable
// directory: when that changes, the store reads the file found there. Safe from any thread.
class UserDefault {
public:
    static UserDefault* getInstance();
    static constexpr const char* kFileName = "UserDefault.txt";

    std::string getStringForKey(const std::string& key, const std::string& def = "");
    // False when the file could not be written (the value is still held in memory).
    bool setStringForKey(const std::string& key, const std::string& value);
    // A value that is not a whole decimal number in range reads as `def`.
    int getIntegerForKey(const std::string& key, int def = 0);
    bool setIntegerForKey(const std::string& key, int value);
    // Stored as "true" or "false"; any other text reads as `def`.
    bool getBoolForKey(const std::string& key, bool def = false);
    bool setBoolForKey(const std::string& key, bool value);
    bool hasKey(const std::string& key);
    bool removeKey(const std::string& key);

    std::string getFilePath();
    // What the last load of the file left out as damaged, handed over once: the name of each
    // entry that failed its check, "" for damage that names no entry (lines lost, a file that
    // is not this store's). The file is then kept aside as "<file>.bad".
    std::vector<std::string> takeDamagedEntries();

private:
    UserDefault() = default;
    void followWritablePathLocked();
    void loadLocked();
    bool saveLocked() const;
    const std::string* findLocked(const std::string& key);

    std::mutex mutex_;
    std::string dir_;
    bool bound_ = false;
    std::map<std::string, std::string> values_;
    std::vector<std::string> damaged_;
};

}  // namespace eng
