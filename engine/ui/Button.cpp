// Button pictures, title and pressed look.
#include "engine/ui/Button.h"

#include "engine/render/Renderer.h"

namespace eng::ui {
namespace {
constexpr float kPressedScale = 1.1f;
}

Button* Button::create() {
    return createNode<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled) {
    Button* b = create();
    b->loadTextures(normal, pressed, disabled);
    return b;
}

bool Button::init() {
    Widget::init();
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& file) {
    normal_.load(file);
    if (!isSizeFixed()) setContentSize(normal_.size());
}

const Picture& Button::currentPicture() const {
    if (!isBright() && !disabled_.empty()) return disabled_;
    if (isBright() && isHighlighted() && !pressed_.empty()) return pressed_;
    return normal_;
}

void Button::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    AffineTransform shown = world;
    const Size& s = getContentSize();
    if (pressedAction_ && isHighlighted()) {
        // Grow about the centre of the button.
        AffineTransform grow;
        grow.a = grow.d = kPressedScale;
        grow.tx = s.width * (1 - kPressedScale) / 2;
        grow.ty = s.height * (1 - kPressedScale) / 2;
        shown = grow.concat(world);
    }
    currentPicture().draw(r, shown, s, Color4B(getColor(), opacity));
    if (title_.empty()) return;
    TextCommand text;
    text.text = title_;
    text.font = titleFont_;
    text.fontSize = titleFontSize_;
    text.box = s;
    text.color = Color4B(titleColor_, opacity);
    text.world = shown;
    r.drawText(text);
}

}  // namespace eng::ui
