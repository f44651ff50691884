// Recording renderer.
#include "engine/render/RecordingRenderer.h"

namespace eng {

// Notes each call by a short name and copies quad, solid and text commands into lists of their
// own, in call order, until reset() empties them all.
void RecordingRenderer::reset() {
    calls_.clear();
    quads_.clear();
    solids_.clear();
    texts_.clear();
}

void RecordingRenderer::drawQuad(const QuadCommand& c) {
    calls_.push_back("quad");
    quads_.push_back(c);
}

void RecordingRenderer::drawSolid(const SolidCommand& c) {
    calls_.push_back("solid");
    solids_.push_back(c);
}

void RecordingRenderer::drawText(const TextCommand& c) {
    calls_.push_back("text " + c.text);
    texts_.push_back(c);
}

}  // namespace eng
