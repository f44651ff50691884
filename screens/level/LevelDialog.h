// Base of the level dialogs: the dialog's layout in a touch group, its widgets by name (a name
// the layout lacks is logged once), buttons that act on touch end after the button sound, and
// the opening in a new modal container.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "app/base/BaseLayer.h"
#include "engine/ui/Widget.h"

class ZhuyanLayer;
namespace eng::ui {
class TouchGroup;
}

class LevelDialog : public BaseLayer {
public:
    // Loads the layout; false (logged) leaves a dialog without widgets: every lookup is null.
    bool initWithLayout(const char* file);
    eng::ui::Widget* getRoot() const { return root_; }
    const std::string& getLayoutFile() const { return layoutFile_; }

    // The widget of that name, or null (logged once per name).
    eng::ui::Widget* find(const std::string& name);
    template <class T>
    T* find(const std::string& name) {
        return dynamic_cast<T*>(find(name));
    }
    // Null-safe setters.
    void show(const std::string& name, bool on);
    void setText(const std::string& name, const std::string& text);
    void setPicture(const std::string& name, const std::string& file);
    void setEnabled(const std::string& name, bool on);

    // The handler runs on touch end, after the button sound unless `silent`.
    void onTouchEnd(const std::string& name, std::function<void()> handler, bool silent = false);

    // Wraps the dialog in a new modal container added to `parent`; the dialog grows from
    // `fromScale` to 1 in `seconds` (exponential ease-out, or elastic).
    ZhuyanLayer* openIn(eng::Node* parent, float fromScale, float seconds, bool elastic = false,
                        int z = 0);
    // The container the dialog stands in, or null.
    ZhuyanLayer* container() const;
    // Removes the dialog's container, or the dialog alone when it has none; safe inside the
    // dialog's own handlers (the removal waits for the end of the frame).
    void closeContainer();

private:
    eng::ui::Widget* root_ = nullptr;
    std::string layoutFile_;
    std::set<std::string> missing_;
};
