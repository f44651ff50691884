// Silver introduction.
#include "screens/meta/SliverIntorduceLayer.h"

// Shows a static help page from a layout file, in a container on the given parent; its one wired
// button closes it, and open returns null when creation fails.
const LayoutUse& SliverIntorduceLayer::layoutUse() {
    static const LayoutUse use{"publish/sliver_intorduce_ui.json", {"Button_close"}};
    return use;
}

SliverIntorduceLayer* SliverIntorduceLayer::open(eng::Node* parent) {
    SliverIntorduceLayer* page = create();
    if (page) page->openInContainer(parent, 0.8f, 1.0f, 0.5f, true);
    return page;
}

bool SliverIntorduceLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire(
        "Button_close", [this] { close(); }, false);
    return true;
}
