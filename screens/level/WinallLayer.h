// Shown on the level map once every level is done: the stars of all levels and of 3-star ones.
#pragma once

#include <string>
#include <vector>

#include "screens/level/LevelDialog.h"

class WinallLayer : public LevelDialog {
public:
    static constexpr const char* kLayoutFile = "publish/win_all_ui.json";
    static constexpr int kLevels = 300;
    static const std::vector<std::string>& widgetNames();
    static WinallLayer* create();
    bool init() override;
    void BackFunc();
    void shareFunc();
    bool backClick() override;
};
