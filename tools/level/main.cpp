// orchard-level: prints a level file as JSON, checks every level file of a folder, or names the
// elements of levels.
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
                        "       orchard-level check DIR   check every GameString%03d.xml of DIR\n"
                        "       orchard-level elements FILE|DIR\n"
                        "                                 the elements, groups and goals of each "
                        "level\n");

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

// The level files of `dir` in level order; false when the folder cannot be read.
bool levelFiles(const std::string& dir, std::vector<std::string>& files) {
    DIR* d = opendir(dir.c_str());
    if (!d) {
        std::fprintf(stderr, "%s: cannot open the folder\n", dir.c_str());
        return false;
    }
    while (dirent* e = readdir(d)) {
        if (levelNumber(e->d_name) > 0) files.push_back(e->d_name);
    }
    closedir(d);
    std::sort(files.begin(), files.end());
    return true;
}

int check(const std::string& dir) {
    std::vector<std::string> files;
    if (!levelFiles(dir, files)) return 1;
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

// One line per level file; a file that does not load is named on stderr and fails the run.
int elements(const std::string& path) {
    std::vector<std::string> files;
    DIR* d = opendir(path.c_str());
    if (d) {
        closedir(d);
        if (!levelFiles(path, files)) return 1;
        for (auto& name : files) name = path + "/" + name;
    } else {
        files.push_back(path);
    }
    int failed = 0;
    for (const std::string& file : files) {
        std::string error;
        int number = levelNumber(file);
        auto info = LevelReader::readFile(absolute(file), std::max(number - 1, 0), error);
        if (!info) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
            ++failed;
            continue;
        }
        std::printf("%s\n", elementsToJson(*info, number > 0 ? number : 1).c_str());
    }
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    if (argc > 1 && argv[1][0] == '-') return kUsage.unknownOption(argv[1]);
    if (argc != 3) return kUsage.fail("a command and its file or folder are needed");
    std::string command = argv[1];
    if (command == "dump") return dump(argv[2]);
    if (command == "check") return check(argv[2]);
    if (command == "elements") return elements(argv[2]);
    return kUsage.fail("unknown command " + command);
}
