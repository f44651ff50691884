// The difficulty table: how it was measured, the plot, one row per level and the broken rules.
#include <algorithm>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "tools/report/ReportFiles.h"

namespace {

// Composes the Markdown page in one string stream and hands the finished text to a single file
// write at the end. writeDifficultyTable walks the levels in the order given for the table, then
// lists the broken rules, then takes a second, sorted view of the same levels for the timing
// section. The two helpers serve it: one turns a list of names into a cell, with a comma between
// names and nothing for an empty list, the other picks the levels for the timing list.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The five levels whose attempts take longest.
std::vector<const CurveLevel*> slowest(const std::vector<CurveLevel>& levels) {
    std::vector<const CurveLevel*> order;
    for (const CurveLevel& l : levels) order.push_back(&l);
    // A stable sort leaves levels with equal times in the order of the input.
    std::stable_sort(order.begin(), order.end(), [](const CurveLevel* a, const CurveLevel* b) {
        return a->msPerAttempt > b->msPerAttempt;
    });
    // Without the min, a run of 3 levels would be padded with two null pointers, which the caller
    // dereferences.
    order.resize(std::min<size_t>(order.size(), 5));
    return order;
}

}  // namespace

bool writeDifficultyTable(const std::string& path, const ReportRun& run,
                          const std::vector<CurveLevel>& levels,
                          const std::vector<std::string>& broken, std::string& error) {
    std::ostringstream md;
    md << "# Difficulty curve\n\n"
       << "Measured on " << run.date << " by `" << run.command << "`: every level played by "
       << "`build/orchard-sim --level N --seed 1 --bot greedy --games " << run.games
       << "` on a fresh data folder.\n\n"
       << "![Win rate by level](difficulty.png)\n\n"
       << "| level | wins of " << run.games << " | wins of first " << std::min(run.games, 20)
       << " | role | introduces |\n"
       << "|---|---|---|---|---|\n";
    for (const CurveLevel& l : levels) {
        // A level with an error keeps its row and shows the reason in place of its role.
        std::string role = l.error.empty() ? l.role : "not played: " + l.error;
        md << "| " << l.level << " | " << l.wins << " | " << l.wins20 << " | " << role << " | "
           << joined(l.introduces) << " |\n";
    }
    md << "\n## Off the curve\n\n";
    if (broken.empty()) md << "none\n";
    for (const std::string& rule : broken) md << "- " << rule << "\n";
    md << "\n## Slowest levels\n\nMilliseconds per attempt of the bot (bench_levels plays "
          "these):\n\n";
    for (const CurveLevel* l : slowest(levels)) {
        md << "- level " << l->level << ": " << l->msPerAttempt << " ms\n";
    }
    if (eng::FileUtils::writeFileAtomically(path, md.str())) return true;
    error = "cannot write " + path;
    return false;
}
