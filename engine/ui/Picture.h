// One picture of a widget (its texture and rectangle) and the ways widgets draw it.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/textures/Texture2D.h"

namespace eng {
class Renderer;
}

namespace eng::ui {

class Picture {
public:
    // A named frame of the frame cache, else the asset picture (a logged placeholder when
    // missing); "" clears the picture.
    void load(const std::string& file);
    bool empty() const { return !texture_; }
    const std::string& file() const { return file_; }
    Size size() const { return rect_.size; }
    Texture2D* texture() const { return texture_.get(); }

    // The part `part` (0..1 of the picture, from its left/bottom) stretched over `box`.
    void drawPart(Renderer& r, const AffineTransform& world, const Rect& part, const Rect& box,
                  const Color4B& color) const;
    void draw(Renderer& r, const AffineTransform& world, const Size& box,
              const Color4B& color) const {
        drawPart(r, world, Rect(0, 0, 1, 1), Rect(0, 0, box.width, box.height), color);
    }
    // Nine slices: the corners keep their size, the edges and the centre stretch. `centre` is
    // the stretching middle in picture pixels (top-left origin).
    void drawNineSlice(Renderer& r, const AffineTransform& world, const Size& box,
                       const Rect& centre, const Color4B& color) const;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    std::string file_;
};

}  // namespace eng::ui
