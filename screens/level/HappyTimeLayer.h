// The banner of a level won with moves left; when it has gone the board starts the bonus.
#pragma once

#include <string>
#include <vector>

#include "screens/level/LevelDialog.h"

class HappyTimeLayer : public LevelDialog {
public:
    static constexpr const char* kLayoutFile = "publish/happy_time_ui.json";
    static const std::vector<std::string>& widgetNames();
    static HappyTimeLayer* create();
    bool init() override;
    void Remove(float dt);
    void callBackPopFinish();
};
