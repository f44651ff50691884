// Helpers of the UI tests: a renderer that records what is drawn, small files, a running scene.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Texture2D.h"
#include "tests/support/EngineFixture.h"

struct RecordingRenderer : eng::Renderer {
    void drawQuad(const eng::QuadCommand& c) override { quads.push_back(c); }
    void drawText(const eng::TextCommand& c) override { texts.push_back(c); }
    void drawSolid(const eng::SolidCommand& c) override { solids.push_back(c); }
    void beginStencil(float, bool) override { ++stencils; }
    void clear() {
        quads.clear();
        texts.clear();
        solids.clear();
        stencils = 0;
    }
    // Quads of the picture whose asset name ends with `suffix`.
    std::vector<eng::QuadCommand> quadsOf(const std::string& suffix) const {
        std::vector<eng::QuadCommand> out;
        for (auto& q : quads) {
            const std::string& n = q.texture->getName();
            if (n.size() >= suffix.size() &&
                n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0) {
                out.push_back(q);
            }
        }
        return out;
    }
    std::vector<eng::QuadCommand> quads;
    std::vector<eng::TextCommand> texts;
    std::vector<eng::SolidCommand> solids;
    int stencils = 0;
};

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->setRenderer(&renderer);
    }
    void TearDown() override {
        eng::Director::getInstance()->setRenderer(nullptr);
        EngineFixture::TearDown();
    }

    // Writes `content` to a file of the temporary directory and returns its absolute path.
    std::string writeFile(const std::string& name, const std::string& content) const {
        std::string path = dataDir() + name;
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(content.data(), 1, content.size(), f);
        fclose(f);
        return path;
    }
    // A picture file of the given pixel size (only its header, which is all the engine reads).
    std::string writePicture(const std::string& name, unsigned w, unsigned h) const {
        std::string png = "\x89PNG\r\n\x1a\n";
        png += std::string("\0\0\0\x0dIHDR", 8);
        for (unsigned v : {w, h}) {
            for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xFF);
        }
        png += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
        return writeFile(name, png);
    }
    // Draws the running scene once.
    void draw() {
        renderer.clear();
        scene->visit(renderer, eng::AffineTransform::identity(), 255);
    }

    eng::Scene* scene = nullptr;
    RecordingRenderer renderer;
};
