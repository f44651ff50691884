// A number widget: characters cut from a picture of equal cells (scores, counters, levels).
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class LabelAtlas : public Widget {
public:
    static LabelAtlas* create();
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, int startChar);

    // False (logged) when the cell size is not positive.
    bool setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                     int itemHeight, int startChar);
    void setStringValue(const std::string& text);
    const std::string& getStringValue() const;

    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

private:
    RefPtr<eng::LabelAtlas> atlas_;
    std::string text_;  // kept for a widget without a picture yet
};

}  // namespace eng::ui
