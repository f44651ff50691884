// Social layouts and hooks.
#include "social/SocialLayouts.h"

#include "app/base/GameGlobals.h"
#include "engine/ui/Button.h"
#include "screens/meta/AskForPowerLayer.h"
#include "screens/meta/LevelLayer1.h"
#include "social/AddFriendLayer.h"
#include "social/FriendLayer.h"
#include "social/MailLayer.h"
#include "social/MapHeads.h"

// Ties the social dialogs to the lower screens and lists their layouts for checking. `install`
// fills the hooks, so it has to run before a lower screen uses them. `hideMap` and `showScene`
// form a pair around a full-screen dialog: one hides the map layer, the other makes the scene's
// children visible again.
const std::vector<LayoutUse>& SocialScreens::layoutUses() {
    // Built on the first call and kept, so the returned reference stays valid. Some widget names
    // contain blanks and must be spelled exactly as in the layout.
    static const std::vector<LayoutUse> uses = {
        FriendLayer::layoutUse(),
        AddFriendLayer::layoutUse(),
        MailLayer::layoutUse(),
        {"publish/friend_list_ui.json",
         {"Image_Friend information", "Image_Friend details", "Label_nickname", "AtlasLabel_szgk",
          "AtlasLabel_xxs", "AtlasLabel_19", "Image_nonum", "AtlasLabel_11", "Image_head portrait",
          "Button_Ask for", "Button_Send out", "Image_Friend delete", "Image_24"}},
        {"publish/msg_list_ui.json",
         {"Button_ignore", "Button_agree", "Image_suc", "Label_6", "Label_3", "Label_left",
          "Image_2"}},
        {"publish/head_list_ui.json",
         {"Image_6", "Image_4", "Label_8", "AtlasLabel_9", "Button_1"}},
        {"publish/head_list_ui1.json",
         {"Image_6", "Image_4", "Label_8", "AtlasLabel_9", "Button_1"}},
    };
    return uses;
}

void SocialScreens::install() {
    AskForPowerLayer::openAddFriend_ = [](eng::Node* parent) { AddFriendLayer::open(parent); };
    MapHeads::install();
}

void SocialScreens::hideMap(eng::Node* scene) {
    if (!scene) return;
    for (eng::Node* child : scene->getChildren()) {
        // Only the map layer is hidden, since the scene's other children may include the container
        // that holds the dialog.
        if (dynamic_cast<LevelLayer1*>(child)) child->setVisible(false);
    }
}

void SocialScreens::showScene(eng::Node* dialog) {
    // The scene is two levels above the dialog, so this has to be called while the dialog is still
    // attached. Without a parent or grandparent nothing changes.
    eng::Node* container = dialog->getParent();
    eng::Node* scene = container ? container->getParent() : nullptr;
    if (!scene) return;
    for (eng::Node* child : scene->getChildren()) child->setVisible(true);
}

void SocialScreens::onPress(eng::Node* button, std::function<void()> fn) {
    auto* b = dynamic_cast<eng::ui::Button*>(button);
    if (!b) return;
    // The listener keeps its own copy of `fn`, so what `fn` captured must outlive the button's
    // use.
    b->addTouchEventListener([fn](eng::ui::Widget*, eng::ui::TouchEventType t) {
        if (t != eng::ui::TouchEventType::ENDED) return;
        playButtonSound();
        fn();
    });
}
