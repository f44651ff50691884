// A check box: a box picture with a cross over it while selected; a tap toggles it.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

enum class CheckBoxEventType { SELECTED, UNSELECTED };

class CheckBox;
using CheckBoxListener = std::function<void(CheckBox* sender, CheckBoxEventType type)>;

class CheckBox : public Widget {
public:
    static CheckBox* create();
    static CheckBox* create(const std::string& box, const std::string& boxSelected,
                            const std::string& cross);
    bool init() override;

    // `boxSelected` is the box's look while pressed; empty keeps the plain box.
    void loadTextures(const std::string& box, const std::string& boxSelected,
                      const std::string& cross);
    // Setting the state from code fires no event.
    void setSelectedState(bool selected) { selected_ = selected; }
    bool getSelectedState() const { return selected_; }
    // Fired after the touch's ENDED when a tap toggled the box.
    void addEventListenerCheckBox(CheckBoxListener listener) { listener_ = std::move(listener); }

    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

protected:
    void onReleasedInside() override;

private:
    Picture box_, boxSelected_, cross_;
    bool selected_ = false;
    CheckBoxListener listener_;
};

}  // namespace eng::ui
