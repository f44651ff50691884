// Runs the build's tools and other commands from tests, keeping what they print.
#pragma once

#include <string>
#include <vector>

struct ToolRun {
    int status = -1;  // the exit status, or -1 when the command did not exit normally
    std::string out;  // standard output
};

// Runs `command` through the shell.
ToolRun runCommand(const std::string& command);
// Runs the build's `tool` (for example "orchard-sim") with `args`, which may add redirections.
ToolRun runTool(const std::string& tool, const std::string& args);
// The lines of a tool's output, each without its newline (a last line without one is dropped).
std::vector<std::string> outputLines(const std::string& text);
// The `ui` prints of a game script's output, each its lines up to its closing count.
std::vector<std::string> uiStages(const std::string& out);
