// A text widget: a label of the font given, optionally laid out inside a fixed area.
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class Label : public Widget {
public:
    static Label* create();
    static Label* create(const std::string& text, const std::string& font, float fontSize);
    bool init() override;

    void setText(const std::string& text);
    const std::string& getStringValue() const { return label_->getString(); }
    void setFontName(const std::string& font);
    void setFontSize(float size);
    float getFontSize() const { return label_->getFontSize(); }
    // A zero area (the default) fits the widget to its text.
    void setTextAreaSize(const Size& size);
    void setTextHorizontalAlignment(TextHAlignment a) { label_->setHorizontalAlignment(a); }
    void setTextVerticalAlignment(TextVAlignment a) { label_->setVerticalAlignment(a); }
    TextHAlignment getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
    TextVAlignment getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }

    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

private:
    void adaptSize() { setContentSize(label_->getContentSize()); }

    RefPtr<eng::Label> label_;
};

}  // namespace eng::ui
