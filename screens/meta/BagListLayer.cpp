// Bag list.
#include "screens/meta/BagListLayer.h"

#include <array>

#include "engine/ui/LabelAtlas.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

namespace {
// Shows the owned items in the places the layout gives them, closing the gaps left by items the
// player has none of. The table order below decides which item comes first, and the widget names
// are built from the item names, so both must match the layout. init works in two passes, first
// noting the places and then moving the owned items into them. shownItems reads the result back
// from the widgets' positions.
struct Item {
    const char* name;
    int key;
};
// In the order the bag fills its slots.
constexpr Item kItems[BagListLayer::kSlots] = {
    {"hammer", prefs::kHammer},         {"magic", prefs::kMagicbar},
    {"addstep", prefs::kAddstep},       {"addtime", prefs::kAddtime},
    {"super", prefs::kSupermagic},      {"swap", prefs::kToolSwap},
    {"flush", prefs::kFlush},           {"5power", prefs::kPowerBottle5},
    {"30power", prefs::kPowerBottle30}, {"1power", prefs::kPowerBottle1}};

std::string image(const Item& item) {
    return std::string("Image_") + item.name;
}
std::string label(const Item& item) {
    return std::string("AtlasLabel_") + item.name;
}
}  // namespace

const LayoutUse& BagListLayer::layoutUse() {
    static const LayoutUse use = [] {
        LayoutUse u{"publish/bag_ui.json", {"Button_close"}};
        // Each item needs a picture and a counter, both named after it, so a new table entry is
        // listed here without further change.
        for (const Item& item : kItems) {
            u.names.push_back(image(item));
            u.names.push_back(label(item));
        }
        return u;
    }();
    return use;
}

BagListLayer* BagListLayer::open(Node* parent) {
    BagListLayer* bag = create();
    if (bag) bag->openInContainer(parent, 0.7f, 1.0f, 0.5f, false);
    return bag;
}

bool BagListLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_close", [this] { close(); });
    // The layout places the slots; the items move into them in order.
    std::array<Vec2, kSlots> pictureAt{}, labelAt{};
    // All places are noted and all items hidden before anything moves; in a single pass an item
    // could be moved before its own place was read.
    for (int i = 0; i < kSlots; ++i) {
        ui::Widget* picture = widget(image(kItems[i]));
        ui::Widget* count = widget(label(kItems[i]));
        if (picture) pictureAt[size_t(i)] = picture->getPosition(), picture->setVisible(false);
        if (count) labelAt[size_t(i)] = count->getPosition(), count->setVisible(false);
    }
    size_t slot = 0;
    TUserDefault* p = TUserDefault::GetInstance();
    // With no hammer, 2 magic and 5 addstep, magic moves to the hammer's place and addstep to the
    // place of magic.
    for (const Item& item : kItems) {
        const int held = p->getIntegerForKey(item.key);
        if (held <= 0) continue;
        if (ui::Widget* picture = widget(image(item)))
            picture->setPosition(pictureAt[slot]), picture->setVisible(true);
        if (auto* count = dynamic_cast<ui::LabelAtlas*>(widget(label(item)))) {
            count->setPosition(labelAt[slot]);
            count->setVisible(true);
            count->setStringValue(std::to_string(held));
        }
        // Advances only for an owned item, which is what keeps the row free of gaps.
        ++slot;
    }
    return true;
}

std::vector<std::string> BagListLayer::shownItems() {
    std::vector<std::pair<float, std::string>> shown;
    for (const Item& item : kItems) {
        ui::Widget* picture = widget(image(item));
        // The sort key puts higher rows first and then goes left to right: y 500, x 100 gives
        // -4999900, which sorts before y 400, x 50 with -3999950. This holds while x stays well
        // below 10000 times the distance between rows.
        if (picture && picture->isVisible())
            shown.emplace_back(-picture->getPositionY() * 10000 + picture->getPositionX(),
                               item.name);
    }
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> names;
    for (const auto& s : shown) names.push_back(s.second);
    return names;
}
