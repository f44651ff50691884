// The board's script lines.
#include "app/LevelScriptCommands.h"

#include <memory>

#include "app/ScriptRunner.h"
#include "app/SimBot.h"
#include "board/GameLayer.h"
#include "engine/platform/headless/HeadlessRunner.h"

namespace {

// Far beyond any level's own limit: a bot that has not seen a result by then is stuck.
constexpr long kBotFrames = 1800 * 60;
// Each bot line builds its bot from this same seed, so repeated lines start from the same random
// state.
constexpr long kBotSeed = 1;

// The read comes first, so a missing or non-numeric word fails before the range test. The error
// texts in swapLine spell the range as 0 to 8 and have to change together with kSize.
bool cellIndex(std::istringstream& args, int& value) {
    return static_cast<bool>(args >> value) && value >= 0 && value < GameLayer::kSize;
}

bool swapLine(std::istringstream& args, ScriptRunner::Step& step, std::string& error) {
    int cells[4];
    for (int& v : cells) {
        if (!cellIndex(args, v)) {
            error = "swap takes four cell indices from 0 to 8";
            return false;
        }
    }
    // A fifth word is refused too, so "swap 1 2 1 3 4" stops at parse time instead of dropping the
    // 4.
    std::string extra;
    if (args >> extra) {
        error = "swap takes four cell indices from 0 to 8";
        return false;
    }
    step = [r1 = cells[0], c1 = cells[1], r2 = cells[2], c2 = cells[3]](std::string& why) {
        // Looked up when the step runs, because the script is parsed before the lines that open a
        // board have been played.
        GameLayer* board = GameLayer::m_pInstance;
        if (!board) {
            why = "swap: no board is running";
            return ScriptRunner::Status::Failed;
        }
        // A swipe from the first cell's centre towards the second's.
        eng::HeadlessRunner::touchBegan(board->cellPos[r1][c1]);
        // Press and release go out in the same step with no frame between them. Done means the
        // swipe was sent, not that the board accepted it.
        eng::HeadlessRunner::touchEnded(board->cellPos[r2][c2]);
        return ScriptRunner::Status::Done;
    };
    return true;
}

bool botLine(std::istringstream& args, ScriptRunner::Step& step, std::string& error) {
    std::string name, extra;
    SimBot::Kind kind;
    if (!(args >> name) || (args >> extra) || !SimBot::kindOf(name, kind)) {
        error = "bot takes greedy or random";
        return false;
    }
    // Held through a shared pointer so that the bot and its frame count carry over from one call
    // of the step to the next.
    struct Run {
        std::unique_ptr<SimBot> bot;
        long frames = 0;
    };
    auto run = std::make_shared<Run>();
    run->bot = std::make_unique<SimBot>(kind, kBotSeed);
    step = [run](std::string& why) {
        GameLayer* board = GameLayer::m_pInstance;
        if (!board) {
            why = "bot: no board is running";
            return ScriptRunner::Status::Failed;
        }
        // Tested before the frame count and the move, so the bot doesn't touch a board whose
        // result is already open.
        if (board->levelEnd.resultOpened()) return ScriptRunner::Status::Done;
        if (++run->frames > kBotFrames) {
            why = "bot: the attempt was not decided";
            return ScriptRunner::Status::Failed;
        }
        run->bot->play(*board);
        return ScriptRunner::Status::Running;
    };
    return true;
}

}  // namespace

// Call this before the runner parses a script, since parse looks each command up as it reads the
// line.
void addLevelScriptCommands(ScriptRunner& runner) {
    runner.addCommand("swap", swapLine);
    runner.addCommand("bot", botLine);
}
