// The tutorial's level, step, phase, expected swap, selection, shown widgets, OK button and
// holes, as the sim's dump tells them.
#include "tools/sim/GuideDump.h"

#include <sstream>

#include "board/GameLayer.h"
#include "screens/level/GuideLayer.h"

namespace {

// Reads the board's tutorial layer and writes its state as one JSON object, or null when the board
// has no such layer. Parts that do not apply at the moment, such as the swap, the selection or the
// button, keep their key with the value null, so a reader always finds the same keys. Cells are
// written as [row,column] throughout.
const char* phaseName(GuideLayer::Phase phase) {
    switch (phase) {
        case GuideLayer::Phase::kFading:
            return "fading";
        case GuideLayer::Phase::kGuided:
            return "guided";
        case GuideLayer::Phase::kOk:
            return "ok";
        default:
            return "board";
    }
}

void cell(std::ostringstream& out, guide::Cell c) {
    out << "[" << c.row << "," << c.col << "]";
}

}  // namespace

std::string guideDump(const GameLayer& board) {
    // A missing layer and a layer of another class both give null here.
    const auto* g = dynamic_cast<const GuideLayer*>(board.attempt.guideLayer);
    if (!g) return "null";
    std::ostringstream out;
    out << "{\"level\":" << g->getLevel() << ",\"step\":" << g->getStep() << ",\"phase\":\""
        << phaseName(g->getPhase()) << "\",\"swap\":";
    // The two cells are asked for only while a swap is expected.
    if (g->expectsSwap()) {
        out << "[";
        cell(out, g->swapA());
        out << ",";
        cell(out, g->swapB());
        out << "]";
    } else {
        out << "null";
    }
    out << ",\"selected\":";
    if (g->isSelected()) {
        cell(out, g->selectedCell());
    } else {
        out << "null";
    }
    out << ",\"shown\":[";
    bool first = true;
    for (const std::string& name : g->shownNames()) {
        out << (first ? "" : ",") << "\"" << name << "\"";
        first = false;
    }
    out << "],\"ok\":";
    // A null pointer means no button; it must be tested before it is streamed as text.
    if (g->okButton()) {
        out << "\"" << g->okButton() << "\"";
    } else {
        out << "null";
    }
    out << ",\"holes\":[";
    for (size_t i = 0; i < g->holes().size(); ++i) {
        if (i) out << ",";
        cell(out, g->holes()[i]);
    }
    out << "],\"rect\":";
    const float* r = g->rect();
    // The rectangle counts as present only when its third number exceeds its first: 10,20,110,80
    // is written, while four zeros give null.
    if (r[2] > r[0]) {
        out << "[" << r[0] << "," << r[1] << "," << r[2] << "," << r[3] << "]";
    } else {
        out << "null";
    }
    out << "}";
    return out.str();
}
