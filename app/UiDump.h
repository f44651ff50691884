// The widgets of the running scene's layouts as a script sees them: one JSON line per widget,
// in tree order, and the widget a `tap` touches.
#pragma once

#include <ostream>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {
class Scene;
}

class UiDump {
public:
    // The scene the player sees: the incoming one while a transition runs.
    static eng::Scene* shownScene();
    // The scene's class name ("LevelScene1").
    static std::string sceneName(const eng::Scene* scene);
    // Prints every widget of every layout in the shown scene, then the count.
    static void print(std::ostream& out);
    // The top-most visible widget of that name; "level_uin_2/Button_5" looks only in the layout
    // "publish/level_uin_2.json". Null when there is none.
    static eng::ui::Widget* findVisible(const std::string& name);
    // Visible and enabled, each with every ancestor.
    static bool shown(const eng::Node* node);
    static bool enabled(const eng::ui::Widget* widget);
};
