// The level-map scene: the map layer below the control bar (coins, silver, power, stars and the
// buttons of the meta dialogs); levels are played inside it, in a modal container over the map.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/ui/Button.h"
#include "screens/meta/LayoutUse.h"
#include "store/FriendData.h"
#include "store/MsgData.h"

namespace eng::ui {
class TouchGroup;
}
class LevelLayer1;

class LevelScene1 : public eng::Scene {
public:
    static LevelScene1* m_pInstance;
    static const LayoutUse& layoutUse();
    // Control-bar buttons whose dialogs the game does not have yet: they stay hidden.
    static bool dialogMissing(const std::string& widget);

    static LevelScene1* create() { return eng::createNode<LevelScene1>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Opens the level entry dialog of `level`, as a touch of its button does.
    void openEntry(int level);
    // Opens the board of `level` in a modal container over the map, which it hides.
    void playLevel(int level);
    // The board came back with a return code (1 to 6): the map plays what it says.
    void backFromLevel(int code);

    void updateStar();
    void updatePower(int);
    void upTime(float dt);
    void checkShowUpdate();
    void checkLoginReward();
    void showQianDao(float dt);
    void flyQianDaoAway();
    void showMenu();
    void hideMenu();
    void hideMenuFunc();
    void jumpToLevel(int level);
    void PopAddPower();
    // The power button of the control bar.
    void PowerFunc();
    void showWinAll();

    // The star total's text and bar for a number of stars; the power text and its scale for the
    // seconds since unlimited power began and the current power.
    static std::string starText(int stars);
    static int starPercent(int stars);
    static std::string powerText(int64_t sinceUnlimited, int power, float& scale);
    // Unread invitations, power requests and power gifts.
    static int mailBadgeCount(const std::vector<MsgData>& inbox);
    // The day's messages of the robot friends to the player `me`: a power request and a gift each.
    static std::vector<MsgData> robotMessages(const std::vector<FriendData>& friends, int32_t me);
    void checkRobotMsg();

    LevelLayer1* mapLayer() const { return map_; }
    eng::ui::Widget* controlBar() const { return bar_; }
    eng::ui::Widget* widget(const std::string& name) const;

private:
    void wireButtons();
    // Shows a control-bar button when its rule says so and its dialog exists.
    void offer(const std::string& name, bool shown);
    void applyGiftRules();
    void showGreeting();
    void addUnlimitedFlame();

    LevelLayer1* map_ = nullptr;
    eng::ui::TouchGroup* group_ = nullptr;
    eng::ui::Widget* bar_ = nullptr;
    bool menuOpen_ = false;
    mutable std::set<std::string> missing_;
};
