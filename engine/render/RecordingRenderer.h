// A renderer that keeps what it is asked to draw, for tests and tools that check a node tree's
// output without a window.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class RecordingRenderer : public Renderer {
public:
    // One line per call: "quad", "solid", "line", "text <text>", "stencil", "endStencil",
    // "popClip", "clear", "target", "endTarget", "frame", "endFrame".
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<QuadCommand>& quads() const { return quads_; }
    const std::vector<SolidCommand>& solids() const { return solids_; }
    const std::vector<TextCommand>& texts() const { return texts_; }
    void reset();

    void beginFrame() override { calls_.push_back("frame"); }
    void endFrame() override { calls_.push_back("endFrame"); }
    void drawQuad(const QuadCommand& c) override;
    void drawSolid(const SolidCommand& c) override;
    void drawLine(const LineCommand&) override { calls_.push_back("line"); }
    void drawText(const TextCommand& c) override;
    void beginStencil(float, bool) override { calls_.push_back("stencil"); }
    void endStencil() override { calls_.push_back("endStencil"); }
    void popClip() override { calls_.push_back("popClip"); }
    void clearTarget(Texture2D*, const Color4B&) override { calls_.push_back("clear"); }
    void beginTarget(Texture2D*) override { calls_.push_back("target"); }
    void endTarget() override { calls_.push_back("endTarget"); }

private:
    std::vector<std::string> calls_;
    std::vector<QuadCommand> quads_;
    std::vector<SolidCommand> solids_;
    std::vector<TextCommand> texts_;
};

}  // namespace eng
