// The commands of orchard-db: checked all at once before any runs, then carried out in order.
#pragma once

#include <string>
#include <vector>

struct DbCommand {
    std::string name;
    std::vector<std::string> args;
};

// Splits the words at "+" into commands and checks each (known name, argument count, numbers,
// table names); false with `why` at the first fault.
bool parseCommands(const std::vector<std::string>& words, std::vector<DbCommand>& out,
                   std::string& why);
// The usage text.
const char* dbUsage();
