// Map head stacks.
#include "social/MapHeads.h"

#include <algorithm>

#include "screens/meta/LevelLayer1.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
// Stacks stand beside their level's button; those right of the middle open to the left.
constexpr float kMiddle = 320;
constexpr float kBeside = 50;
constexpr int kHeadsZ = 4;  // below the player's marker
}  // namespace

MapHeads* MapHeads::instance_ = nullptr;

// Registers this node as the one `hideOthers` reaches and starts the picture timer. The stacks
// themselves appear only with `refresh`.
bool MapHeads::init() {
    eng::Node::init();
    setName(kName);
    instance_ = this;
    schedule([this](float dt) { loadHeadImage(dt); }, 1.0f, "loadHeadImage");
    return true;
}

MapHeads::~MapHeads() {
    // A newer map's node may have registered before this one is destroyed, so only an entry that
    // still points here is cleared.
    if (instance_ == this) instance_ = nullptr;
}

void MapHeads::install() {
    LevelLayer1::friendsCounted_ = [](LevelLayer1& map) {
        if (MapHeads* heads = of(map)) heads->refresh(map);
    };
}

MapHeads* MapHeads::of(LevelLayer1& map) {
    if (auto* heads = dynamic_cast<MapHeads*>(map.getChildByName(kName))) return heads;
    MapHeads* heads = create();
    map.addChild(heads, kHeadsZ);
    return heads;
}

// Works through the registered node, so callers need no map. A null `keep` closes all open stacks.
void MapHeads::hideOthers(HeadList* keep) {
    if (!instance_) return;
    for (HeadItem& item : instance_->slots_) {
        if (item.stack() && item.stack() != keep && item.stack()->isOpen())
            item.stack()->hideList();
    }
}

void MapHeads::refresh(LevelLayer1& map) {
    std::array<std::vector<FriendData>, kSlots> onLevel;
    // Levels are held within 1 to 301 so the index stays inside the array: a best level of 0
    // counts as 1, and 400 counts as 301. Slot 0 is not used.
    for (const FriendData& f : GameDao::GetInstance()->friends())
        onLevel[size_t(std::clamp(f.bestLevel, 1, kSlots - 1))].push_back(f);
    const int32_t self = TUserDefault::GetInstance()->getIntegerForKey(prefs::kAccountId);
    const int current = LevelLayer1::currentLevel();
    for (int level = 1; level < kSlots; ++level) {
        HeadItem& item = slots_[size_t(level)];
        std::vector<int32_t> ids;
        for (const FriendData& f : onLevel[size_t(level)]) {
            if (f.userId != self) ids.push_back(f.userId);
        }
        for (const FriendData& f : onLevel[size_t(level)]) {
            if (f.userId == self) ids.push_back(f.userId);  // the player's head comes last
        }
        if (ids.empty()) {
            item.clear();
            continue;
        }
        // A stack is rebuilt only when its ids differ. Otherwise the existing nodes and their
        // pictures stay.
        if (!item.sameHeadList(ids)) {
            const eng::Vec2 at = map.geometry().levelOnMap(level);
            const bool left = at.x > kMiddle;
            // The sign carries the opening side: level 12 at x 400 is handed over as -12 and its
            // stack stands at x 200, while at x 100 it is 12 and stands at x 150.
            HeadList::level = left ? -level : level;
            HeadList* stack = HeadList::create();
            stack->fill(onLevel[size_t(level)], self);
            stack->setPosition(at.x + (left ? -kBeside - 150 : kBeside), at.y - 35);
            addChild(stack);
            item.set(stack);
        }
        // The player's own marker stands on the current level.
        item.stack()->hideSelf(level == current);
    }
}

void MapHeads::loadHeadImage(float) {
    // The slots are walked in level order, and the lambda tells the stepper which stack belongs to
    // each slot.
    HeadPicture::stepInOrder(slots_, [](HeadItem& item) { return item.stack(); });
}
