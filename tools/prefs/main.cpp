// orchard-prefs: reads and writes the encoded preference store of a data directory.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Usage.h"
#include "engine/base/UserDefault.h"
#include "store/DBUtil.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
// The highest key is a constant of the build, so the text is made once at start.
std::string usageText() {
    char text[512];
    std::snprintf(text, sizeof text,
                  "usage: orchard-prefs --data-dir DIR --device ID CMD\n"
                  "  dump      every key 1 to %d as id=value\n"
                  "  get K     the value of key K\n"
                  "  set K V   stores V under key K\n"
                  "  raw K     the stored text of key K, nothing when absent\n",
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
        std::string name = "1000" + cmd[1];
        auto* store = eng::UserDefault::getInstance();
        if (store->hasKey(name)) printf("%s\n", store->getStringForKey(name).c_str());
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
    if (dataDir.empty() || device.empty() || cmd.empty()) {
        return kUsage.fail("--data-dir, --device and a command are needed");
    }
    auto* files = eng::FileUtils::getInstance();
    files->setWritablePath(dataDir);
    // A value of the upload set marks the prop record in this directory's database.
    DBUtil::dbPath = files->getWritablePath() + "game.db";
    GameDao::setBridge({device, "", ""});
    TUserDefault* prefs = TUserDefault::GetInstance();
    prefs->initData(device);
    int status = run(prefs, cmd);
    GameDao::lastDatabaseStep();
    return status;
}
