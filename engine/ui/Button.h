// A button: normal, pressed and disabled pictures, an optional title, touched on release.
#pragma once

#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;

    // An empty pressed or disabled picture falls back to the normal one.
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled);
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file) { pressed_.load(file); }
    void loadTextureDisabled(const std::string& file) { disabled_.load(file); }
    const std::string& getNormalFile() const { return normal_.file(); }

    void setTitleText(const std::string& text) { title_ = text; }
    const std::string& getTitleText() const { return title_; }
    void setTitleFontSize(float size) { titleFontSize_ = size; }
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(const std::string& font) { titleFont_ = font; }
    const std::string& getTitleFontName() const { return titleFont_; }
    void setTitleColor(const Color3B& color) { titleColor_ = color; }
    const Color3B& getTitleColor() const { return titleColor_; }

    // The button grows by a tenth while it is pressed.
    void setPressedActionEnabled(bool on) { pressedAction_ = on; }

    // The picture drawn now: disabled when not bright, pressed while highlighted.
    const Picture& currentPicture() const;

    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

private:
    Picture normal_, pressed_, disabled_;
    std::string title_, titleFont_;
    float titleFontSize_ = 20;
    Color3B titleColor_;
    bool pressedAction_ = false;
};

}  // namespace eng::ui
