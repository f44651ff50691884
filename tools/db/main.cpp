// orchard-db: opens a data directory's "game.db" through the game's database object and its
// worker, carries out commands in order and prints what they show as JSON lines.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "store/DecimalText.h"
#include "tools/db/DbCommand.h"
#include "tools/db/DbSession.h"

namespace {
int usageError(const std::string& why) {
    fprintf(stderr, "orchard-db: %s\n", why.c_str());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    // Standard output carries the JSON lines; the database's log stays out of the way.
    eng::setLogToStderr(false);
    DbSession::Options options;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help") {
            printf("%s", dbUsage());
            return 0;
        }
        bool option = a == "--data-dir" || a == "--device" || a == "--now" || a == "--assets";
        if (!option || !words.empty()) {
            words.push_back(a);
            continue;
        }
        if (i + 1 >= argc) return usageError(a + " needs a value");
        std::string v = argv[++i];
        if (a == "--data-dir") options.dataDir = v;
        if (a == "--device") options.device = v;
        if (a == "--assets") options.assets = v;
        if (a == "--now") {
            options.now = parseDecimal(v);
            if (!options.now || *options.now < 0) return usageError("--now takes seconds");
        }
    }
    if (options.dataDir.empty() || options.device.empty()) {
        return usageError("--data-dir and --device are needed");
    }
    std::vector<DbCommand> commands;
    std::string why;
    if (words.empty()) return usageError("no command");
    if (!parseCommands(words, commands, why)) return usageError(why);

    DbSession session(options);
    if (!session.start()) {
        fprintf(stderr, "orchard-db: the database cannot be opened\n");
        return 1;
    }
    for (const DbCommand& c : commands) {
        if (!session.run(c)) {
            fprintf(stderr, "orchard-db: the database failed during %s\n", c.name.c_str());
            return 1;
        }
    }
    if (!session.flush()) {
        fprintf(stderr, "orchard-db: the database could not be written\n");
        return 1;
    }
    return 0;
}
