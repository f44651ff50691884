// Check box toggling and drawing.
#include "engine/ui/CheckBox.h"

namespace eng::ui {

CheckBox* CheckBox::create() {
    return createNode<CheckBox>();
}

CheckBox* CheckBox::create(const std::string& box, const std::string& boxSelected,
                           const std::string& cross) {
    CheckBox* c = create();
    c->loadTextures(box, boxSelected, cross);
    return c;
}

bool CheckBox::init() {
    Widget::init();
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadTextures(const std::string& box, const std::string& boxSelected,
                            const std::string& cross) {
    box_.load(box);
    boxSelected_.load(boxSelected);
    cross_.load(cross);
    if (!isSizeFixed()) setContentSize(box_.size());
}

void CheckBox::onReleasedInside() {
    selected_ = !selected_;
    if (!listener_) return;
    CheckBoxListener listener = listener_;
    listener(this, selected_ ? CheckBoxEventType::SELECTED : CheckBoxEventType::UNSELECTED);
}

void CheckBox::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    Color4B color(getColor(), opacity);
    const Size& s = getContentSize();
    bool pressedLook = isHighlighted() && !boxSelected_.empty();
    (pressedLook ? boxSelected_ : box_).draw(r, world, s, color);
    if (selected_) cross_.draw(r, world, s, color);
}

}  // namespace eng::ui
