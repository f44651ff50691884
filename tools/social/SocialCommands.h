// orchard-social's commands, as lines of the headless script runner: each presses the real
// widgets of the friends and mail dialogs through the touch path and prints what they show.
#pragma once

class ScriptRunner;

void addSocialCommands(ScriptRunner& runner);
// Closes whichever social dialogs are open.
void closeOpenDialogs();
