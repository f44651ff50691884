// Bot attempts: the bot swaps through touches whenever the board takes input, until the
// attempt's result opens.
#include "tools/sim/SimBotRun.h"

#include <chrono>
#include <cstdio>

#include "engine/base/Director.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "tools/sim/SimBoard.h"
#include "tools/sim/SimSession.h"

namespace {

// Game time after which an attempt counts as stuck: far beyond any level's own limit.
constexpr double kAttemptSeconds = 1800;

// What one attempt's line is made of. The result starts as none and stays so for an attempt that
// runs out of time.
struct BotAttempt {
    long seed = 0;
    int result = Attempt::kResultNone;
    int score = 0, stars = 0, moves = 0, reshuffles = 0, decidedScore = 0;
    double seconds = 0;
};

const char* resultName(int result) {
    return result == Attempt::kResultWon ? "won" : result == Attempt::kResultLost ? "lost" : "none";
}

// Plays one attempt to its end, offering the bot one try before each step of the game; moves
// counts the tries that returned true. The start time is taken first because the director's clock
// is not reset here, and the limit applies to this attempt alone.
void play(SimBoard& board, SimBot& bot, BotAttempt& a) {
    auto* director = eng::Director::getInstance();
    double start = director->getTotalTime();
    // An attempt ends when its result opens: the win dialog after any bonus, or the offer to
    // continue.
    while (!board.levelEnd.resultOpened() && director->getTotalTime() - start < kAttemptSeconds) {
        if (bot.play(board)) ++a.moves;
        eng::HeadlessRunner::step();
    }
    // After a time-out the result is none, even if the board has already set a level result whose
    // dialog has not opened.
    a.result =
        board.levelEnd.resultOpened() ? board.attempt.levelResult : int(Attempt::kResultNone);
    a.score = board.attempt.score;
    a.stars = board.levelEnd.phase == LevelEnd::kWon ? board.levelEnd.winStars : 0;
    a.decidedScore = board.levelEnd.decidedScore;
    a.reshuffles = board.reshuffles;
    // Game time, not the machine's, so it does not depend on how fast the steps are run.
    a.seconds = director->getTotalTime() - start;
}

// snprintf cuts a line that would not fit the buffer. The bonus is derived here: a score of 15000
// decided at 12000 gives 3000.
void printAttempt(std::ostream& out, const BotAttempt& a) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "{\"seed\":%ld,\"result\":\"%s\",\"score\":%d,\"stars\":%d,\"moves\":%d,"
                  "\"seconds\":%.2f,\"reshuffles\":%d,\"decidedScore\":%d,\"bonus\":%d}",
                  a.seed, resultName(a.result), a.score, a.stars, a.moves, a.seconds, a.reshuffles,
                  a.decidedScore, a.score - a.decidedScore);
    out << line << "\n";
}

}  // namespace

// Plays the seeds firstSeed, firstSeed + 1 and so on, printing a line for each attempt and a
// summary at the end. Board and bot get the same seed, so a single attempt can be repeated by
// starting at its seed with one game. If a board cannot be made it returns false without the
// summary; the lines and totals so far remain.
bool runBotGames(SimSession& session, SimBot::Kind kind, long firstSeed, int games,
                 std::ostream& out, BotRunTotals& totals, std::string& error) {
    long long scoreSum = 0, starSum = 0;
    auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < games; ++i) {
        BotAttempt a;
        a.seed = firstSeed + i;
        if (!session.newBoard(a.seed, error)) return false;
        SimBot bot(kind, a.seed);
        play(*session.board(), bot, a);
        printAttempt(out, a);
        // Added to what the caller passed in, while the rate below divides by this call's games,
        // so the totals must start at zero.
        ++totals.games;
        totals.wins += a.result == Attempt::kResultWon;
        totals.undecided += a.result == Attempt::kResultNone;
        scoreSum += a.score, starSum += a.stars;
    }
    // Real time over the whole batch, with making the boards and printing included, from a clock
    // that does not jump when the system time is set.
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    // With no games the divisor is 1, so the means come out as 0 instead of a division by zero.
    int n = games > 0 ? games : 1;
    char line[256];
    std::snprintf(line, sizeof line,
                  "{\"games\":%d,\"wins\":%d,\"winRate\":%.3f,\"meanScore\":%.1f,"
                  "\"meanStars\":%.2f,\"undecided\":%d,\"msPerAttempt\":%.2f}",
                  totals.games, totals.wins, double(totals.wins) / n, double(scoreSum) / n,
                  double(starSum) / n, totals.undecided, ms / n);
    out << line << "\n";
    return true;
}
