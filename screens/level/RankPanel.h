// The ranking panel as the level dialogs reach it: the social layer above registers it at
// start-up; until then (tools without it) showing and hiding only log.
#pragma once

#include <functional>

namespace eng {
class Node;
}

struct RankPanel {
    // Shows the panel for the level with the dialog's origin (1, 2, 4, 5 the entry dialog's,
    // 3 the win, 8 the loss) as a child of `dialog`.
    std::function<void(eng::Node* dialog, int level, int type)> show;
    std::function<void()> hide;

    static RankPanel& get();
    // Null-safe calls of the registered handlers.
    static void showLayer(eng::Node* dialog, int level, int type);
    static void hideLayer();
};
