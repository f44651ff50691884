// The level map: a tall layer scrolled by drags and flings, with one button per level on two
// page layouts that move with the levels shown, the lock and clouds at the next locked group,
// the decorations, the player's marker and the tutorial finger.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/base/BaseLayer.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"
#include "screens/meta/LayoutUse.h"
#include "screens/meta/MapGeometry.h"

// What the map asks of the scene that holds it.
struct MapHooks {
    std::function<void()> closeMenu;           // the control bar's pull-down menu
    std::function<void()> starsChanged;        // the star total needs a refresh
    std::function<void()> allLevelsDone;       // the all-levels-done dialog
    std::function<void(int level)> openLevel;  // the level entry for a level
};

// What the map does after a won level (`PopNextEnter`).
struct UnlockPlan {
    bool unlock = false;    // false: only the re-focus
    bool openLock = false;  // a level group was completed
    float delay = 0;        // the lock opening's head start for the rest
    bool allDone = false;   // the placeholder was reached
};

class LevelLayer1 : public BaseLayer {
public:
    // Set to 1 to have the friends recounted per level; the map clears it.
    static int updateLevel;
    // Told after every recount, so that the friends' head stacks (a screen above this one)
    // follow the list.
    static std::function<void(LevelLayer1& map)> friendsCounted_;
    // The player's head: the outside login's picture when logged in and readable, else the
    // rank picture of the account id.
    static std::string ownHead();
    static const LayoutUse& lowerPageUse();
    static const LayoutUse& upperPageUse();

    static LevelLayer1* create() { return eng::createNode<LevelLayer1>(); }
    bool init() override;
    void onExit() override;
    void setHooks(MapHooks hooks) { hooks_ = std::move(hooks); }

    static int getGateIndexByLevel(int level) { return MapGeometry::gateIndex(level); }
    static int getPageIndexByLevel(int level) { return MapGeometry::pageIndex(level); }
    static int getPageCountByLevel(int level) { return MapGeometry::pageCount(level); }
    float getDisPostionY(int level) const;
    void setGates(int index);

    void PageMove(int dx, int dy);
    void PageMoveD(int y);
    void goToLevel(int level);

    void OnClick(int level);
    void EnterGame(int level, int kind);
    void PopNextEnter(bool openNext);
    void PopCurLevel();
    void FlushHeadList() { refreshRange(); }
    void enterLevelLayerClose();
    void keyBackClicked() override;
    void keyMenuClicked() override;

    // The unlock sequence's decisions for A (level played), C (current level) and whether A
    // was the current level when it was opened.
    static UnlockPlan unlockPlan(int played, int current, bool playedCurrent);
    // Friends per level (index = level, 0 unused) from their best levels, each clamped to
    // 1..301: a server may send 0 or more than the map holds.
    static std::array<int, MapGeometry::kLastLevel + 1> friendsPerLevel(
        const std::vector<int>& bestLevels);
    // The current level (key 8) within 1..301.
    static int currentLevel();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void update(float dt) override;

    const MapGeometry& geometry() const { return *geometry_; }
    std::pair<int, int> visibleRange() const { return range_; }
    eng::ui::Button* gateButton(int gate) const { return gates_[size_t(gate)]; }
    int gateLevel(int gate) const { return gateLevel_[size_t(gate)]; }
    eng::Sprite* marker() const { return marker_; }
    eng::Sprite* finger() const { return finger_; }
    eng::Sprite* lock() const { return lock_; }
    const std::vector<eng::Sprite*>& clouds() const { return clouds_; }
    const std::array<int, MapGeometry::kLastLevel + 1>& friendSlots() const { return slots_; }
    // The scroll state a touch, a fling or a programmed scroll leaves.
    bool isFlinging() const { return scroll_.flingSpeed != 0; }

private:
    struct Scroll {
        eng::Vec2 touchStart;
        double touchMs = 0;  // on the game clock
        float startY = 0;    // the layer's y at touch start (or fling start)
        float flingSpeed = 0, flingTime = 0, flingOffset = 0;
        bool programmed = false;
        float fromY = 0, toY = 0, progress = 0;
    };

    void initBackground();
    void loadPages();
    void initClouds();
    void initLock();
    void initDecorations();
    void initMarker();
    void refreshRange();
    void placeLock();
    // Moves the layer to y (already within the bounds) and everything that follows it.
    void moveTo(float y);
    void moveClouds(float delta);
    void btn_click(eng::ui::Button* button);
    void updateFinger();
    void bobMarker();
    void placeMarkerAt(int level);
    void burstAt(int level);
    void openLock();
    void runUnlock(const UnlockPlan& plan, int played, int current, bool openNext);
    void loadFriendLevel(float dt);
    static double nowMs();

    MapHooks hooks_;
    std::unique_ptr<MapGeometry> geometry_;
    eng::ui::TouchGroup* group_ = nullptr;
    std::array<eng::ui::Widget*, 2> pages_{};
    std::array<eng::ui::Button*, MapGeometry::kGroup> gates_{};
    std::array<int, MapGeometry::kGroup> gateLevel_{};
    std::vector<eng::Sprite*> clouds_;
    std::array<float, 2> cloudWrap_{};
    eng::Sprite* lock_ = nullptr;
    eng::Sprite* lockCloud1_ = nullptr;
    eng::Sprite* lockCloud2_ = nullptr;
    eng::Sprite* marker_ = nullptr;
    eng::Sprite* ring_ = nullptr;
    eng::Sprite* finger_ = nullptr;
    std::pair<int, int> range_{0, 0};
    Scroll scroll_;
    bool playedCurrent_ = false;
    std::array<int, MapGeometry::kLastLevel + 1> slots_{};
};
