// The script of orchard-sim: one command a line, checked whole before anything runs.
#pragma once

#include <string>
#include <vector>

struct SimCommand {
    enum Kind { kSwap, kTap, kTouch, kRelease, kFrames, kIdle, kDump, kEnd, kPress, kProp };
    Kind kind;
    int args[4] = {};
    std::string name;   // the widget of `press`, NAME or LAYOUT/NAME; the prop of `prop`
    int cellCount = 0;  // the cells `prop` was given: 0, 1 or 2
    int line = 0;       // 1 for the first line of the script
};

// Parses `text` into `out`. Blank lines and lines starting with '#' are skipped. On the first
// unknown command, wrong argument or cell outside the 9 x 9 board, `error` names the line and
// false is returned.
bool parseSimScript(const std::string& text, std::vector<SimCommand>& out, std::string& error);
