// A progress bar: shows the part of its picture that the percentage covers.
#pragma once

#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

// LEFT fills from the left edge, RIGHT from the right edge.
enum class LoadingBarDirection { LEFT, RIGHT };

class LoadingBar : public Widget {
public:
    static LoadingBar* create();
    static LoadingBar* create(const std::string& file, float percent = 0);

    void loadTexture(const std::string& file);
    const std::string& getTextureFile() const { return picture_.file(); }
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(LoadingBarDirection d) { direction_ = d; }
    LoadingBarDirection getDirection() const { return direction_; }

    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

private:
    Picture picture_;
    float percent_ = 100;
    LoadingBarDirection direction_ = LoadingBarDirection::LEFT;
};

}  // namespace eng::ui
