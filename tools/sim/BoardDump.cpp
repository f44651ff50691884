// The board as one line of JSON.
#include "tools/sim/BoardDump.h"

#include <sstream>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/base/Director.h"

namespace {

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
    out << "{\"k\":" << (piece ? piece->getType() : 0)
        << ",\"c\":" << (piece ? piece->getColorValue() : 0)
        << ",\"e\":" << (piece ? piece->getEffect() : 0) << ",\"m\":" << cell->getMarkType()
        << ",\"t\":" << cell->getMapType() << "}";
}

}  // namespace

std::string boardDump(const GameLayer& board) {
    std::ostringstream out;
    out << "{\"frame\":" << eng::Director::getInstance()->getTotalFrames()
        << ",\"score\":" << board.attempt.score << ",\"movesLeft\":" << board.attempt.movesLeft
        << ",\"timeLeft\":" << board.attempt.timeLeft << ",\"goalLeft\":[";
    int goals = board.levelInfo ? board.levelInfo->shoujiCount : 0;
    for (int i = 0; i < goals; ++i) out << (i ? "," : "") << board.attempt.goalLeft[i];
    out << "],\"stars\":" << board.attempt.stars
        << ",\"levelOver\":" << (board.attempt.levelOver ? "true" : "false") << ",\"result\":\""
        << resultName(board.attempt.levelResult) << "\",\"cells\":[";
    for (int r = 0; r < GameLayer::kSize; ++r) {
        out << (r ? ",[" : "[");
        for (int c = 0; c < GameLayer::kSize; ++c) {
            if (c) out << ",";
            writeCell(out, board.cells[r][c]);
        }
        out << "]";
    }
    out << "]}";
    return out.str();
}
