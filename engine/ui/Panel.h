// A plain container widget: an optional background colour or picture, optional clipping.
#pragma once

#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

// How a clipping panel cuts its children: both keep them to its box; the renderer draws either as
// a clip rectangle while the box is upright, so the kind is only remembered for the screens.
enum class ClippingType { STENCIL, SCISSOR };

class Panel : public Widget {
public:
    static Panel* create();
    bool init() override;

    // A fully transparent colour (the default) draws no background.
    void setBackgroundColor(const Color4B& color) { backgroundColor_ = color; }
    const Color4B& getBackgroundColor() const { return backgroundColor_; }
    // The picture is stretched over the panel; "" removes it.
    void setBackgroundImage(const std::string& file) { backgroundImage_.load(file); }
    const std::string& getBackgroundImage() const { return backgroundImage_.file(); }

    // Children are drawn and touched only inside the panel's box.
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }
    void setClippingType(ClippingType type) { clippingType_ = type; }
    ClippingType getClippingType() const { return clippingType_; }

    void visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity) override;
    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

private:
    Color4B backgroundColor_{0, 0, 0, 0};
    Picture backgroundImage_;
    bool clipping_ = false;
    ClippingType clippingType_ = ClippingType::STENCIL;
};

}  // namespace eng::ui
