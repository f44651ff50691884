// Progress lines and the terminal bar.
#include "tools/report/Progress.h"

#include <cstdio>
#include <string>

namespace {
constexpr int kBarWidth = 40;

// Rounds to the nearest second and never carries into hours: 3725.4 gives "62:05".
std::string clock(double seconds) {
    char text[16];
    int s = int(seconds + 0.5);
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}
}  // namespace

// Judges all finished levels afresh each time, because a peak is known only once its block of ten
// is complete. The broken rules are dropped here; only the role is used, and a later level can
// still change it.
void Progress::finished(const LevelPlay& play, const LevelSurvey& survey) {
    done_.push_back(play);
    std::vector<CurveLevel> levels = survey.curveLevels(done_);
    Curve::judge(levels, survey.firstUses());
    std::string role;
    for (const CurveLevel& l : levels) {
        if (l.level == play.level) role = l.role;
    }
    // Returns to the line's start and erases the bar, so the level's line takes its place.
    if (bar_) std::fputs("\r\033[K", stderr);
    if (play.error.empty()) {
        std::fprintf(stderr, "level %d (%zu/%d): %d/%d won%s%s\n", play.level, done_.size(), total_,
                     play.wins, play.games, role.empty() ? "" : ", ", role.c_str());
    } else {
        std::fprintf(stderr, "level %d (%zu/%d): not played: %s\n", play.level, done_.size(),
                     total_, play.error.c_str());
    }
    if (bar_) drawBar();
}

void Progress::drawBar() const {
    double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    double part = total_ > 0 ? double(done_.size()) / total_ : 1;
    // Assumes the remaining levels take as long as the finished ones: 30 of 120 after 60 s gives
    // 60 / 0.25 - 60 = 180 s.
    double left = part > 0 ? elapsed / part - elapsed : 0;
    int filled = int(part * kBarWidth);
    std::string bar =
        std::string(size_t(filled), '#') + std::string(size_t(kBarWidth - filled), '.');
    std::fprintf(stderr, "[%s] %zu/%d  elapsed %s  remaining %s", bar.c_str(), done_.size(), total_,
                 clock(elapsed).c_str(), clock(left).c_str());
    // The bar has no newline, so that the next call can overwrite it; done() supplies the last
    // one.
    std::fflush(stderr);
}

void Progress::done() const {
    if (bar_ && !done_.empty()) std::fputs("\n", stderr);
}
