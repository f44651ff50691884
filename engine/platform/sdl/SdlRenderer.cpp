// SDL renderer: frames, render targets and the drawing of each command kind.
#include "engine/platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/platform/sdl/PictureFile.h"
#include "engine/platform/sdl/PicturePixels.h"
#include "engine/textures/Texture2D.h"

namespace eng {
// A textured quad as a copy of a rectangle of its texture: what SDL_RenderCopyEx takes.
struct RectangleCopy {
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
    SDL_RendererFlip flip;
};

namespace {
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_BlendMode sdlBlend(const BlendFunc& b) {
    if (b.dst == BlendFunc::Zero) return SDL_BLENDMODE_NONE;
    if (b.dst == BlendFunc::One) return SDL_BLENDMODE_ADD;
    return SDL_BLENDMODE_BLEND;
}

SDL_Color sdlColor(const Color4B& c) {
    return {c.r, c.g, c.b, c.a};
}

// True when the four corners (in drawing order) form an upright rectangle.
bool isUprightRect(const SDL_Vertex* v, float& x0, float& y0, float& x1, float& y1) {
    x0 = x1 = v[0].position.x;
    y0 = y1 = v[0].position.y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    constexpr float eps = 0.01f;
    float area = 0;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint& p = v[i].position;
        const SDL_FPoint& q = v[(i + 1) % 4].position;
        bool onX = std::fabs(p.x - x0) < eps || std::fabs(p.x - x1) < eps;
        bool onY = std::fabs(p.y - y0) < eps || std::fabs(p.y - y1) < eps;
        if (!onX || !onY) return false;
        area += p.x * q.y - q.x * p.y;
    }
    float box = (x1 - x0) * (y1 - y0);
    return box > 0 && std::fabs(std::fabs(area) / 2 - box) < box * 1e-3f;
}

PixelRect pixelBounds(const SDL_Vertex* v, int count) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    int ix0 = int(std::floor(x0)), iy0 = int(std::floor(y0));
    return {ix0, iy0, int(std::ceil(x1)) - ix0, int(std::ceil(y1)) - iy0};
}

// A textured quad that is a turned, scaled (or mirrored) rectangle of the texture can be drawn
// as a copy of that rectangle, which SDL does much faster than filling triangles. False when the
// quad is skewed or shows the texture turned against its edges.
bool asRectangleCopy(SDL_Texture* texture, const SDL_Vertex* v, RectangleCopy& out) {
    auto at = [&](int i) { return Vec2(v[i].position.x, v[i].position.y); };
    Vec2 e1 = at(1) - at(0), e2 = at(0) - at(3);  // along the picture's rows, and downwards
    float w = e1.length(), h = e2.length();
    Vec2 opposite = at(1) + at(3) - at(0);
    if (w < 0.01f || h < 0.01f || std::fabs(e1.x * e2.x + e1.y * e2.y) > 0.01f * w * h ||
        opposite.distance(at(2)) > 0.01f) {
        return false;
    }
    const SDL_FPoint* t[4] = {&v[0].tex_coord, &v[1].tex_coord, &v[2].tex_coord, &v[3].tex_coord};
    if (t[1]->y != t[0]->y || t[3]->x != t[0]->x) return false;
    // Screen "down" for a picture turned by the rows' angle (y grows downwards on screen).
    Vec2 down(-e1.y, e1.x);
    bool e2Down = e2.x * down.x + e2.y * down.y > 0;
    int flip = SDL_FLIP_NONE;
    if (t[1]->x < t[0]->x) flip |= SDL_FLIP_HORIZONTAL;
    if ((t[0]->y > t[3]->y) != e2Down) flip |= SDL_FLIP_VERTICAL;
    out.flip = SDL_RendererFlip(flip);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float u0 = std::min(t[0]->x, t[1]->x), u1 = std::max(t[0]->x, t[1]->x);
    float v0 = std::min(t[0]->y, t[3]->y), v1 = std::max(t[0]->y, t[3]->y);
    out.src = {int(std::lround(u0 * tw)), int(std::lround(v0 * th)),
               int(std::lround((u1 - u0) * tw)), int(std::lround((v1 - v0) * th))};
    Vec2 centre = (at(0) + at(2)) * 0.5f;
    out.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
    out.angle = std::atan2(e1.y, e1.x) * 180 / M_PI;
    if (std::fabs(out.angle) < 1e-3) out.angle = 0;
    return true;
}

// The whole pixels SDL's software renderer draws a rectangle at: it drops the fractions.
SDL_Rect softwarePixels(const SDL_FRect& r) {
    return {int(r.x), int(r.y), int(r.w), int(r.h)};
}

// Clockwise quarter turns (0 to 3) of an angle in degrees that is a whole number of them, or -1.
int quarterTurns(double angle) {
    double quarters = angle / 90;
    long whole = std::lround(quarters);
    if (std::fabs(quarters - whole) > 1e-3) return -1;
    return int((whole % 4 + 4) % 4);
}

// Where a picture of the pixels `at` lies turned by quarter turns about their centre.
SDL_Rect turnedRect(const SDL_Rect& at, int turns) {
    if (turns % 2 == 0) return at;
    double cx = at.x + at.w / 2.0, cy = at.y + at.h / 2.0;
    return {int(std::lround(cx - at.h / 2.0)), int(std::lround(cy - at.w / 2.0)), at.h, at.w};
}

// The texture pixels a quad's frame covers, and the pixel around it that filtering may reach.
SDL_Rect partOf(const QuadCommand& c) {
    float w = c.rotated ? c.rect.size.height : c.rect.size.width;
    float h = c.rotated ? c.rect.size.width : c.rect.size.height;
    int x0 = int(std::floor(c.rect.origin.x)) - 1, y0 = int(std::floor(c.rect.origin.y)) - 1;
    return {x0, y0, int(std::ceil(c.rect.origin.x + w)) + 1 - x0,
            int(std::ceil(c.rect.origin.y + h)) + 1 - y0};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl) : sdl_(sdl), text_(sdl), textures_(sdl, text_) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    ensureFrameTexture(w, h);
    viewport_ =
        DesignViewport::fit(Size(float(w), float(h)), Director::getInstance()->getWinSize());
    layers_.push_back(frameLayer());
    Label::setTextMeasure([this](const std::string& text, const std::string& font, float size) {
        return text_.measure(text, font, size);
    });
}

SdlRenderer::~SdlRenderer() {
    Label::setTextMeasure(nullptr);
    SDL_SetRenderTarget(sdl_, nullptr);
    for (ClipTextures& c : clipPool_) {
        for (SDL_Texture* t : {c.content, c.mask, c.upload}) {
            if (t) SDL_DestroyTexture(t);
        }
    }
    if (frame_) SDL_DestroyTexture(frame_);
}

void SdlRenderer::ensureFrameTexture(int width, int height) {
    width = std::max(width, 1), height = std::max(height, 1);
    if (frame_ && width == frameWidth_ && height == frameHeight_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!frame_) log("cannot make the frame texture: %s", SDL_GetError());
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    frameWidth_ = width;
    frameHeight_ = height;
}

SdlRenderer::Layer SdlRenderer::frameLayer() {
    Layer l;
    l.kind = Layer::Kind::Frame;
    l.target = frame_;
    l.width = frameWidth_;
    l.height = frameHeight_;
    l.map = {viewport_.scale, viewport_.origin.x, viewport_.origin.y, viewport_.design.height};
    Rect r = viewport_.pixelRect();
    int x0 = int(std::lround(r.getMinX())), y0 = int(std::lround(r.getMinY()));
    l.clipped = true;
    l.clip = {x0, y0, int(std::lround(r.getMaxX())) - x0, int(std::lround(r.getMaxY())) - y0};
    return l;
}

void SdlRenderer::apply() {
    flush();
    const Layer& l = layers_.back();
    SDL_SetRenderTarget(sdl_, l.target);
    SDL_Rect clip{l.clip.x, l.clip.y, l.clip.w, l.clip.h};
    SDL_RenderSetClipRect(sdl_, l.clipped ? &clip : nullptr);
    clipNow_ = l.clipped ? l.clip : PixelRect{};
}

void SdlRenderer::clipTo(const PixelRect& r) {
    if (r == clipNow_) return;
    drawBatch();
    SDL_Rect clip{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(sdl_, &clip);
    clipNow_ = r;
}

void SdlRenderer::beginFrame() {
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    ensureFrameTexture(w, h);
    viewport_ =
        DesignViewport::fit(Size(float(w), float(h)), Director::getInstance()->getWinSize());
    flush();
    layers_.assign(1, frameLayer());
    nestedStencils_ = 0;
    apply();
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
}

void SdlRenderer::endFrame() {
    flush();
    // A clip or render texture left open by a faulty draw hook ends with the frame.
    layers_.resize(1);
    apply();  // draws the last batch before the frame's texts may go
    text_.endFrame();
}

void SdlRenderer::present() {
    flush();
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    // The frame covers the window; a graphics card still likes to start from a cleared one.
    if (!software_) {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
    }
    SDL_RenderCopy(sdl_, frame_, nullptr, nullptr);
    SDL_RenderPresent(sdl_);
    apply();
}

bool SdlRenderer::readFrame(std::vector<uint32_t>& pixels, int& width, int& height) {
    width = frameWidth_;
    height = frameHeight_;
    bool ok = readPixels(frame_, {0, 0, width, height}, pixels);
    apply();
    return ok;
}

bool SdlRenderer::saveFrame(const std::string& path) {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    return readFrame(pixels, w, h) && savePicture(pixels, w, h, path);
}

bool SdlRenderer::readPixels(SDL_Texture* from, const PixelRect& r, std::vector<uint32_t>& out) {
    out.resize(size_t(std::max(r.w, 0)) * size_t(std::max(r.h, 0)));
    if (!from || r.empty()) return false;
    flush();
    SDL_SetRenderTarget(sdl_, from);
    SDL_Rect rect{r.x, r.y, r.w, r.h};
    return SDL_RenderReadPixels(sdl_, &rect, SDL_PIXELFORMAT_ARGB8888, out.data(), r.w * 4) == 0;
}

void SdlRenderer::clearTarget(Texture2D* target, const Color4B& color) {
    SDL_Texture* t = textures_.targetOf(target);
    flush();
    if (t) {
        SDL_SetRenderTarget(sdl_, t);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
        SDL_RenderClear(sdl_);
    }
    apply();
}

void SdlRenderer::beginTarget(Texture2D* target) {
    Layer l;
    l.kind = Layer::Kind::Target;
    l.target = textures_.targetOf(target);
    l.discard = l.target == nullptr;
    l.width = target ? target->getPixelsWide() : 0;
    l.height = target ? target->getPixelsHigh() : 0;
    l.map = {1, 0, 0, float(l.height)};
    flush();
    layers_.push_back(l);
    apply();
}

void SdlRenderer::endTarget() {
    flush();
    for (size_t i = layers_.size(); i-- > 1;) {
        if (layers_[i].kind != Layer::Kind::Target) continue;
        layers_.resize(i);
        nestedStencils_ = 0;
        break;
    }
    apply();
}

bool SdlRenderer::saveTarget(Texture2D* target, const std::string& path) {
    SDL_Texture* t = textures_.targetOf(target);
    std::vector<uint32_t> pixels;
    int w = target ? target->getPixelsWide() : 0, h = target ? target->getPixelsHigh() : 0;
    bool ok = t && readPixels(t, {0, 0, w, h}, pixels);
    apply();
    return ok && savePicture(pixels, w, h, path);
}

void SdlRenderer::emit(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices,
                       int indexCount, const BlendFunc& blend, const PictureQuad* picture) {
    const Layer& l = top();
    if (l.kind == Layer::Kind::Clip && l.mode == ClipMode::Recording) {
        record(texture, v, count, indices, indexCount);
        return;
    }
    if (l.discard) return;
    if (blend.dst != BlendFunc::Zero &&
        std::all_of(v, v + count, [](const SDL_Vertex& x) { return x.color.a == 0; })) {
        return;
    }
    if (l.region.empty()) {
        draw(texture, v, count, indices, indexCount, blend, picture);
        return;
    }
    RegionQueue& q = regionQueue_;
    q.draws.push_back({texture, int(q.vertices.size()), count, int(q.indices.size()), indexCount,
                       blend, picture ? *picture : PictureQuad{}, pixelBounds(v, count)});
    q.vertices.insert(q.vertices.end(), v, v + count);
    q.indices.insert(q.indices.end(), indices, indices + indexCount);
}

void SdlRenderer::drawRegionQueue() {
    RegionQueue& q = regionQueue_;
    if (q.draws.empty()) return;
    // Rectangle by rectangle, every command that reaches it: the rectangles do not overlap, so
    // each pixel sees the commands in their order, as if the region were one mask. (A change
    // of clip costs a renderer like llvmpipe much more than a command.)
    for (const PixelRect& r : top().region) {
        for (const RegionDraw& d : q.draws) {
            if (r.intersect(d.reach).empty()) continue;
            clipTo(r);
            draw(d.texture, &q.vertices[size_t(d.first)], d.count, &q.indices[size_t(d.firstIndex)],
                 d.indexCount, d.blend, &d.picture);
        }
    }
    q.draws.clear();
    q.vertices.clear();
    q.indices.clear();
}

void SdlRenderer::draw(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices,
                       int indexCount, const BlendFunc& blend, const PictureQuad* picture) {
    SDL_BlendMode mode = sdlBlend(blend);
    float x0, y0, x1, y1;
    bool upright = count == 4 && isUprightRect(v, x0, y0, x1, y1);
    if (!texture && upright) {
        // SDL turns such quads into rectangle fills of its own blend choice; fill them here
        // so that replacing and adding blends keep their meaning.
        drawBatch();
        SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
        SDL_SetRenderDrawBlendMode(sdl_, mode);
        SDL_SetRenderDrawColor(sdl_, v[0].color.r, v[0].color.g, v[0].color.b, v[0].color.a);
        SDL_RenderFillRectF(sdl_, &r);
        return;
    }
    // SDL's software renderer fills a batch triangle by triangle, three times slower than it
    // copies a quad's rectangle of the picture, so there quads are copied one by one.
    RectangleCopy copy;
    if (software_ && texture && count == 4 && asRectangleCopy(texture, v, copy)) {
        drawBatch();
        if (drawCopy(texture, copy, v[0].color, mode, picture)) return;
    }
    // An opaque picture shown opaque hides what is below: drawn without blending it gives the
    // same pixels for much less work per pixel.
    if (picture && picture->opaque && mode == SDL_BLENDMODE_BLEND) mode = SDL_BLENDMODE_NONE;
    queue(texture, v, count, indices, indexCount, mode);
}

bool SdlRenderer::drawCopy(SDL_Texture* texture, const RectangleCopy& copy, const SDL_Color& color,
                           SDL_BlendMode mode, const PictureQuad* picture) {
    SDL_Rect at = softwarePixels(copy.dst);
    int turns = copy.flip == SDL_FLIP_NONE ? quarterTurns(copy.angle) : -1;
    SDL_Texture* sized = turns >= 0 && picture ? sizedCopy(copy.src, at, turns, *picture) : nullptr;
    // Opaque pictures are copied unblended (see draw), but not when SDL turns them: it would
    // mask them first, which is slower than blending.
    bool upright = copy.angle == 0 && copy.flip == SDL_FLIP_NONE;
    if (picture && picture->opaque && (upright || sized) && mode == SDL_BLENDMODE_BLEND) {
        mode = SDL_BLENDMODE_NONE;
    }
    SDL_Texture* drawn = sized ? sized : texture;
    SDL_SetTextureBlendMode(drawn, mode);
    SDL_SetTextureColorMod(drawn, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(drawn, color.a);
    SDL_Rect shown = turnedRect(at, turns);
    bool ok = sized ? SDL_RenderCopy(sdl_, sized, nullptr, &shown) == 0
                    : SDL_RenderCopyExF(sdl_, texture, &copy.src, &copy.dst, copy.angle, nullptr,
                                        copy.flip) == 0;
    SDL_SetTextureColorMod(drawn, 255, 255, 255);
    SDL_SetTextureAlphaMod(drawn, 255);
    return ok;
}

SDL_Texture* SdlRenderer::sizedCopy(const SDL_Rect& src, const SDL_Rect& at, int turns,
                                    const PictureQuad& picture) {
    // SDL's software renderer copies a picture pixel for pixel many times faster than it scales
    // or turns it, so a picture shown at the window's scale (upright or turned by quarters) is
    // drawn from a copy of the size and turn it is shown at.
    float scale = top().map.scale;
    bool atWindowScale = scale == viewport_.scale && std::fabs(at.w - src.w * scale) < 1 &&
                         std::fabs(at.h - src.h * scale) < 1;
    bool changed = at.w != src.w || at.h != src.h || turns != 0;
    if (!picture.pixels || !atWindowScale || !changed || at.w <= 0 || at.h <= 0) return nullptr;
    return picture.pixels->scaled(sdl_, scale, src, at.w, at.h, turns);
}

void SdlRenderer::queue(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices,
                        int indexCount, SDL_BlendMode mode) {
    if (!batch_.vertices.empty() && (texture != batch_.texture || mode != batch_.mode)) {
        drawBatch();
    }
    batch_.texture = texture;
    batch_.mode = mode;
    int base = int(batch_.vertices.size());
    batch_.vertices.insert(batch_.vertices.end(), v, v + count);
    for (int i = 0; i < indexCount; ++i) batch_.indices.push_back(base + indices[i]);
}

void SdlRenderer::flush() {
    drawRegionQueue();
    drawBatch();
}

void SdlRenderer::drawBatch() {
    if (batch_.vertices.empty()) return;
    if (batch_.texture) {
        SDL_SetTextureBlendMode(batch_.texture, batch_.mode);
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, batch_.mode);
    }
    SDL_RenderGeometry(sdl_, batch_.texture, batch_.vertices.data(), int(batch_.vertices.size()),
                       batch_.indices.data(), int(batch_.indices.size()));
    batch_.vertices.clear();
    batch_.indices.clear();
}

void SdlRenderer::emitQuad(SDL_Texture* texture, const Vec2 corners[4], const SDL_FPoint uv[4],
                           const AffineTransform& world, const Color4B& color,
                           const BlendFunc& blend, const PictureQuad* picture) {
    const Mapping& m = top().map;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = m(world.apply(corners[i]));
        v[i].color = sdlColor(color);
        v[i].tex_coord = uv[i];
    }
    emit(texture, v, 4, kQuadIndices, 6, blend, picture);
}

void SdlRenderer::drawQuad(const QuadCommand& c) {
    SDL_Texture* tex = textures_.pictureOf(c.texture);
    int tw = 0, th = 0;
    if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) {
        return;
    }
    Vec2 o = c.offset;
    const Vec2 corners[4] = {o,
                             {o.x + c.size.width, o.y},
                             {o.x + c.size.width, o.y + c.size.height},
                             {o.x, o.y + c.size.height}};
    // (s, t) of each corner in the shown picture, t growing downwards; flips mirror them.
    float s[4] = {0, 1, 1, 0}, t[4] = {1, 1, 0, 0};
    SDL_FPoint uv[4];
    const Rect& r = c.rect;
    for (int i = 0; i < 4; ++i) {
        float si = c.flipX ? 1 - s[i] : s[i], ti = c.flipY ? 1 - t[i] : t[i];
        // A rotated frame lies turned a quarter clockwise in the texture.
        float x =
            c.rotated ? r.origin.x + (1 - ti) * r.size.height : r.origin.x + si * r.size.width;
        float y = c.rotated ? r.origin.y + si * r.size.width : r.origin.y + ti * r.size.height;
        uv[i] = {std::clamp(x / tw, 0.0f, 1.0f), std::clamp(y / th, 0.0f, 1.0f)};
    }
    // Known opaque, a picture can be drawn without blending (see draw).
    PictureQuad picture{textures_.pixelsOf(c.texture), false};
    picture.opaque = picture.pixels && c.color.a == 255 && picture.pixels->isOpaque(partOf(c));
    emitQuad(tex, corners, uv, c.world, c.color, c.blend, &picture);
}

void SdlRenderer::drawSolid(const SolidCommand& c) {
    if (c.points.size() < 3) return;
    const Mapping& m = top().map;
    vertexScratch_.clear();
    indexScratch_.clear();
    for (const Vec2& p : c.points) {
        vertexScratch_.push_back({m(c.world.apply(p)), sdlColor(c.color), {0, 0}});
    }
    for (int i = 1; i + 1 < int(c.points.size()); ++i) {
        indexScratch_.insert(indexScratch_.end(), {0, i, i + 1});
    }
    emit(nullptr, vertexScratch_.data(), int(vertexScratch_.size()), indexScratch_.data(),
         int(indexScratch_.size()), c.blend);
}

void SdlRenderer::drawLine(const LineCommand& c) {
    Vec2 d = c.to - c.from;
    float len = d.length();
    if (len == 0) return;
    Vec2 n(-d.y / len * c.width / 2, d.x / len * c.width / 2);
    const Vec2 corners[4] = {c.from - n, c.to - n, c.to + n, c.from + n};
    const SDL_FPoint uv[4] = {};
    emitQuad(nullptr, corners, uv, c.world, c.color, BlendFunc::alpha());
}

void SdlRenderer::drawText(const TextCommand& c) {
    if (c.text.empty() || c.fontSize <= 0) return;
    const Mapping& m = top().map;
    float sy = m.scale * std::hypot(c.world.c, c.world.d);
    if (sy <= 0) return;
    // Raster at the size the text has on screen, so that it stays sharp when scaled.
    int pixels = std::clamp(int(std::lround(c.fontSize * sy)), 1, SdlTextCache::kMaxPixels);
    float k = pixels / c.fontSize;  // raster pixels per local point
    int w = 0, h = 0;
    SDL_Texture* tex =
        text_.texture(c.text, c.font, pixels, int(std::lround(c.box.width * k)), c.hAlign, w, h);
    if (!tex) return;
    float tw = w / k, th = h / k;
    float x = c.hAlign == 0 ? 0 : c.hAlign == 1 ? (c.box.width - tw) / 2 : c.box.width - tw;
    float y = c.vAlign == 0 ? c.box.height - th : c.vAlign == 1 ? (c.box.height - th) / 2 : 0;
    const Vec2 corners[4] = {{x, y}, {x + tw, y}, {x + tw, y + th}, {x, y + th}};
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    emitQuad(tex, corners, uv, c.world, c.color, BlendFunc::alpha());
}

void SdlRenderer::record(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices,
                         int indexCount) {
    const Layer& l = top();
    // At a threshold of 1 a shape counts whole; below it only its pixels above the threshold.
    bool whole = l.threshold >= 1 || !texture;
    if (!texture && l.threshold < 1 && v[0].color.a <= l.threshold * 255) return;
    StencilShape s{whole ? nullptr : texture, std::vector<SDL_Vertex>(v, v + count),
                   std::vector<int>(indices, indices + indexCount), false, pixelBounds(v, count)};
    for (SDL_Vertex& x : s.vertices) {
        x.color = {255, 255, 255, whole ? Uint8(255) : x.color.a};
    }
    float x0, y0, x1, y1;
    if (whole && count == 4 && isUprightRect(v, x0, y0, x1, y1)) {
        int ix0 = int(std::lround(x0)), iy0 = int(std::lround(y0));
        s.isRect = true;
        s.bounds = {ix0, iy0, int(std::lround(x1)) - ix0, int(std::lround(y1)) - iy0};
    }
    top().stencil.push_back(std::move(s));
}

}  // namespace eng
