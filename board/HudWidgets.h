// The head-up display over the board: its layout in a touch group, the widgets the board keeps
// by name, and the moves of its bars when a level opens or closes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace eng::ui {
class TouchGroup;
}

class HudWidgets {
public:
    static constexpr const char* kLayoutFile = "publish/game_ui_zelka.json";

    // Every widget name the board looks up in the layout.
    static const std::vector<std::string>& names();

    // Loads the layout into a new touch group added to `parent` at `z`. A missing or faulty
    // layout is logged and leaves the board without a head-up display: every lookup is null.
    bool load(eng::Node* parent, int z);
    bool isLoaded() const { return group_ != nullptr; }
    eng::ui::TouchGroup* getGroup() const { return group_; }

    // The widget of that name, null without a layout or for a widget of another kind. A name
    // the loaded layout does not have is logged, once: a typo must not fail in silence.
    eng::ui::Widget* get(const std::string& name) const;
    template <class T>
    T* get(const std::string& name) const {
        return dynamic_cast<T*>(get(name));
    }
    // The name with its slot number filled in ("AtlasLabel_shouji_%d", 1).
    eng::ui::Widget* get(const char* format, int number) const;

    // Null-safe setters of what the board shows.
    void setVisible(const std::string& name, bool on) const;
    void setText(const std::string& name, const std::string& text) const;
    void setPicture(const std::string& name, const std::string& file) const;

    // The seven prop pictures start 300 points below their layout places and the two top-bar
    // widgets 200 above, and move back in 1.0 s; `slideOut` sends them away, at once or in 0.8 s.
    void slideIn() const;
    void slideOut(bool instant) const;
    // The layout place of a widget, as loaded.
    eng::Vec2 homeOf(const std::string& name) const;

    // Forgets the widgets; the touch group went away with the board's children.
    void clear();

private:
    void drift(eng::ui::Widget* cloud) const;
    void moveBars(float seconds, bool away) const;

    eng::ui::TouchGroup* group_ = nullptr;
    std::map<std::string, eng::ui::Widget*> widgets_;
    std::map<std::string, eng::Vec2> homes_;
    mutable std::set<std::string> missing_;  // names already logged as not found
};
