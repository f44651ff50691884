// orchard-social's ranking commands: `rank L [TYPE]`, `expand`, `fold`, and a `close` that also
// closes the ranking's stand-in dialog.
#pragma once

#include <ostream>

class ScriptRunner;

void addRankCommands(ScriptRunner& runner, std::ostream& out);
