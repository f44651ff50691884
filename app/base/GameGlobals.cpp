// Process-wide values of the application frame.
#include "app/base/GameGlobals.h"

#include "engine/audio/AudioEngine.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

// Holds the process-wide values and plays sound effects subject to a switch. Both sound switches
// start on and follow the stored preferences once loadSoundSwitches has run.
const eng::Size g_size_design(640, 1136);
eng::Size g_size_screen(0, 0);
const eng::Vec2 g_zero_point(0, 0);
const eng::Size g_zero_size(0, 0);
const eng::Rect g_zero_rect(0, 0, 0, 0);
const std::string g_empty_string;

bool music_enable_ = true;
bool effect_enable_ = true;

bool g_use_addstep_ = false;
bool g_use_refresh_ = false;
bool g_use_magic_ = false;
StringDict g_string;
StringDict g_localizable_string;

void loadSoundSwitches() {
    // Any stored number above 0 means on.
    music_enable_ = TUserDefault::GetInstance()->getIntegerForKey(prefs::kMusic) > 0;
    effect_enable_ = TUserDefault::GetInstance()->getIntegerForKey(prefs::kEffect) > 0;
}

void playEffect(const std::string& file) {
    // The switch is read at each call, so a change affects the next effect, not one already
    // playing.
    if (effect_enable_) eng::AudioEngine::getInstance()->playEffect(file);
}

void playButtonSound() {
    playEffect("music/layer/button.mp3");
}
