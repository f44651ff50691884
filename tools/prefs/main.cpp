// orchard-prefs: reads and writes the encoded preference store of a data directory.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Usage.h"
#include "engine/base/UserDefault.h"
#include "platform/DeviceId.h"
#include "platform/desktop/DesktopJavaSide.h"
#include "store/DBUtil.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
// The highest key is a constant of the build, so the text is made once at start.
std::string usageText() {
    char text[640];
    std::snprintf(text, sizeof text,
                  "usage: orchard-prefs --data-dir DIR [--device ID] CMD\n"
                  "  dump      every key 1 to %d as id=value\n"
                  "  get K     the value of key K\n"
                  "  set K V   stores V under key K\n"
                  "  raw K     the stored text of key K, nothing when absent\n"
                  "  stars [TEXT]  the legacy star string, or sets it (digits 0 to 3)\n"
                  "dump, get, raw and stars without TEXT only read. The device id defaults to the "
                  "one the game uses\n"
                  "for DIR; set refuses a store whose values do not read with it.\n",
                  prefs::kLastUsedKey);
    return text;
}

const std::string kUsageText = usageText();
const eng::Usage kUsage("orchard-prefs", kUsageText.c_str());

bool parseInt(const std::string& text, long lo, long hi, int& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseKey(const std::string& text, int& id) {
    return parseInt(text, 1, prefs::kCacheSize - 1, id);
}

// The device id the game keys this data folder's values with: the desktop's kept id, in the
// form the start-up gives it to the store.
bool gameDeviceId(const std::string& dataDir, std::string& id) {
    std::string kept;
    if (!eng::FileUtils::readFile(dataDir + DesktopJavaSide::kDeviceIdFile, kept) || kept.empty())
        return false;
    id = normaliseDeviceId(kept);
    return true;
}

bool readOnly(const std::vector<std::string>& cmd) {
    return cmd[0] == "dump" || cmd[0] == "get" || cmd[0] == "raw" ||
           (cmd[0] == "stars" && cmd.size() == 1);
}

// The per-level star digits of an earlier version, read for levels the database has no row of.
int stars(TUserDefault* prefs, const std::vector<std::string>& cmd) {
    if (cmd.size() == 1) {
        printf("%s\n", prefs->getStarString().c_str());
        return 0;
    }
    prefs->setStarString(cmd[1]);
    return 0;
}

int run(TUserDefault* prefs, const std::vector<std::string>& cmd) {
    int id = 0, value = 0;
    if (cmd.size() == 1 && cmd[0] == "dump") {
        for (int k = 1; k <= prefs::kLastUsedKey; ++k) {
            printf("%d=%d\n", k, prefs->getIntegerForKey(k));
        }
    } else if (cmd.size() == 2 && cmd[0] == "get" && parseKey(cmd[1], id)) {
        printf("%d\n", prefs->getIntegerForKey(id));
    } else if (cmd.size() == 3 && cmd[0] == "set" && parseKey(cmd[1], id) &&
               parseInt(cmd[2], INT32_MIN, INT32_MAX, value)) {
        prefs->setIntegerForKey(id, value);
    } else if (cmd.size() == 2 && cmd[0] == "raw" && parseKey(cmd[1], id)) {
        auto* store = eng::UserDefault::getInstance();
        std::string name = prefs::storedName(id);
        if (store->hasKey(name)) printf("%s\n", store->getStringForKey(name).c_str());
    } else if (cmd[0] == "stars" && cmd.size() <= 2) {
        return stars(prefs, cmd);
    } else {
        return kUsage.fail("bad command");
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string dataDir, device;
    std::vector<std::string> cmd;
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--data-dir" || arg == "--device") && i + 1 < argc) {
            (arg == "--data-dir" ? dataDir : device) = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-' && cmd.empty()) {
            return kUsage.unknownOption(arg);
        } else {
            cmd.push_back(arg);
        }
    }
    if (dataDir.empty() || cmd.empty()) return kUsage.fail("--data-dir and a command are needed");
    // Checked before the store is opened, so that a bad text writes nothing.
    if (cmd[0] == "stars" && cmd.size() == 2 &&
        cmd[1].find_first_not_of("0123") != std::string::npos) {
        fprintf(stderr, "orchard-prefs: stars: the text holds only the digits 0 to 3\n");
        return 2;
    }
    if (dataDir.back() != '/') dataDir += '/';
    if (device.empty() && !gameDeviceId(dataDir, device)) {
        fprintf(stderr, "orchard-prefs: no %s in %s: give --device\n",
                DesktopJavaSide::kDeviceIdFile, dataDir.c_str());
        return 1;
    }
    auto* files = eng::FileUtils::getInstance();
    files->setWritablePath(dataDir);
    TUserDefault* prefs = TUserDefault::GetInstance();
    // Looking never writes: the start-up's own writes (and, under another device, a store
    // encoded anew) would change what the game finds at its next start.
    prefs->peekData(device);
    if (readOnly(cmd)) return run(prefs, cmd);
    if (prefs->hasDecodeError()) {
        fprintf(stderr, "orchard-prefs: values in %s do not read with device %s: nothing written\n",
                dataDir.c_str(), device.c_str());
        return 1;
    }
    // A value of the upload set marks the prop record in this directory's database.
    DBUtil::dbPath = files->getWritablePath() + "game.db";
    GameDao::setBridge({device, "", ""});
    prefs->initData(device);
    int status = run(prefs, cmd);
    GameDao::lastDatabaseStep();
    return status;
}
