// Loss dialog.
#include "screens/level/GameLoseLayer.h"

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "engine/audio/AudioEngine.h"
#include "screens/level/BoardLink.h"
#include "screens/level/EnterLevelLayer.h"
#include "screens/level/RankPanel.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
constexpr float kRaise = 50;  // the dialog sits this much above its layout place
constexpr int kRankOrigin = 8;
}  // namespace

const std::vector<std::string>& GameLoseLayer::widgetNames() {
    static const std::vector<std::string> names = {"Button_menu", "Button_reset",
                                                   "AtlasLabel_score"};
    return names;
}

GameLoseLayer* GameLoseLayer::create() {
    return eng::createNode<GameLoseLayer>();
}

// If the layout fails to load, init returns false before any sound changes or handlers are set.
// Otherwise the board's music is stopped first, so the loss sound plays without it.
bool GameLoseLayer::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    eng::AudioEngine::getInstance()->stopBackgroundMusic();
    playEffect("music/layer/game_lose.mp3");
    if (eng::ui::Widget* root = getRoot()) root->setPositionY(root->getPositionY() + kRaise);
    onTouchEnd(
        "Button_reset", [this] { ResetFunc(); }, true);
    onTouchEnd(
        "Button_menu", [this] { MenuFunc(); }, true);
    return true;
}

// Call this once per lost attempt, since each call hands the score to the loseAttempt hook again.
// The ranking shown is that of the level stored under kSelectLevel, not of a level passed in.
void GameLoseLayer::InitWithParam(int score) {
    if (BoardLink::get().loseAttempt) BoardLink::get().loseAttempt(score);
    setText("AtlasLabel_score", std::to_string(score));
    int level = TUserDefault::GetInstance()->getIntegerForKey(prefs::kSelectLevel);
    RankPanel::showLayer(this, level, kRankOrigin);
}

// Retry leads back through the entry dialog: EnterGame gets the stored level with kFromRetry. The
// container closes last, after the request has gone out.
void GameLoseLayer::ResetFunc() {
    RankPanel::hideLayer();
    playButtonSound();
    eng::AudioEngine::getInstance()->stopAllEffects();
    if (ZhuyanLayer* box = container()) box->subLayer();
    int level = TUserDefault::GetInstance()->getIntegerForKey(prefs::kSelectLevel);
    if (BoardLink::get().EnterGame) BoardLink::get().EnterGame(level, EnterLevelLayer::kFromRetry);
    closeContainer();
}

// Unlike ResetFunc this does not close the container; leaving is left to the transToLevelScene
// hook, which gets 3 here and 4 from the win dialog.
void GameLoseLayer::MenuFunc() {
    RankPanel::hideLayer();
    playButtonSound();
    eng::AudioEngine::getInstance()->stopAllEffects();
    if (BoardLink::get().transToLevelScene) BoardLink::get().transToLevelScene(3);
}

bool GameLoseLayer::backClick() {
    MenuFunc();
    return true;
}
