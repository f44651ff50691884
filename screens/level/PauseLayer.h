// The pause dialog over a running board: continue, back to the level map, restart through the
// entry dialog, and the music and sound-effect switches.
#pragma once

#include <string>
#include <vector>

#include "screens/level/LevelDialog.h"

class PauseLayer : public LevelDialog {
public:
    static constexpr const char* kLayoutFile = "publish/pause_ui.json";
    static const std::vector<std::string>& widgetNames();

    static PauseLayer* create();
    bool init() override;
    // Resumes the board; false lets the container close the dialog.
    bool backClick() override;

    void CloseFunc();
    void MenuFunc();
    void ResetFunc();
    void MusicOffFunc();  // "Button_music_on": music goes off
    void MusicOnFunc();   // "Button_music_off": music goes on
    void EffectOffFunc();
    void EffectOnFunc();

private:
    void showSwitches();
};
