// The game script's lines that play the running board: "swap R1 C1 R2 C2" swipes between two
// cells, "bot greedy|random" lets orchard-sim's bot play until the attempt's result opens.
#pragma once

class ScriptRunner;

void addLevelScriptCommands(ScriptRunner& runner);
