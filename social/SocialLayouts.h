// The social dialogs' layouts with every widget name they look up, for the layout test; and
// the hooks by which lower screens open them.
#pragma once

#include <functional>
#include <vector>

#include "screens/meta/LayoutUse.h"

namespace eng {
class Node;
}

class SocialScreens {
public:
    static const std::vector<LayoutUse>& layoutUses();
    // Lets the ask-friends dialog open the add-friend dialog and the map show head stacks.
    static void install();
    // The map under a full-screen dialog is hidden while it is open; closing shows every child
    // of the scene again.
    static void hideMap(eng::Node* scene);
    static void showScene(eng::Node* dialog);
    // A row's button: `fn` when a touch lifts inside it, after the button sound.
    static void onPress(eng::Node* button, std::function<void()> fn);
};
