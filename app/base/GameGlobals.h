// Process-wide values of the application frame: design space, sound switches, dictionaries.
#pragma once

#include <map>
#include <string>

#include "engine/base/Types.h"

using StringDict = std::map<std::string, std::string>;

extern const eng::Size g_size_design;  // every layout of the game is given in this space
extern eng::Size g_size_screen;        // the platform view's frame size, set at launch
extern const eng::Vec2 g_zero_point;
extern const eng::Size g_zero_size;
extern const eng::Rect g_zero_rect;
extern const std::string g_empty_string;

extern bool music_enable_;   // background music may play
extern bool effect_enable_;  // sound effects may play

// The props bought in the entry dialog for the attempt now starting; the board applies and
// clears them when the level starts.
extern bool g_use_addstep_;
extern bool g_use_refresh_;
extern bool g_use_magic_;

extern StringDict g_string;              // display texts, "GameString.xml"
extern StringDict g_localizable_string;  // share and success texts, "localizable.xml"

// Re-reads both switches from the preference store (music key 10, effects key 11).
void loadSoundSwitches();
// Plays an effect when effects are on.
void playEffect(const std::string& file);
// The click of every button.
void playButtonSound();
