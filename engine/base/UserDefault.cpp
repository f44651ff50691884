// Key/value store: one text file of "name=value=check" lines closed by a checksum line.
#include "engine/base/UserDefault.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {
namespace {
constexpr char kHeader[] = "orchard-userdefault 2\n";
// Files of the first format have one check for the whole file and none per entry.
constexpr char kOldHeader[] = "orchard-userdefault 1\n";
constexpr char kSumTag[] = "sum ";

// The line structure needs '=' and line ends escaped; '%' escapes itself.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '%' || c == '=' || c == '\n' || c == '\r') {
            char hex[4];
            snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        int hi = i + 2 < s.size() ? hexDigit(s[i + 1]) : -1;
        int lo = hi >= 0 ? hexDigit(s[i + 2]) : -1;
        if (lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

// FNV-1a: enough to tell a damaged or hand-edited file from one this store wrote.
uint64_t fnv(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string checksum(const std::string& body) {
    char out[17];
    snprintf(out, sizeof out, "%016" PRIx64, fnv(body));
    return out;
}

// Each entry carries a check of its own, so that damage costs only the entries it touched.
std::string entrySum(const std::string& entry) {
    char out[9];
    snprintf(out, sizeof out, "%08" PRIx32, static_cast<uint32_t>(fnv(entry)));
    return out;
}

std::string serialize(const std::map<std::string, std::string>& values) {
    std::string body = kHeader;
    for (auto& [key, value] : values) {
        std::string entry = escape(key) + "=" + escape(value);
        body += entry + "=" + entrySum(entry) + "\n";
    }
    return body + kSumTag + checksum(body) + "\n";
}

// One "name=value" line, followed by "=sum" when `summed`; false when it does not read.
bool parseEntry(const std::string& line, bool summed, std::string& key, std::string& value) {
    std::string entry = line;
    if (summed) {
        size_t last = line.rfind('=');
        if (last == std::string::npos) return false;
        entry = line.substr(0, last);
        if (line.substr(last + 1) != entrySum(entry)) return false;
    }
    size_t eq = entry.find('=');
    return eq != std::string::npos && unescape(entry.substr(0, eq), key) &&
           unescape(entry.substr(eq + 1), value);
}

// The name of an entry whose line failed, when its name still reads; "" otherwise.
std::string damagedName(const std::string& line) {
    std::string key;
    size_t eq = line.find('=');
    return eq != std::string::npos && unescape(line.substr(0, eq), key) ? key : "";
}

enum class Parsed { Whole, Damaged, NotOurs };

// Reads every entry that passes its check into `out`; the names of those that do not go into
// `damaged` ("" when damage names no entry: lost lines, a broken check of the older format,
// whose entries have none of their own).
Parsed parse(const std::string& text, std::map<std::string, std::string>& out,
             std::vector<std::string>& damaged) {
    bool summed = text.compare(0, sizeof kHeader - 1, kHeader) == 0;
    if (!summed && text.compare(0, sizeof kOldHeader - 1, kOldHeader) != 0) return Parsed::NotOurs;
    size_t sumLine = text.rfind(std::string("\n") + kSumTag);
    std::string body = text.substr(0, sumLine == std::string::npos ? text.size() : sumLine + 1);
    bool whole =
        sumLine != std::string::npos && text.substr(sumLine + 1) == kSumTag + checksum(body) + "\n";
    std::istringstream lines(body.substr(body.find('\n') + 1));
    std::string line, key, value;
    while (std::getline(lines, line)) {
        if (parseEntry(line, summed, key, value)) {
            out[key] = value;
        } else {
            damaged.push_back(damagedName(line));
        }
    }
    if (!whole && damaged.empty()) damaged.push_back("");
    return damaged.empty() ? Parsed::Whole : Parsed::Damaged;
}
}  // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

std::string UserDefault::getFilePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    followWritablePathLocked();
    return dir_ + kFileName;
}

void UserDefault::followWritablePathLocked() {
    const std::string& dir = FileUtils::getInstance()->getWritablePath();
    if (bound_ && dir == dir_) return;
    dir_ = dir;
    bound_ = true;
    loadLocked();
}

void UserDefault::loadLocked() {
    values_.clear();
    damaged_.clear();
    std::string path = dir_ + kFileName, text;
    if (!FileUtils::readFile(path, text)) {
        log("UserDefault: no file %s yet, starting empty", path.c_str());
        return;
    }
    Parsed parsed = parse(text, values_, damaged_);
    if (parsed == Parsed::Whole) return;
    // Kept aside rather than overwritten by the next write, for whoever looks into it.
    std::rename(path.c_str(), (path + ".bad").c_str());
    if (parsed == Parsed::NotOurs) {
        values_.clear();
        damaged_ = {""};
        log("UserDefault: %s is damaged, starting empty", path.c_str());
        return;
    }
    log("UserDefault: %s is damaged, kept %zu entries, %zu damaged", path.c_str(), values_.size(),
        damaged_.size());
}

std::vector<std::string> UserDefault::takeDamagedEntries() {
    std::lock_guard<std::mutex> lock(mutex_);
    followWritablePathLocked();
    return std::move(damaged_);
}

bool UserDefault::saveLocked() const {
    std::string path = dir_ + kFileName;
    if (FileUtils::writeFileAtomically(path, serialize(values_))) return true;
    log("UserDefault: cannot write %s", path.c_str());
    return false;
}

const std::string* UserDefault::findLocked(const std::string& key) {
    followWritablePathLocked();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* v = findLocked(key);
    return v ? *v : def;
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* old = findLocked(key);
    if (old && *old == value) return true;
    values_[key] = value;
    return saveLocked();
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
    std::string text = getStringForKey(key);
    if (text.empty()) return def;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    bool whole = *end == '\0' && errno == 0 && v >= INT32_MIN && v <= INT32_MAX;
    return whole ? static_cast<int>(v) : def;
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) {
    return setStringForKey(key, std::to_string(value));
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) {
    std::string text = getStringForKey(key);
    if (text == "true") return true;
    if (text == "false") return false;
    return def;
}

bool UserDefault::setBoolForKey(const std::string& key, bool value) {
    return setStringForKey(key, value ? "true" : "false");
}

bool UserDefault::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    return findLocked(key) != nullptr;
}

bool UserDefault::removeKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!findLocked(key)) return true;
    values_.erase(key);
    return saveLocked();
}

}  // namespace eng
