// The board as one line of JSON.
#include "tools/sim/BoardDump.h"

#include <sstream>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "level/LevelCodes.h"
#include "level/pieces/MarkAppleTree.h"
#include "platform/GlobalSchedule.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"
#include "tools/sim/GuideDump.h"
#include "tools/sim/PieceDump.h"
#include "tools/sim/SimDialogs.h"

namespace {

// Writes the whole state into one string stream in a fixed order: counters, goals and flags,
// stored coins, dialogs, the level's end, props, cells row by row and the tutorial. Besides the
// board it reads process-wide singletons for the frame count, the saved amounts and the best
// results, so the line tells the state at the moment of the call. Helpers for a single value write
// it bare after a key the caller has written, while those that add keys start with their own
// comma. A change on either side must keep to that, or the JSON breaks.
const char* resultName(int result) {
    switch (result) {
        case Attempt::kResultWon:
            return "won";
        case Attempt::kResultLost:
            return "lost";
        default:
            return "none";
    }
}

// null for a hole; 0 for an empty slot.
void writeCell(std::ostringstream& out, const GameObject* cell) {
    if (!cell) {
        out << "null";
        return;
    }
    const ElementLayer2* piece = cell->getElement();
    // A slot without a piece still gets k, c and e, as zeros, so a reader finds these keys in
    // every cell that is not a hole.
    out << "{\"k\":" << (piece ? piece->getType() : 0)
        << ",\"c\":" << (piece ? piece->getColorValue() : 0)
        << ",\"e\":" << (piece ? piece->getEffect() : 0) << ",\"m\":" << cell->getMarkType()
        << ",\"t\":" << cell->getMapType();
    // Keys that apply to few cells are written only where they do.
    int fences = 0;
    // One bit for each fenced side, at side - 1: a side numbered 3 adds 4. A cell without fences
    // has no "f" key at all, which a reader should take as 0.
    for (int side = GameObject::kTop; side <= GameObject::kRight; ++side)
        fences |= cell->haveWeilan(side) ? 1 << (side - 1) : 0;
    if (fences) out << ",\"f\":" << fences;
    if (cell->getMarkType() == kMarkArmourCloudBoss)
        out << ",\"s\":{\"dead\":" << (cell->isArmorCloudBossDead() ? "true" : "false") << "}";
    // The cast gives null for a cell without this mark as well as for a mark of another class, so
    // one test covers both.
    if (auto* tree = dynamic_cast<const MarkAppleTree*>(cell->getMark3()))
        out << ",\"s\":{\"stage\":" << tree->getStage() << "}";
    // The text goes in unquoted, so stateJson must return a complete JSON value, or an empty
    // string to leave the key out.
    if (const MarkSprite* cover = cell->getMark3(); cover && !cover->stateJson().empty())
        out << ",\"s\":" << cover->stateJson();
    writePieceKeys(out, *cell);
    out << "}";
}

const char* phaseName(LevelEnd::Phase phase) {
    static const char* const kNames[] = {"playing", "bonus", "won", "continue", "lost"};
    // The phase is the index, so the names must stand in the order of the enum's values. A phase
    // added there needs its name here, or the read goes past the array.
    return kNames[phase];
}

// null until the level is decided; then where its end has come and what it gave.
void writeEnd(std::ostringstream& out, const GameLayer& board) {
    const LevelEnd& end = board.levelEnd;
    if (end.phase == LevelEnd::kPlaying) {
        out << "null";
        return;
    }
    // The rewards are written as 0 in every phase but the won one, so during the bonus a reader
    // does not yet see stars or silver.
    bool won = end.phase == LevelEnd::kWon;
    GameDao* dao = GameDao::GetInstance();
    // The bonus is the score gained since the level was decided: decided at 12000 and now at
    // 15500, it is 3500. It is worked out anew for each dump and so follows the score while the
    // bonus runs.
    out << "{\"phase\":\"" << phaseName(end.phase) << "\",\"decidedScore\":" << end.decidedScore
        << ",\"meteors\":" << end.meteorsLaunched
        << ",\"bonus\":" << board.attempt.score - end.decidedScore
        << ",\"stars\":" << (won ? end.winStars : 0) << ",\"silver\":" << (won ? end.winSilver : 0)
        << ",\"power\":" << (won ? end.winPower : 0)
        << ",\"bestScore\":" << dao->getBestScore(board.curLevel)
        << ",\"bestStars\":" << dao->getJustStar(board.curLevel)
        << ",\"level\":" << TUserDefault::GetInstance()->getIntegerForKey(prefs::kLevel) << "}";
}

// The stock of each prop, the armed one and the uses the attempt log counted.
void writeProps(std::ostringstream& out, const GameLayer& board) {
    TUserDefault* store = TUserDefault::GetInstance();
    // Stocks come from the saved preferences, and some keys there have other names than in the
    // dump: "shuffle" reads kFlush. The free shuffles belong to the board instead. The text ends
    // with the key "armed", whose value is written further down.
    out << ",\"props\":{\"hammer\":" << store->getIntegerForKey(prefs::kHammer)
        << ",\"magic\":" << store->getIntegerForKey(prefs::kMagicbar)
        << ",\"addstep\":" << store->getIntegerForKey(prefs::kAddstep)
        << ",\"supermagic\":" << store->getIntegerForKey(prefs::kSupermagic)
        << ",\"addtime\":" << store->getIntegerForKey(prefs::kAddtime)
        << ",\"shuffle\":" << store->getIntegerForKey(prefs::kFlush)
        << ",\"swap\":" << store->getIntegerForKey(prefs::kToolSwap)
        << ",\"freeShuffles\":" << board.props.freeShuffles << "},\"armed\":";
    const Attempt& a = board.attempt;
    // The first mode found set wins, in this order. The quotes are part of each text so that null
    // can come out without them.
    const char* armed = a.hammerMode       ? "\"hammer\""
                        : a.magicMode      ? "\"magic\""
                        : a.superMagicMode ? "\"supermagic\""
                        : a.swapMode       ? "\"swap\""
                                           : "null";
    const BattleLogData& log = board.levelEnd.log;
    out << armed << ",\"log\":{\"hammer\":" << log.hammer << ",\"magic\":" << log.magic
        << ",\"supermagic\":" << log.supermagic << ",\"swap\":" << log.swap
        << ",\"addstep\":" << log.addstep << ",\"addtime\":" << log.addtime
        << ",\"fresh\":" << log.fresh << ",\"addstep2\":" << log.addstep2
        << ",\"addtime2\":" << log.addtime2 << "}";
}

void writeDialogs(std::ostringstream& out) {
    out << "[";
    // Empty for the first name and a comma from then on; with no dialog open the result is a plain
    // [].
    const char* sep = "";
    for (const std::string& file : openDialogs(eng::Director::getInstance()->getRunningScene())) {
        out << sep << "\"" << file << "\"";
        sep = ",";
    }
    out << "]";
}

}  // namespace

std::string boardDump(const GameLayer& board) {
    std::ostringstream out;
    out << "{\"frame\":" << eng::Director::getInstance()->getTotalFrames()
        << ",\"score\":" << board.attempt.score << ",\"movesLeft\":" << board.attempt.movesLeft
        << ",\"timeLeft\":" << board.attempt.timeLeft << ",\"goalLeft\":[";
    // Only as many goals as the level has are written, and without level info the list stays
    // empty.
    int goals = board.levelInfo ? board.levelInfo->shoujiCount : 0;
    for (int i = 0; i < goals; ++i) out << (i ? "," : "") << board.attempt.goalLeft[i];
    out << "],\"stars\":" << board.attempt.stars
        << ",\"levelOver\":" << (board.attempt.levelOver ? "true" : "false") << ",\"result\":\""
        << resultName(board.attempt.levelResult) << "\""
        << ",\"snakeBited\":" << (board.attempt.snakeBited ? "true" : "false")
        << ",\"escaped\":" << (board.attempt.escaped ? "true" : "false");
    TUserDefault* store = TUserDefault::GetInstance();
    out << ",\"coins\":" << store->getIntegerForKey(prefs::kCoins)
        << ",\"silver\":" << store->getIntegerForKey(prefs::kSliver)
        << ",\"power\":" << GlobalSchedule::PowerCurrentNum << ",\"dialogs\":";
    writeDialogs(out);
    out << ",\"end\":";
    // A bare value for the key just written; writeProps then opens with its own comma, so nothing
    // may be put between the two.
    writeEnd(out, board);
    writeProps(out, board);
    out << ",\"cells\":[";
    // Holes are written as null and not skipped, so cells[r][c] in the dump is the same place as
    // on the board.
    for (int r = 0; r < GameLayer::kSize; ++r) {
        out << (r ? ",[" : "[");
        for (int c = 0; c < GameLayer::kSize; ++c) {
            if (c) out << ",";
            writeCell(out, board.cells[r][c]);
        }
        out << "]";
    }
    out << "],\"guide\":" << guideDump(board) << "}";
    return out.str();
}
