// Image widget drawing.
#include "engine/ui/ImageView.h"

namespace eng::ui {

ImageView* ImageView::create() {
    return createNode<ImageView>();
}

ImageView* ImageView::create(const std::string& file) {
    ImageView* v = create();
    v->loadTexture(file);
    return v;
}

void ImageView::loadTexture(const std::string& file) {
    picture_.load(file);
    if (!isSizeFixed()) setContentSize(picture_.size());
}

void ImageView::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    Color4B color(getColor(), opacity);
    if (!scale9_) {
        picture_.draw(r, world, getContentSize(), color);
        return;
    }
    Rect centre = capInsets_;
    if (centre.size.width <= 0 || centre.size.height <= 0) {
        Size s = picture_.size();
        centre = Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3);
    }
    picture_.drawNineSlice(r, world, getContentSize(), centre, color);
}

}  // namespace eng::ui
