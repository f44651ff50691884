// orchard-db: opens a data directory's "game.db" through the game's database object and its
// worker, carries out commands in order and prints what they show as JSON lines.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Usage.h"
#include "store/DecimalText.h"
#include "tools/db/DbCommand.h"
#include "tools/db/DbSession.h"

namespace {
// Turns the command line into options and a list of commands, then runs them on one DbSession. All
// commands are parsed before the session is built, so a mistake in the last one stops the run
// before the first has touched the data. The session must start before it runs anything, and a
// final flush writes what the commands left queued. Usage mistakes are answered through kUsage,
// database failures with a message on stderr and status 1.
const eng::Usage kUsage("orchard-db", dbUsage());

// Each of these takes a value, which main reads from the next word. A new option needs a line here
// and an assignment there.
bool isOption(const std::string& a) {
    return a == "--data-dir" || a == "--device" || a == "--now" || a == "--assets" ||
           a == "--server";
}
}  // namespace

int main(int argc, char** argv) {
    if (eng::Usage::asksForHelp(argc, argv)) return kUsage.help();
    // Standard output carries the JSON lines; the database's log stays out of the way.
    eng::setLogToStderr(false);
    DbSession::Options options;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // From the first command word on, everything belongs to the commands. That keeps the
        // "--step" of "cycles 5 --step 10" and a result of -1 from being taken for options.
        if (!words.empty() || !isOption(a)) {
            if (words.empty() && a.size() > 1 && a[0] == '-') return kUsage.unknownOption(a);
            words.push_back(a);
            continue;
        }
        if (i + 1 >= argc) return kUsage.fail(a + " needs a value");
        std::string v = argv[++i];
        if (a == "--data-dir") options.dataDir = v;
        if (a == "--device") options.device = v;
        if (a == "--assets") options.assets = v;
        if (a == "--server") options.server = v;
        if (a == "--now") {
            options.now = parseDecimal(v);
            if (!options.now || *options.now < 0) return kUsage.fail("--now takes seconds");
        }
    }
    if (options.dataDir.empty() || options.device.empty() || words.empty()) {
        return kUsage.fail("--data-dir, --device and a command are needed");
    }
    std::vector<DbCommand> commands;
    std::string why;
    if (!parseCommands(words, commands, why)) return kUsage.fail(why);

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
    // Edits return before they are written, so a run ending in "battlelog" would otherwise exit
    // with its row still in the ring.
    if (!session.flush()) {
        fprintf(stderr, "orchard-db: the database could not be written\n");
        return 1;
    }
    return 0;
}
