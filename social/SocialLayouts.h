// The social dialogs' layouts with every widget name they look up, for the layout test; and
// the hooks by which lower screens open them.
#pragma once

#include <vector>

#include "screens/meta/LayoutUse.h"

class SocialScreens {
public:
    static const std::vector<LayoutUse>& layoutUses();
    // Lets the ask-friends dialog open the add-friend dialog and the map show head stacks.
    static void install();
};
