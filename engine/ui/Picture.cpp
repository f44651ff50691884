// Loading and drawing widget pictures.
#include "engine/ui/Picture.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"

namespace eng::ui {

// Resolves a name to a texture and a rectangle in it, then turns fractions of that rectangle into
// quad commands. drawPart() does the conversion, and drawNineSlice() calls it for up to nine
// pieces. Without a texture both draw nothing.
void Picture::load(const std::string& file) {
    file_ = file;
    if (file.empty()) {
        texture_ = nullptr;
        rect_ = Rect();
        return;
    }
    // Frames come first, so a frame hides an asset of the same name. A frame's rectangle may be
    // just a piece of a shared texture, which is why rect_ is kept apart from the texture's size.
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(file)) {
        texture_ = f->getTexture();
        rect_ = f->getRect();
        return;
    }
    texture_ = TextureCache::getInstance()->addImage(file);
    Size s = texture_->getContentSize();
    rect_ = Rect(0, 0, s.width, s.height);
}

void Picture::drawPart(Renderer& r, const AffineTransform& world, const Rect& part, const Rect& box,
                       const Color4B& color) const {
    if (!texture_ || box.size.width <= 0 || box.size.height <= 0) return;
    QuadCommand cmd;
    cmd.texture = texture_.get();
    const Size& s = rect_.size;
    // Texture rectangles run from the top; parts are given from the bottom.
    cmd.rect = Rect(rect_.origin.x + part.origin.x * s.width,
                    rect_.origin.y + (1 - part.getMaxY()) * s.height, part.size.width * s.width,
                    part.size.height * s.height);
    // Example of the flip above: for a rectangle at y 100, 40 high, the bottom quarter (y 0,
    // height 0.25) starts at 100 + 0.75 * 40 = 130 and is 10 high.
    cmd.size = box.size;
    cmd.offset = box.origin;
    cmd.color = color;
    cmd.world = world;
    r.drawQuad(cmd);
}

void Picture::drawNineSlice(Renderer& r, const AffineTransform& world, const Size& box,
                            const Rect& centre, const Color4B& color) const {
    if (!texture_) return;
    const Size& s = rect_.size;
    // Picture columns and rows as fractions (rows from the bottom), and the box's edges.
    float px[4] = {0, centre.getMinX() / s.width, centre.getMaxX() / s.width, 1};
    // Centre rows count from the top, so its lower edge, getMaxY(), gives the first cut from the
    // bottom.
    float py[4] = {0, 1 - centre.getMaxY() / s.height, 1 - centre.getMinY() / s.height, 1};
    float left = centre.getMinX(), right = s.width - centre.getMaxX();
    float bottom = s.height - centre.getMaxY(), top = centre.getMinY();
    // A box smaller than the corners shrinks them evenly.
    float kx = std::min(1.0f, box.width / std::max(left + right, 1e-6f));
    // The 1e-6 avoids dividing by zero when there are no corners. With corners 10 and 10 in a box
    // 10 wide the scale is 0.5, the column edges become 0, 5, 5, 10, and drawPart() skips the
    // empty middle.
    float ky = std::min(1.0f, box.height / std::max(top + bottom, 1e-6f));
    float bx[4] = {0, left * kx, box.width - right * kx, box.width};
    float by[4] = {0, bottom * ky, box.height - top * ky, box.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect part(px[col], py[row], px[col + 1] - px[col], py[row + 1] - py[row]);
            Rect target(bx[col], by[row], bx[col + 1] - bx[col], by[row + 1] - by[row]);
            // A centre that touches the picture's edge leaves empty parts; drawPart() tests just
            // the box, so they are dropped here.
            if (part.size.width > 0 && part.size.height > 0) {
                drawPart(r, world, part, target, color);
            }
        }
    }
}

}  // namespace eng::ui
