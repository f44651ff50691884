// The report's progress on stderr: one line per finished level and, on a terminal, a bar with
// the elapsed and the remaining time.
#pragma once

#include <chrono>
#include <vector>

#include "tools/report/LevelSurvey.h"

class Progress {
public:
    Progress(int total, bool bar) : total_(total), bar_(bar) {}
    // "level 57 (120/300): 62/100 won, peak"; the role as far as the finished levels tell it.
    void finished(const LevelPlay& play, const LevelSurvey& survey);
    // Ends the bar's line.
    void done() const;

private:
    void drawBar() const;

    int total_;
    bool bar_;
    std::vector<LevelPlay> done_;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};
