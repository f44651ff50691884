// The offer, at the start of an attempt, to take the three extra moves of the add-moves bonus.
#pragma once

#include <string>
#include <vector>

#include "screens/level/LevelDialog.h"

class Add3buLayer : public LevelDialog {
public:
    static constexpr const char* kLayoutFile = "publish/game_ui_add3bu.json";
    static const std::vector<std::string>& widgetNames();
    static Add3buLayer* create();
    bool init() override;
    void ContinueFunc();
    void UseFunc();
    bool backClick() override;
};
