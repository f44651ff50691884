// The win dialog: stars, score, best score, the rewards of silver and power (credited once, when
// the board fills the dialog in), a rank promotion, the mascot's message and next, home, share.
#pragma once

#include <string>
#include <vector>

#include "screens/level/LevelDialog.h"

class GameWinLayer : public LevelDialog {
public:
    static constexpr const char* kLayoutFile = "publish/game_win_ui_0.json";
    static const std::vector<std::string>& widgetNames();
    static GameWinLayer* create();
    bool init() override;

    void SetPara(int level, int silver, int score, int stars, int power);
    // The next button then acts as the home button (after the last level).
    void changeNext2Menu() { nextIsHome_ = true; }
    // The player's new rank in the level's list when it is better than the stored best; else 0.
    int IsPromotion(int level);
    bool checkUpdate() const;

    void NextFunc();
    void MenuFunc();
    void shareFunc();
    void HideTuzi();
    bool backClick() override;
    void popStar();
    void callStar();
    void callJinSheng();
    void showTuzi();

    int getStars() const { return stars_; }
    int getPromotion() const { return promotion_; }
    bool nextActsAsHome() const { return nextIsHome_; }

private:
    void leave(int code);
    void playCoinMusic();

    int level_ = 0, stars_ = 0, promotion_ = 0;
    bool nextIsHome_ = false;
};
