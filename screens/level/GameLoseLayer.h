// The loss dialog: the attempt is logged as lost with its score; retry or back to the map.
#pragma once

#include <string>
#include <vector>

#include "screens/level/LevelDialog.h"

class GameLoseLayer : public LevelDialog {
public:
    static constexpr const char* kLayoutFile = "publish/game_lose_ui.json";
    static const std::vector<std::string>& widgetNames();
    static GameLoseLayer* create();
    bool init() override;
    void InitWithParam(int score);
    void ResetFunc();
    void MenuFunc();
    bool backClick() override;
};
