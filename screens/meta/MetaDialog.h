// Base of the start screen's and the map's layers built on a layout file: finds widgets by
// name (a missing one is logged once), wires buttons to handlers that act on touch end with the
// button sound, and opens and closes a dialog in its own modal container.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "app/base/BaseLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"
#include "screens/meta/LayoutUse.h"

class MetaDialog : public BaseLayer {
public:
    // The widget of that name in the layout, or null (logged once per name).
    eng::ui::Widget* widget(const std::string& name);
    eng::ui::Button* button(const std::string& name);
    // The button's handler, run when a touch lifts inside it (after the button sound, if asked).
    eng::ui::Button* wire(const std::string& name, std::function<void()> handler,
                          bool sound = true);
    eng::ui::Widget* root() const { return root_; }
    eng::ui::TouchGroup* touchGroup() const { return group_; }

    // Puts the dialog into a new modal container on the running scene and scales it from
    // `from` to `to` over `seconds` (elastic when `elastic`, else exponential).
    void openInContainer(float from, float to, float seconds, bool elastic);
    // The same on `parent` (a scene still being built is not the running one yet).
    void openInContainer(eng::Node* parent, float from, float to, float seconds, bool elastic);
    // The pop-up's opening (elastic, from 0.8 to full size in 1.5 s) on `parent`, or on the
    // running scene without one; returns the node it opened on.
    eng::Node* popUp(eng::Node* parent);
    // Closes the dialog and its container once the current dispatch is over, so that no
    // handler runs on a removed node.
    void close();

protected:
    // Layouts number their repeated widgets from 1: `format`'s %d filled with index + 1.
    static std::string numbered(const char* format, int index);
    // Loads the layout into a touch group of its own; false when the file is unusable.
    bool initWithLayout(const LayoutUse& use);

private:
    eng::ui::TouchGroup* group_ = nullptr;
    eng::ui::Widget* root_ = nullptr;
    std::set<std::string> missing_;
    bool closing_ = false;
};
