// Texts of other players as the social screens show them.
#pragma once

#include <string>

namespace eng::ui {
class Widget;
}

class SocialText {
public:
    // A hex-encoded nick name decoded; bytes that are no UTF-8 show as U+FFFD and control
    // characters are dropped, so that a damaged name neither breaks a label nor hides it.
    static std::string nickName(const std::string& hex);
    static std::string cleanUtf8(const std::string& text);
    // "第<level>关", the level clamped to 1..301.
    static std::string levelText(int level);
    // Sets the text of the label `name` under `root`; nothing when there is no such label.
    static void setLabel(eng::ui::Widget* root, const std::string& name, const std::string& text);
    // Shows or hides the widget and enables it with it.
    static void show(eng::ui::Widget* root, const std::string& name, bool shown);
};
