// Pause dialog: set-up, the three buttons and the sound switches.
#include "screens/level/PauseLayer.h"

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "engine/audio/AudioEngine.h"
#include "platform/DeiceInfo.h"
#include "screens/level/BoardLink.h"
#include "screens/level/EnterLevelLayer.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
// Players past the first five levels see an advertisement when they pause.
constexpr int kInterAfterLevel = 5;
constexpr int kMenuCode = 6;

eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}
TUserDefault* store() {
    return TUserDefault::GetInstance();
}
}  // namespace

const std::vector<std::string>& PauseLayer::widgetNames() {
    static const std::vector<std::string> names = {
        "Button_close",     "Button_menu",      "Button_reset",     "Button_music_on",
        "Button_music_off", "Button_effect_on", "Button_effect_off"};
    return names;
}

PauseLayer* PauseLayer::create() {
    return eng::createNode<PauseLayer>();
}

bool PauseLayer::init() {
    // Any value above 0 counts as on, whatever an older version stored.
    loadSoundSwitches();
    if (!initWithLayout(kLayoutFile)) return false;
    onTouchEnd("Button_close", [this] { CloseFunc(); });
    onTouchEnd("Button_menu", [this] { MenuFunc(); });
    onTouchEnd("Button_reset", [this] { ResetFunc(); });
    // The switches make their own clicks, by the state they leave behind.
    onTouchEnd(
        "Button_music_on", [this] { MusicOffFunc(); }, true);
    onTouchEnd(
        "Button_music_off", [this] { MusicOnFunc(); }, true);
    onTouchEnd(
        "Button_effect_on", [this] { EffectOffFunc(); }, true);
    onTouchEnd(
        "Button_effect_off", [this] { EffectOnFunc(); }, true);
    showSwitches();
    // The comparison is strict: a stored level of 5 shows nothing, and 6 is the first that does.
    if (store()->getIntegerForKey(prefs::kLevel) > kInterAfterLevel)
        DeiceInfo::GetInstance()->showInter(0);
    return true;
}

// One button of each pair is enabled at a time: the one that shows the current state.
void PauseLayer::showSwitches() {
    setEnabled("Button_music_on", music_enable_);
    setEnabled("Button_music_off", !music_enable_);
    setEnabled("Button_effect_on", effect_enable_);
    setEnabled("Button_effect_off", !effect_enable_);
}

bool PauseLayer::backClick() {
    // The slot is empty until LevelFlow::install has filled it, and calling an empty std::function
    // would throw.
    if (BoardLink::get().OpenTimer) BoardLink::get().OpenTimer();
    return false;
}

void PauseLayer::CloseFunc() {
    // subLayer is called while the container is still in place; closeContainer below only queues
    // its removal. A dialog that stands in no ZhuyanLayer skips this step.
    if (ZhuyanLayer* box = container()) box->subLayer();
    // Called for its effect, restarting the board's timer through the link; the result is meant
    // for the container and is ignored here.
    backClick();
    closeContainer();
}

void PauseLayer::MenuFunc() {
    // The removal waits in the scheduler, so the dialog still exists while the link is called
    // below.
    closeContainer();
    if (BoardLink::get().transToLevelScene) BoardLink::get().transToLevelScene(kMenuCode);
}

void PauseLayer::ResetFunc() {
    audio()->stopAllEffects();
    closeContainer();
    // The level comes from the stored selection, not from the board, and kFromPause is passed
    // along as the origin.
    if (BoardLink::get().EnterGame)
        BoardLink::get().EnterGame(store()->getIntegerForKey(prefs::kSelectLevel),
                                   EnterLevelLayer::kFromPause);
}

void PauseLayer::MusicOffFunc() {
    music_enable_ = false;
    playButtonSound();
    // Reads the flag, so it must come after the assignment; otherwise the button of the old state
    // would stay enabled.
    showSwitches();
    store()->setIntegerForKey(prefs::kMusic, 0);
    audio()->stopBackgroundMusic();
}

void PauseLayer::MusicOnFunc() {
    music_enable_ = true;
    playButtonSound();
    showSwitches();
    store()->setIntegerForKey(prefs::kMusic, 1);
    // The track starts from its beginning, since MusicOffFunc stopped it instead of pausing it;
    // the last argument makes it loop.
    audio()->playBackgroundMusic("music/layer/gamebg.mp3", true);
}

void PauseLayer::EffectOffFunc() {
    // Unlike the other three switches this one plays no click: it leaves the effects off, and
    // stopAllEffects below would cut the sound short anyway.
    effect_enable_ = false;
    showSwitches();
    store()->setIntegerForKey(prefs::kEffect, 0);
    audio()->stopAllEffects();
}

void PauseLayer::EffectOnFunc() {
    // The flag is set before the click, so the click is played with effects already counted as on.
    effect_enable_ = true;
    playButtonSound();
    showSwitches();
    // No audio call follows, in contrast to MusicOnFunc: effects that were stopped stay stopped,
    // and only later ones are heard.
    store()->setIntegerForKey(prefs::kEffect, 1);
}
