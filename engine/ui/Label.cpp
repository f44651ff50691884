// Text widget over the engine's label.
#include "engine/ui/Label.h"

namespace eng::ui {

Label* Label::create() {
    return createNode<Label>();
}

Label* Label::create(const std::string& text, const std::string& font, float fontSize) {
    Label* l = create();
    l->setFontName(font);
    l->setFontSize(fontSize);
    l->setText(text);
    return l;
}

bool Label::init() {
    Widget::init();
    label_ = eng::Label::create("", "", 20);
    return true;
}

void Label::setText(const std::string& text) {
    label_->setString(text);
    adaptSize();
}

void Label::setFontName(const std::string& font) {
    label_->setFontName(font);
    adaptSize();
}

void Label::setFontSize(float size) {
    label_->setFontSize(size);
    adaptSize();
}

void Label::setTextAreaSize(const Size& size) {
    label_->setDimensions(size);
    adaptSize();
}

void Label::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    label_->setColor(getColor());
    label_->draw(r, world, opacity);
}

}  // namespace eng::ui
