// What the difficulty report leaves behind: the table "difficulty.md" and its plot
// "difficulty.png".
#pragma once

#include <string>
#include <vector>

#include "tools/report/Curve.h"

struct ReportRun {
    std::string command;  // as typed, for the reader to run again
    std::string date;     // UTC, when the run ended
    int games = 0;
};

// False with `error` when a file cannot be written.
bool writeDifficultyTable(const std::string& path, const ReportRun& run,
                          const std::vector<CurveLevel>& levels,
                          const std::vector<std::string>& broken, std::string& error);
bool writeDifficultyPlot(const std::string& path, const std::vector<CurveLevel>& levels,
                         std::string& error);
