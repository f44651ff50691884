// The window backend's renderer: draws the node tree's commands with SDL's 2D renderer into a
// frame texture that the window shows letterboxed. Clips, render textures and texts included.
// Consecutive commands with the same texture and blend go to SDL as one batch of triangles.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/sdl/ClipRegion.h"
#include "engine/platform/sdl/DesignViewport.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/platform/sdl/SdlTextureStore.h"
#include "engine/render/Renderer.h"

namespace eng {

class PicturePixels;
struct RectangleCopy;

class SdlRenderer : public Renderer {
public:
    // Draws with `sdl`, which must outlive this renderer. Installs its font metrics for labels.
    explicit SdlRenderer(SDL_Renderer* sdl);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    // Where the design space sat in the last frame begun.
    const DesignViewport& viewport() const { return viewport_; }

    void beginFrame() override;
    void endFrame() override;
    void drawQuad(const QuadCommand& c) override;
    void drawSolid(const SolidCommand& c) override;
    void drawLine(const LineCommand& c) override;
    void drawText(const TextCommand& c) override;
    void beginStencil(float alphaThreshold, bool inverted) override;
    void endStencil() override;
    void popClip() override;
    void clearTarget(Texture2D* target, const Color4B& color) override;
    void beginTarget(Texture2D* target) override;
    void endTarget() override;
    bool saveTarget(Texture2D* target, const std::string& path) override;

    // Shows the last frame in the window.
    void present();
    // The last frame's pixels (ARGB, rows from the top), letterbox bars included.
    bool readFrame(std::vector<uint32_t>& pixels, int& width, int& height);
    bool saveFrame(const std::string& path);

private:
    // Design or target points to pixels of the layer's texture (top-left origin).
    struct Mapping {
        float scale = 1, ox = 0, oy = 0, height = 0;
        SDL_FPoint operator()(const Vec2& p) const {
            return {ox + scale * p.x, oy + scale * (height - p.y)};
        }
    };
    struct StencilShape {
        SDL_Texture* texture;  // null: the shape counts whole
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool isRect;
        PixelRect bounds;
    };
    // Recording: the stencil is being drawn. Then one of: Discard (nothing can show),
    // Scissor (rectangles: draw straight through, clipped to each rectangle in turn), Mask (any
    // shape: draw into a copy, merge pixel by pixel).
    enum class ClipMode { Recording, Discard, Scissor, Mask };
    struct Layer {
        enum class Kind { Frame, Target, Clip } kind = Kind::Frame;
        SDL_Texture* target = nullptr;  // where commands draw
        int width = 0, height = 0;
        Mapping map;
        bool clipped = false;
        PixelRect clip;
        bool discard = false;
        ClipMode mode = ClipMode::Recording;
        float threshold = 1;
        bool inverted = false;
        std::vector<StencilShape> stencil;
        // More than one rectangle: drawing is clipped to each in turn (`clip` is their bounds).
        std::vector<PixelRect> region;
        PixelRect bounds;
        size_t depth = 0;
    };
    struct PictureQuad {
        PicturePixels* pixels = nullptr;
        bool opaque = false;  // every pixel it shows is opaque, and it is shown fully opaque
    };
    struct ClipTextures {
        SDL_Texture *content = nullptr, *mask = nullptr, *upload = nullptr;
        int width = 0, height = 0;
    };

    Layer& top() { return layers_.back(); }
    Layer frameLayer();
    void ensureFrameTexture(int width, int height);
    void apply();
    // Every command ends here: recorded into a stencil, dropped, or drawn.
    // `picture`: what a picture's quad knows of its pixels (null for everything else).
    void emit(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices,
              int indexCount, const BlendFunc& blend, const PictureQuad* picture = nullptr);
    void draw(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices,
              int indexCount, const BlendFunc& blend, const PictureQuad* picture);
    // A quad drawn as a copy of its texture's rectangle (software renderer); false if SDL refused.
    bool drawCopy(SDL_Texture* texture, const RectangleCopy& copy, const SDL_Color& color,
                  SDL_BlendMode mode, const PictureQuad* picture);
    // The picture's copy at the pixels `at` it is shown at and turned by `turns` clockwise
    // quarter turns, when that is its size at the window's scale; else null.
    SDL_Texture* sizedCopy(const SDL_Rect& src, const SDL_Rect& at, int turns,
                           const PictureQuad& picture);
    void record(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices,
                int indexCount);
    // Adds triangles to the batch, drawing the batch first when their texture or blend differs.
    void queue(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices,
               int indexCount, SDL_BlendMode mode);
    // Draws what waits (the region's commands, the batch); every other use of the SDL renderer
    // and every change of layer comes after this.
    void flush();
    void drawRegionQueue();
    void drawBatch();
    void emitQuad(SDL_Texture* texture, const Vec2 corners[4], const SDL_FPoint uv[4],
                  const AffineTransform& world, const Color4B& color, const BlendFunc& blend,
                  const PictureQuad* picture = nullptr);

    // Clip steps (SdlRendererClip.cpp).
    ClipTextures& clipTextures(size_t depth, int width, int height);
    void startRegionClip(Layer& clip, const Layer& parent);
    void startMaskClip(Layer& clip, const Layer& parent);
    void finishClip(const Layer& clip);
    // The rectangles the top layer may draw in (its region, else its clip).
    std::vector<PixelRect> drawableAreas(const Layer& l) const;
    // Clips the SDL renderer to `r` for what follows (drawing the batch first if that changes).
    void clipTo(const PixelRect& r);
    void copyRect(SDL_Texture* from, SDL_Texture* to, const PixelRect& r);
    bool readPixels(SDL_Texture* from, const PixelRect& r, std::vector<uint32_t>& out);

    SDL_Renderer* sdl_;
    SdlTextCache text_;
    SdlTextureStore textures_;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    DesignViewport viewport_;
    std::vector<Layer> layers_;
    std::vector<ClipTextures> clipPool_;
    PixelRect clipNow_;       // the SDL renderer's clip (empty: none)
    int nestedStencils_ = 0;  // clips begun while a stencil records count into that stencil
    std::vector<SDL_Vertex> vertexScratch_;
    std::vector<int> indexScratch_;
    bool software_ = false;
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    } batch_;
    // The commands of a layer with a region, drawn rectangle by rectangle when flushed.
    struct RegionDraw {
        SDL_Texture* texture;
        int first, count, firstIndex, indexCount;
        BlendFunc blend;
        PictureQuad picture;
        PixelRect reach;
    };
    struct RegionQueue {
        std::vector<RegionDraw> draws;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    } regionQueue_;
};

}  // namespace eng
