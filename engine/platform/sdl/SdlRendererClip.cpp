// SDL renderer: clipping. The stencil is recorded, then the cheapest way to honour it is
// chosen: scissors for rectangles, a pixel mask otherwise.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace eng {

// The new layer starts as a copy of its parent's target, mapping and limits, so a clip can narrow
// what its parent allows but not widen it. It stays in Recording until endStencil picks how to
// honour the shapes.
void SdlRenderer::beginStencil(float alphaThreshold, bool inverted) {
    flush();
    const Layer& parent = top();
    // A stencil begun while another records gets no layer of its own. The counter makes its
    // endStencil do nothing and its popClip just count down, so the inner popClip has to come
    // before the outer endStencil.
    if (parent.kind == Layer::Kind::Clip && parent.mode == ClipMode::Recording) {
        ++nestedStencils_;
        return;
    }
    Layer l;
    l.kind = Layer::Kind::Clip;
    l.target = parent.target;
    l.width = parent.width;
    l.height = parent.height;
    l.map = parent.map;
    l.clipped = parent.clipped;
    l.clip = parent.clip;
    l.region = parent.region;
    l.discard = parent.discard;
    l.threshold = alphaThreshold;
    l.inverted = inverted;
    // Counts the clip layers already open, so nested clips use different textures from the pool: 0
    // for an outer clip, 1 for a clip inside it.
    l.depth = std::count_if(layers_.begin(), layers_.end(),
                            [](const Layer& x) { return x.kind == Layer::Kind::Clip; });
    layers_.push_back(std::move(l));
}

void SdlRenderer::endStencil() {
    flush();
    Layer& l = top();
    if (nestedStencils_ > 0 || l.kind != Layer::Kind::Clip || l.mode != ClipMode::Recording) {
        return;
    }
    const Layer& parent = layers_[layers_.size() - 2];
    // A parent that shows nothing settles the matter before any shape is looked at. With no shapes
    // recorded, all_of is true and the rectangle path decides.
    if (l.discard) {
        l.mode = ClipMode::Discard;
    } else if (std::all_of(l.stencil.begin(), l.stencil.end(),
                           [](const StencilShape& s) { return s.isRect; })) {
        startRegionClip(l, parent);
    } else {
        startMaskClip(l, parent);
    }
    // Both start steps read the shapes, so they can be dropped only now. The discard flag is
    // refreshed because nested clips copy it.
    l.stencil.clear();
    l.discard = l.mode == ClipMode::Discard;
    apply();
}

void SdlRenderer::popClip() {
    flush();
    if (nestedStencils_ > 0) {
        --nestedStencils_;
        return;
    }
    if (layers_.size() < 2 || top().kind != Layer::Kind::Clip) return;
    // The layer is moved out and popped before finishClip, which takes top() as the parent to
    // merge into. apply() follows because the merge changes SDL's target and clip.
    Layer clip = std::move(top());
    layers_.pop_back();
    finishClip(clip);
    apply();
}

// Textures are kept per depth and remade when the size changes or content is missing. Growing the
// pool can move its entries, so don't hold the returned reference across a call with a larger
// depth.
SdlRenderer::ClipTextures& SdlRenderer::clipTextures(size_t depth, int width, int height) {
    if (clipPool_.size() <= depth) clipPool_.resize(depth + 1);
    ClipTextures& c = clipPool_[depth];
    if (c.content && c.width == width && c.height == height) return c;
    for (SDL_Texture* t : {c.content, c.mask, c.upload}) {
        if (t) SDL_DestroyTexture(t);
    }
    auto make = [&](int access) {
        SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, access, width, height);
        if (!t) log("cannot make a clipping texture: %s", SDL_GetError());
        return t;
    };
    c.content = make(SDL_TEXTUREACCESS_TARGET);
    c.mask = make(SDL_TEXTUREACCESS_TARGET);
    c.upload = make(SDL_TEXTUREACCESS_STREAMING);
    c.width = width;
    c.height = height;
    return c;
}

// Replaces pixels, alpha included, instead of blending them. It leaves `to` as the render target
// with clipping off, so callers must restore the layer's state afterwards.
void SdlRenderer::copyRect(SDL_Texture* from, SDL_Texture* to, const PixelRect& r) {
    SDL_BlendMode before = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(from, &before);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(sdl_, to);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(sdl_, from, &rect, &rect);
    SDL_SetTextureBlendMode(from, before);
}

std::vector<PixelRect> SdlRenderer::drawableAreas(const Layer& l) const {
    if (!l.region.empty()) return l.region;
    return {l.clipped ? l.clip : PixelRect{0, 0, l.width, l.height}};
}

void SdlRenderer::startRegionClip(Layer& l, const Layer& parent) {
    std::vector<PixelRect> rects;
    for (const StencilShape& s : l.stencil) rects.push_back(s.bounds);
    l.region.clear();
    // Cutting the shapes against each of the parent's areas separately keeps the gaps between
    // those areas closed.
    for (const PixelRect& area : drawableAreas(parent)) {
        std::vector<PixelRect> part = clipRegion(rects, area, l.inverted);
        l.region.insert(l.region.end(), part.begin(), part.end());
    }
    if (l.region.empty()) {
        l.mode = ClipMode::Discard;
        return;
    }
    PixelRect bounds;
    for (const PixelRect& r : l.region) bounds = bounds.unite(r);
    l.clipped = true;
    l.clip = bounds;
    l.mode = ClipMode::Scissor;
    if (l.region.size() == 1) l.region.clear();  // the clip alone
}

void SdlRenderer::startMaskClip(Layer& l, const Layer& parent) {
    PixelRect area = parent.clipped ? parent.clip : PixelRect{0, 0, l.width, l.height};
    PixelRect shapes;
    for (const StencilShape& s : l.stencil) shapes = shapes.unite(s.bounds);
    // An inverted clip shows what lies outside the shapes, so the whole area is needed. With a
    // 100x100 area and one 20x20 shape inside it, bounds is 20x20 normally and 100x100 inverted.
    PixelRect bounds = l.inverted ? area : shapes.intersect(area);
    ClipTextures& c = clipTextures(l.depth, l.width, l.height);
    if (bounds.empty() || !c.content) {
        l.mode = ClipMode::Discard;
        return;
    }
    // The mask may still hold the shapes of an earlier clip at this depth, so it is cleared to
    // transparent first.
    SDL_SetRenderTarget(sdl_, c.mask);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    for (const StencilShape& s : l.stencil) {
        if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl_, s.texture, s.vertices.data(), int(s.vertices.size()),
                           s.indices.data(), int(s.indices.size()));
    }
    // Commands inside the clip blend with what is already beneath them, so the copy has to begin
    // with the parent's pixels.
    copyRect(parent.target, c.content, bounds);
    l.mode = ClipMode::Mask;
    l.target = c.content;
    l.clipped = true;
    l.clip = bounds;
    l.bounds = bounds;
    // Inside a parent's region only the region's part of the copy may change.
    if (!l.region.empty()) {
        std::vector<PixelRect> inside;
        for (const PixelRect& r : l.region) {
            if (!r.intersect(bounds).empty()) inside.push_back(r.intersect(bounds));
        }
        // One remaining rectangle needs just the clip. l.bounds keeps the full copied area,
        // because finishClip merges that whole rectangle.
        l.region = inside.size() > 1 ? inside : std::vector<PixelRect>{};
        if (inside.size() == 1) l.clip = inside[0];
        if (inside.empty()) l.mode = ClipMode::Discard;
    }
}

void SdlRenderer::finishClip(const Layer& l) {
    const Layer& parent = top();
    // The other modes have nothing to merge: they drew straight into the parent's target or drew
    // nothing.
    if (l.mode != ClipMode::Mask) return;
    ClipTextures& c = clipPool_[l.depth];
    std::vector<uint32_t> mask, content, below;
    if (!readPixels(c.mask, l.bounds, mask) || !readPixels(c.content, l.bounds, content) ||
        !readPixels(parent.target, l.bounds, below)) {
        return;
    }
    // Turns the threshold into a byte: 0.5 gives 127, while 1 or more gives 0.
    int alphaAbove = l.threshold >= 1 ? 0 : int(l.threshold * 255);
    applyMask(mask.data(), content.data(), below.data(), below.size(), alphaAbove, l.inverted);
    SDL_Rect rect{l.bounds.x, l.bounds.y, l.bounds.w, l.bounds.h};
    // The merged result is in `below`. The row pitch is four bytes for each ARGB pixel of the
    // rectangle's width.
    SDL_UpdateTexture(c.upload, &rect, below.data(), l.bounds.w * 4);
    copyRect(c.upload, parent.target, l.bounds);
}

}  // namespace eng
