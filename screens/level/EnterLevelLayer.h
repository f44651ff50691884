// The level entry dialog: the level's number, goals, stars won and the three props that can be
// bought with silver for the attempt; its start button takes 5 power (outside the unlimited
// hour) and starts the level, from the map or on the running board.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/base/GameGlobals.h"
#include "screens/level/LevelDialog.h"

namespace eng {
class Sprite;
}

class EnterLevelLayer : public LevelDialog {
public:
    static constexpr const char* kLayoutFile = "publish/enter_ui.json";
    // Who opened the dialog: the map, the pause dialog's restart, the win's next, the loss's retry.
    enum Origin { kFromMap = 1, kFromPause = 2, kFromNext = 4, kFromRetry = 5 };
    enum Prop { kAddstep, kRefresh, kMagic, kPropCount };
    static constexpr int kPrices[kPropCount] = {10000, 9000, 32000};
    static constexpr int kPowerCost = 5;

    // Silver the selected props cost; deducted when the level starts.
    static int need_silver;
    // The rate-the-game dialog has been shown once in this process.
    static bool hasShowComment;
    // Called when a dialog opened from the map closes without starting (the map shows its
    // tutorial finger again).
    static std::function<void()> mapClosed_;

    static const std::vector<std::string>& widgetNames();
    static EnterLevelLayer* create();
    bool init() override;
    // Opens the dialog of `level` in a new container on `parent`. A level outside 1 to 300 or
    // without a valid level file opens nothing: null, with the reason logged.
    static EnterLevelLayer* open(eng::Node* parent, int level, int origin, int z = 0);
    void SetPara(int level, int score, int origin);

    void EnterFunc();
    void ExitFunc();
    bool backClick() override;
    void HintButton();
    void UseToolAddstep() { selectButton(kAddstep); }
    void UseToolRefresh() { selectButton(kRefresh); }
    void UseToolMagic() { selectButton(kMagic); }
    void selectButton(int prop);
    void transToGameScene(float dt);
    void callBackUpPower(eng::Node* flying);
    void callBackShandian(eng::Node* flying);

    int getLevel() const { return level_; }
    int getOrigin() const { return origin_; }
    bool isSelected(int prop) const { return selected_[prop]; }
    bool isLocked(int prop) const { return locked_[prop]; }
    // False while a start is under way.
    bool isIdle() const { return idle_; }

private:
    struct PropWidgets {
        const char* key;  // "addstep", "refresh", "magic"
        int unlockLevel;  // the first level (without a tutorial) on which it can be bought
    };
    static const PropWidgets kProps[kPropCount];
    static std::string widget(const char* format, int prop);

    void initStartButton();
    void initProp(int prop);
    void wobble(int prop);
    void lockProps(int level);
    void showStars(int level);
    void showGoals(int level);
    void showFinger();
    void openPowerDialog();
    void enterFromMap();
    void hideRanking();
    void goBack();

    int level_ = 0, origin_ = 0;
    bool selected_[kPropCount] = {};
    bool locked_[kPropCount] = {};
    float restY_[kPropCount] = {};
    bool idle_ = true;
};
