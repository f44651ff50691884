// Render texture: a target texture owned by the node and drawn through the current renderer.
#include "engine/nodes/RenderTexture.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Texture2D.h"

namespace eng {
namespace {
Renderer& renderer() {
    return *Director::getInstance()->getRenderer();
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createNode<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    // No name and no path: a picture that only the renderer fills, never a placeholder.
    auto* t = new Texture2D("", "", std::max(width, 1), std::max(height, 1));
    texture_ = t;
    t->release();
    sprite_ = Sprite::createWithTexture(t);
    addChild(sprite_);
    clear(Color4B(0, 0, 0, 0));
    return true;
}

void RenderTexture::clear(const Color4B& color) {
    renderer().clearTarget(texture_.get(), color);
}

void RenderTexture::begin() {
    if (drawing_) return;
    drawing_ = true;
    renderer().beginTarget(texture_.get());
}

void RenderTexture::beginWithClear(const Color4B& color) {
    clear(color);
    begin();
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    renderer().endTarget();
}

void RenderTexture::drawNode(Node* node) {
    if (drawing_ && node) node->visit(renderer(), AffineTransform::identity(), 255);
}

bool RenderTexture::saveToFile(const std::string& path) {
    bool absolute = !path.empty() && path[0] == '/';
    if (!absolute && !FileUtils::isSafeRelativeName(path)) return false;
    std::string full = absolute ? path : FileUtils::getInstance()->getWritablePath() + path;
    return renderer().saveTarget(texture_.get(), full);
}

}  // namespace eng
