// An off-screen picture that nodes are drawn into (overlays with holes, screenshots), shown by
// a sprite centred on this node.
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/textures/Texture2D.h"

namespace eng {

class Sprite;

class RenderTexture : public Node {
public:
    // A texture of width x height pixels, one pixel per design point, cleared to transparent.
    static RenderTexture* create(int width, int height);
    bool init() override { return init(1, 1); }
    bool init(int width, int height);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_.get(); }

    void clear(const Color4B& color);
    // Between begin and end, drawNode draws nodes into the texture.
    void begin();
    void beginWithClear(const Color4B& color);
    void end();
    // Draws `node` and its children as if it were a child placed at the texture's bottom-left
    // corner; only between begin and end.
    void drawNode(Node* node);
    // PNG, or JPEG for names ending in ".jpg" or ".jpeg"; a relative path is taken in the
    // writable directory. False when nothing could be written (always so without a window).
    bool saveToFile(const std::string& path);

private:
    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr;
    bool drawing_ = false;
};

}  // namespace eng
