// orchard-level: prints a level file as JSON, or checks every level file of a folder.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Usage.h"
#include "level/LevelCheck.h"
#include "level/LevelReader.h"
#include "tools/level/LevelJson.h"

namespace {

const eng::Usage kUsage("orchard-level",
                        "usage: orchard-level dump FILE   print the level record of FILE as JSON\n"
                        "       orchard-level check DIR   check every GameString%03d.xml of DIR\n");

std::string absolute(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : path;
}

// The level number of a name "GameString%03d.xml", or 0 for any other name.
int levelNumber(const std::string& path) {
    std::string base = path.substr(path.find_last_of('/') + 1);
    int n = 0;
    char tail = 0;
    if (base.size() == 17 && std::sscanf(base.c_str(), "GameString%3d.xm%c", &n, &tail) == 2 &&
        tail == 'l') {
        return n;
    }
    return 0;
}

int dump(const std::string& file) {
    std::string error;
    int index = std::max(levelNumber(file) - 1, 0);
    auto info = LevelReader::readFile(absolute(file), index, error);
    if (!info) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    std::printf("%s\n", levelToJson(*info).c_str());
    return 0;
}

int check(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (!d) {
        std::fprintf(stderr, "%s: cannot open the folder\n", dir.c_str());
        return 1;
    }
    std::vector<std::string> files;
    while (dirent* e = readdir(d)) {
        if (levelNumber(e->d_name) > 0) files.push_back(e->d_name);
    }
    closedir(d);
    std::sort(files.begin(), files.end());
    int rejected = 0;
    for (auto& name : files) {
        std::string error;
        std::string path = absolute(dir + "/" + name);
        int goalsAsked = 0;
        auto info = LevelReader::readFile(path, levelNumber(name) - 1, error, &goalsAsked);
        if (!info) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
            ++rejected;
            continue;
        }
        // A file the loader takes may still hold cells the board cannot build as written, or
        // goals the record cannot keep (the player would never see them).
        std::vector<LevelFault> faults = LevelCheck::faults(*info);
        for (const LevelFault& fault : faults)
            std::fprintf(stderr, "%s: %s\n", name.c_str(), LevelCheck::describe(fault).c_str());
        bool tooManyGoals = goalsAsked > ChengyuInfo::kMaxShouji;
        if (tooManyGoals) std::fprintf(stderr, "%s: more than four goals\n", name.c_str());
        if (!faults.empty() || tooManyGoals) ++rejected;
    }
    std::printf("%zu level files checked, %d rejected\n", files.size(), rejected);
    return rejected ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    if (argc > 1 && argv[1][0] == '-') return kUsage.unknownOption(argv[1]);
    if (argc != 3) return kUsage.fail("a command and its file or folder are needed");
    std::string command = argv[1];
    if (command == "dump") return dump(argv[2]);
    if (command == "check") return check(argv[2]);
    return kUsage.fail("unknown command " + command);
}
