// A picture widget, drawn whole or, with nine slices, stretched to its size.
#pragma once

#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file);

    void loadTexture(const std::string& file);
    const std::string& getTextureFile() const { return picture_.file(); }

    // Nine slices keep the corners of the picture and stretch the rest to the widget's size.
    void setScale9Enabled(bool on) { scale9_ = on; }
    bool isScale9Enabled() const { return scale9_; }
    // The stretching middle in picture pixels (top-left origin); an empty rectangle (the
    // default) takes the middle third of the picture.
    void setCapInsets(const Rect& centre) { capInsets_ = centre; }
    const Rect& getCapInsets() const { return capInsets_; }

    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

private:
    Picture picture_;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace eng::ui
