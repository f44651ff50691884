// Progress bar drawing.
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace eng::ui {

// Keeps a percentage and draws that share of the picture over the same share of the widget's box,
// so the picture is revealed rather than squeezed.
LoadingBar* LoadingBar::create() {
    return createNode<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    LoadingBar* b = create();
    b->loadTexture(file);
    b->setPercent(percent);
    return b;
}

void LoadingBar::loadTexture(const std::string& file) {
    picture_.load(file);
    if (!isSizeFixed()) setContentSize(picture_.size());
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    float shown = percent_ / 100;
    float start = direction_ == LoadingBarDirection::LEFT ? 0 : 1 - shown;
    const Size& s = getContentSize();
    // At 30 percent from the RIGHT, start is 0.7: a bar 200 wide draws the picture's last 0.3 into
    // x 140 to 200. At 0 percent the box has no width and drawPart() draws nothing.
    picture_.drawPart(r, world, Rect(start, 0, shown, 1),
                      Rect(start * s.width, 0, shown * s.width, s.height),
                      Color4B(getColor(), opacity));
}

}  // namespace eng::ui
