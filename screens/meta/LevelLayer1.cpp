// Level map: building the background, the gate buttons, the visible range, lock and clouds.
#include "screens/meta/LevelLayer1.h"

#include <algorithm>
#include <cstdio>

#include "app/base/GameGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Director.h"
#include "engine/base/PropertyList.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Animation.h"
#include "engine/ui/LayoutReader.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

// Builds the level map and keeps its small set of gate buttons showing whichever levels are in
// view. The two page layouts are reused: setGates moves a page to the group of the level it is
// given and rebinds that level's button. Scrolling goes through moveTo, which shifts the layer and
// its clouds, and then refreshRange, which derives the levels in view from the layer's y, rebinds
// their gates and places the lock. Building has a fixed order, since loadPages creates the
// geometry that the later steps read.
int LevelLayer1::updateLevel = 0;
std::function<void(LevelLayer1&)> LevelLayer1::friendsCounted_;

namespace {
constexpr int kLast = MapGeometry::kLastLevel;
constexpr float kPageWidth = 640;
// The lock and its clouds cover the border between two groups (every 2520 points).
constexpr float kGroupHeight = 2 * MapGeometry::kPageHeight;
// Pictures 1 to 5 form the left column, 6 to 11 the right one.
constexpr int kCloudsLeft = 5, kCloudsTotal = 11;
// Limits in the coordinates of the layer's parent: a cloud wholly outside them is moved to the
// other end of its column.
constexpr float kCloudTopLimit = -200, kCloudBottomLimit = 1336;
constexpr float kTopCloudDrop = 170;

// The order of the tests matters: the last level keeps its own picture whether or not it is
// reached. A passed level is drawn by its stars, so level 5 with current level 9 and two stars
// gets the star2 picture, while zero stars gives the same picture as the current level. The clamp
// keeps the index inside the four entries.
const char* gatePicture(int level, int current) {
    if (level == kLast) return "img/level_btn_last.png";
    if (level > current) return "img/level_btn_no.png";
    if (level == current) return "img/level_btn_curr.png";
    static const char* const byStars[] = {"img/level_btn_curr.png", "img/level_btn_star1.png",
                                          "img/level_btn_star2.png", "img/level_btn_star3.png"};
    return byStars[std::clamp(GameDao::GetInstance()->getJustStar(level), 0, 3)];
}

// Frame animations the map loops; built once and kept in the cache under their names.
Animation* loopOf(const char* name, const char* sheet, Size frame, int count, int columns,
                  float delay) {
    // The name alone is the key, so a later call with a known name gets the cached animation
    // whatever sheet or timing it passes. A failed load returns null and is not cached, which lets
    // the next call try again.
    AnimationCache* cache = AnimationCache::getInstance();
    if (Animation* a = cache->animationByName(name)) return a;
    Animation* a = Animation::createFromSheet(sheet, frame, count, columns, delay);
    if (a) cache->addAnimation(a, name);
    return a;
}

// The two relative moves cancel out, so the node is back at its start after each three-second
// round.
void sway(Node* node, float dx) {
    node->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(1.5f, Vec2(dx, 0)), MoveBy::create(1.5f, Vec2(-dx, 0))})));
}
}  // namespace

// The order of the names is the order of the gates: loadPages gives name i the gate index i here,
// and kLowerGates + i on the upper page. Adding, dropping or moving a name therefore shifts which
// button stands for which level.
const LayoutUse& LevelLayer1::lowerPageUse() {
    static const LayoutUse use{"publish/level_uin_1.json",
                               {"Button_2", "Button_3", "Button_4", "Button_5", "Button_6",
                                "Button_7", "Button_8", "Button_9"}};
    return use;
}

const LayoutUse& LevelLayer1::upperPageUse() {
    static const LayoutUse use{
        "publish/level_uin_2.json",
        {"Button_2", "Button_3", "Button_4", "Button_5", "Button_6", "Button_7", "Button_8",
         "Button_9", "Button_10", "Button_11", "Button_12", "Button_13", "Button_14"}};
    return use;
}

// Callers use the result as an index and a range end, so a stored 0 is read as 1 and 400 as 301.
int LevelLayer1::currentLevel() {
    return std::clamp(TUserDefault::GetInstance()->getIntegerForKey(prefs::kLevel), 1, kLast);
}

bool LevelLayer1::init() {
    BaseLayer::init();
    g_string = PropertyList::loadTextDictionary("GameString.xml");
    setKeypadEnabled(true);
    initBackground();
    setTouchEnabled(true);
    // Raises the flag so that the first tick of the schedule below counts the friends; later ticks
    // return early until the flag is raised again.
    updateLevel = 1;
    schedule([this](float dt) { loadFriendLevel(dt); }, 0.1f, "loadFriendLevel");
    scheduleUpdate();
    return true;
}

void LevelLayer1::onExit() {
    setKeypadEnabled(false);
    BaseLayer::onExit();
}

// The order is binding. loadPages comes first because it makes geometry_, moveTo needs the clouds
// to shift them along, and refreshRange ends in placeLock, which needs the lock sprites.
void LevelLayer1::initBackground() {
    loadPages();
    initClouds();
    initLock();
    initDecorations();
    auto* top = Sprite::create("img/cloud1.png");
    // At the lower bound the top screen edge lies at height - lowerBound in layer coordinates.
    // With a height of 1136 and a bound of -5000 the cloud sits at 5966, which is 966 on screen,
    // 170 below the edge.
    top->setPosition(kPageWidth / 2,
                     g_size_design.height - geometry_->lowerBound() - kTopCloudDrop);
    addChild(top, 2);
    const int current = currentLevel();
    moveTo(geometry_->focusY(current));
    // A first binding around the player: current level 4 gives levels 1 to 14. refreshRange then
    // replaces range_ with the one computed from the layer's position.
    range_ = {std::max(current - 10, 1), std::min(current + 10, MapGeometry::kSearchTop)};
    for (int level = range_.first; level <= range_.second; ++level) setGates(level - 1);
    refreshRange();
    initMarker();
}

// Both page layouts in one touch group that lets the touches on to the map, so that a drag
// that begins on a button still scrolls.
void LevelLayer1::loadPages() {
    group_ = ui::TouchGroup::create();
    group_->setSwallowsTouches(false);
    addChild(group_);
    std::array<Vec2, MapGeometry::kGroup> gatePositions{};
    const LayoutUse* uses[2] = {&lowerPageUse(), &upperPageUse()};
    for (int page = 0; page < 2; ++page) {
        ui::Widget* root = ui::LayoutReader::widgetFromJsonFile(uses[page]->file);
        if (!root) root = ui::Widget::create();  // logged by the reader; the map stays usable
        group_->addWidget(root);
        pages_[size_t(page)] = root;
        const int firstGate = page == 0 ? 0 : MapGeometry::kLowerGates;
        for (size_t i = 0; i < uses[page]->names.size(); ++i) {
            auto* button = ui::seekWidgetByName<ui::Button>(root, uses[page]->names[i]);
            const size_t gate = size_t(firstGate) + i;
            if (!button) button = ui::Button::create("img/level_btn_no.png");  // logged above
            gates_[gate] = button;
            gatePositions[gate] = button->getPosition();
            button->setTitleFontSize(20);
            button->addTouchEventListener([this](ui::Widget* sender, ui::TouchEventType type) {
                // The handler captures no level, because the same button stands for different
                // levels as the map scrolls; btn_click reads the level from the title.
                if (type == ui::TouchEventType::ENDED) btn_click(static_cast<ui::Button*>(sender));
            });
        }
    }
    geometry_ = std::make_unique<MapGeometry>(gatePositions, g_size_design.height);
}

// Stacks each column upwards from y 0 without gaps. Heights of 300 and 200 put the centres at 150
// and 400 and leave a column height of 500, which becomes the wrap distance.
void LevelLayer1::initClouds() {
    float columnTop[2] = {0, 0};
    for (int i = 1; i <= kCloudsTotal; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "img/cloud/imgClouds%.2d.png", i);
        auto* cloud = Sprite::create(name);
        const Size size = cloud->getContentSize();
        const int column = i <= kCloudsLeft ? 0 : 1;
        const float x = column == 0 ? size.width / 2 : kPageWidth - size.width / 2;
        cloud->setPosition(x, columnTop[column] + size.height / 2);
        columnTop[column] += size.height;
        addChild(cloud, 3);
        clouds_.push_back(cloud);
    }
    cloudWrap_ = {columnTop[0], columnTop[1]};
}

// The lock sprite starts without a picture and gets its frames from the animation. The three
// sprites stay hidden until placeLock finds a locked border.
void LevelLayer1::initLock() {
    lock_ = Sprite::create();
    if (Animation* glint = loopOf("map_lock", "img/eff/lock.png", {150, 150}, 4, 4, 0.15f))
        lock_->runAction(RepeatForever::create(Animate::create(glint)));
    lockCloud1_ = Sprite::create("img/lock_cloud1.png");
    lockCloud2_ = Sprite::create("img/lock_cloud2.png");
    sway(lockCloud1_, 20);
    sway(lockCloud2_, 15);
    for (Sprite* s : {lockCloud2_, lockCloud1_, lock_}) {
        s->setVisible(false);
        addChild(s, 1);
    }
}

void LevelLayer1::initDecorations() {
    auto* sheep = Sprite::create("img/armature/sheep.png");
    sheep->setPosition(geometry_->gate(7).x + 320 + 380, geometry_->gate(7).y + 50);
    const float hop = 50;
    sheep->runAction(RepeatForever::create(
        Sequence::create({JumpBy::create(4, Vec2(hop, 0), 3, 5), FlipX::create(true),
                          JumpBy::create(4, Vec2(-hop, 0), 3, 5), FlipX::create(false)})));
    // As a child of the page the sheep travels with it, so it turns up again in each group the
    // page is moved to.
    pages_[0]->addChild(sheep);
    const struct {
        const char* name;
        int page;
        Vec2 at;
        float scale;
    } animals[] = {{"jingyu", 0, {500, 280}, 0.9f}, {"chuan", 0, {108, 676}, 1},
                   {"eryu", 1, {360, 1042}, 1},     {"hema", 1, {120, 346}, 1},
                   {"shu", 1, {480, 170}, 1},       {"shu", 1, {350, 720}, 1}};
    for (const auto& a : animals) {
        ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string("img/armature/") +
                                                                a.name + ".ExportJson");
        Armature* armature = Armature::create(a.name);
        armature->setPosition(a.at);
        armature->setScale(a.scale);
        armature->getAnimation()->playByIndex(0);
        pages_[size_t(a.page)]->addChild(armature);
    }
}

// Turns a map position into one in the layer's parent: with the layer at -1000, a level at map y
// 1400 is at 400.
float LevelLayer1::getDisPostionY(int level) const {
    return getPositionY() + geometry_->levelOnMap(level).y;
}

void LevelLayer1::setGates(int index) {
    const int level = index + 1;
    const int gate = MapGeometry::gateIndex(level);
    ui::Button* button = gates_[size_t(gate)];
    // Above the placeholder the page stays where it is: it may still show a lower group.
    if (level > kLast) {
        button->setVisible(false);
        button->setTouchEnabled(false);
        return;
    }
    // Moves the whole page, with its other gates and decorations, to this level's group.
    pages_[size_t(MapGeometry::pageIndex(level))]->setPositionY(MapGeometry::pageY(level));
    gateLevel_[size_t(gate)] = level;
    const int current = currentLevel();
    // The last level gets an empty title, which btn_click ignores.
    button->setTitleText(level == kLast ? "" : std::to_string(level));
    button->loadTextureNormal(gatePicture(level, current));
    button->setVisible(true);
    button->setTouchEnabled(level <= current && level < kLast);
}

void LevelLayer1::refreshRange() {
    range_ = geometry_->visibleRange(getPositionY());
    for (int level = std::max(range_.first, 1); level <= range_.second; ++level)
        setGates(level - 1);
    placeLock();
}

// Takes the level in the middle of the view and halves its page count, rounding down, to get the
// nearest group border below. A page count of 3 gives border 1 at y 2520.
void LevelLayer1::placeLock() {
    const int middle = std::max((range_.first + range_.second) / 2, 1);
    const int border = MapGeometry::pageCount(middle) / 2;
    // Equality still counts as locked, since a player on the last level of a group has not opened
    // the next one. For an open border the sprites stay as they are, which lets runUnlock scroll
    // before the opening lock has finished playing.
    if (MapGeometry::kGroup * border < currentLevel()) return;
    const float y = kGroupHeight * float(border);
    lockCloud2_->setPosition(222, y + 37);
    lockCloud1_->setPosition(500, y + 71);
    lock_->setPosition(320, y + 75);
    for (Sprite* s : {lockCloud2_, lockCloud1_, lock_}) s->setVisible(true);
}

void LevelLayer1::moveTo(float y) {
    const float delta = y - getPositionY();
    setPositionY(y);
    // Comes after the layer has moved, because moveClouds checks its limits against the new layer
    // position.
    moveClouds(delta);
}

// The clouds drift half as fast again as the map and wrap round their column.
void LevelLayer1::moveClouds(float delta) {
    const float layerY = getPositionY();
    for (size_t i = 0; i < clouds_.size(); ++i) {
        Sprite* cloud = clouds_[i];
        const float wrap = cloudWrap_[i < size_t(kCloudsLeft) ? 0 : 1];
        const float half = cloud->getContentSize().height / 2;
        // The layer already carries the cloud by delta, so half of it is added: a scroll of 10
        // moves the cloud 15 on screen. With a wrap of 1600, a cloud of half height 100 centred at
        // -310 has its top at -210, below the limit, and jumps to 1290. The wrap must be positive
        // for the loops to end.
        float y = cloud->getPositionY() + delta / 2;
        while (layerY + y + half < kCloudTopLimit) y += wrap;
        while (layerY + y - half > kCloudBottomLimit) y -= wrap;
        cloud->setPositionY(y);
    }
}
