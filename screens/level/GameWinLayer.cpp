// Win dialog.
#include "screens/level/GameWinLayer.h"

#include <algorithm>
#include <cstdlib>

#include "app/base/GameGlobals.h"
#include "app/base/GameRandom.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/nodes/ParticleSystem.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "screens/level/BoardLink.h"
#include "screens/level/RankPanel.h"
#include "screens/level/StandInLayer.h"
#include "screens/meta/GetCoinT.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
constexpr int kRankEntries = 30;  // a promotion is looked for among the first entries only
constexpr int kShareTexts = 7;    // "succ_power_1" to "succ_power_7"
constexpr int kUpdateLevels[] = {6, 7};
constexpr int kNoUpdateFlag = 7;  // app-state character that keeps updates quiet
const char* const kBigStars[] = {"Image_5", "Image_6", "Image_7"};
const char* const kStarSounds[] = {"music/catch_star01.mp3", "music/catch_star02.mp3",
                                   "music/catch_star03.mp3"};

void stopEffects() {
    eng::AudioEngine::getInstance()->stopAllEffects();
}
}  // namespace

const std::vector<std::string>& GameWinLayer::widgetNames() {
    static const std::vector<std::string> names = {"Button_next",
                                                   "Button_home",
                                                   "Button_share",
                                                   "Image_duzi",
                                                   "Image_duzi_huihua",
                                                   "Label_duihua",
                                                   "Image_update",
                                                   "Button_lingqu",
                                                   "AtlasLabel_gold",
                                                   "AtlasLabel_score",
                                                   "AtlasLabel_level",
                                                   "image_succ_quanqiu",
                                                   "image_succ_quanqiu_gm",
                                                   "AtlasLabel_succ_quanqiu_shuzi",
                                                   "Image_jinji",
                                                   "Image_succ",
                                                   "Image_5_0",
                                                   "Image_6_0",
                                                   "Image_7_0",
                                                   "Image_5",
                                                   "Image_6",
                                                   "Image_7",
                                                   "Image_star1",
                                                   "Image_star2",
                                                   "Image_star3",
                                                   "AtlasLabel_power",
                                                   "AtlasLabel_sliver",
                                                   "AtlasLabel_bestscore",
                                                   "Image_curr_level",
                                                   "Image_8"};
    return names;
}

GameWinLayer* GameWinLayer::create() {
    return eng::createNode<GameWinLayer>();
}

// Builds the dialog in its neutral state: rewards read 0, and stars, badges and speech bubble are
// hidden until SetPara and popStar reveal them.
bool GameWinLayer::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    if (eng::ui::Widget* root = getRoot()) {
        // The dialog grows from a fifth of its size for one second, then popStar runs. SetPara has
        // to be called before that second is over, because popStar chooses its celebration from
        // promotion_ and stars_. Without a root widget popStar is not scheduled at all.
        root->setScale(0.2f);
        root->runAction(eng::Sequence::create(
            {eng::EaseExponentialOut::create(eng::ScaleTo::create(1.0f, 1.0f)),
             eng::CallFunc::create([this] { popStar(); })}));
    }
    for (int i = 1; i <= 3; ++i) {
        auto* confetti =
            eng::ParticleSystem::create("img/eff/caitiao/caitiao" + std::to_string(i) + ".plist");
        confetti->setPosition(g_size_design.width, g_size_design.height);
        // Each confetti emitter removes itself when it has finished, so no one has to keep a
        // pointer to it.
        confetti->setAutoRemoveOnFinish(true);
        addChild(confetti, 5);
    }
    if (eng::ui::Widget* glow = find("Image_8")) glow->runAction(eng::RotateTo::create(700, 18000));
    for (const char* name : {"Image_5", "Image_6", "Image_7", "Image_5_0", "Image_6_0", "Image_7_0",
                             "Image_star1", "Image_star2", "Image_star3", "image_succ_quanqiu",
                             "image_succ_quanqiu_gm", "Image_jinji", "Image_duzi_huihua"}) {
        show(name, false);
    }
    if (eng::ui::Widget* mascot = find("Image_duzi")) mascot->setVisible(false);
    setText("AtlasLabel_power", "0");
    setText("AtlasLabel_sliver", "0");
    // The update panel stays disabled until showTuzi finds an update to offer.
    setEnabled("Image_update", false);
    onTouchEnd(
        "Button_next", [this] { NextFunc(); }, true);
    onTouchEnd(
        "Button_home", [this] { MenuFunc(); }, true);
    onTouchEnd("Button_share", [this] { shareFunc(); });
    onTouchEnd("Image_duzi_huihua", [this] { shareFunc(); });
    onTouchEnd(
        "Image_duzi", [this] { HideTuzi(); }, true);
    onTouchEnd("Button_lingqu", [] { DeiceInfo::GetInstance()->installUpdate(1); });
    return true;
}

// Fills in the result and pays it out. Silver and power are rewards added here, while the gold
// label just shows the current coin balance. A second call would credit both rewards again.
void GameWinLayer::SetPara(int level, int silver, int score, int stars, int power) {
    level_ = level;
    stars_ = stars;
    TUserDefault* store = TUserDefault::GetInstance();
    setText("AtlasLabel_score", std::to_string(score));
    setText("AtlasLabel_level", std::to_string(level));
    setText("AtlasLabel_gold", std::to_string(store->getIntegerForKey(prefs::kCoins)));
    // Asked before anything is laid out, since the answer selects between two layouts. IsPromotion
    // also writes the player's place to the database, so its result is kept in promotion_ for
    // popStar and callJinSheng instead of being asked for again.
    promotion_ = IsPromotion(level);
    // Without a promotion the level and score labels move to fixed heights and the star images
    // appear; with one, Image_jinji takes their place. popStar branches on the same field, so the
    // layout and the animation agree.
    if (promotion_ == 0) {
        for (const char* name : {"Image_curr_level", "AtlasLabel_level"}) {
            if (eng::ui::Widget* w = find(name)) w->setPositionY(144);
        }
        if (eng::ui::Widget* w = find("AtlasLabel_score")) w->setPositionY(98);
        for (const char* name : {"Image_succ", "Image_5_0", "Image_6_0", "Image_7_0"})
            show(name, true);
    } else {
        show("Image_jinji", true);
    }
    for (int i = 1; i <= 3; ++i) show("Image_star" + std::to_string(i), i <= stars);
    // The rewards are credited here and only here, once per won attempt.
    GlobalSchedule::updatePowerNum(power);
    setText("AtlasLabel_power", std::to_string(power));
    setText("AtlasLabel_sliver", std::to_string(silver));
    store->setIntegerForKey(prefs::kSliver, store->getIntegerForKey(prefs::kSliver) + silver);
    // Taking the larger of the stored best and this score shows a new record correctly whether or
    // not it has been saved yet: stored 3200 and score 3500 give 3500.
    int best = std::max(GameDao::GetInstance()->getBestScore(level), score);
    setText("AtlasLabel_bestscore", std::to_string(best));
}

// Returns the player's new place on this level when it beats the stored one, otherwise 0. It walks
// the downloaded ranking, counts the valid entries up to the player's own, and stores the place
// found. A player not among the first 30 valid entries gets 0 and nothing is written.
int GameWinLayer::IsPromotion(int level) {
    std::string me =
        std::to_string(TUserDefault::GetInstance()->getIntegerForKey(prefs::kAccountId));
    // The server layer's list is this level's only once its ranking was handed out.
    if (NetResults::rankPara != level) return 0;
    int shown = 0;
    for (const HttpUtil::RankEntry& entry : HttpUtil::sharedHttpUtil()->rankList()) {
        if (shown >= kRankEntries) break;
        auto score = entry.find("score");
        // Entries with no score, or one of a single character, do not take up a place. With scores
        // "1200", "0" and "900" the third entry is in place 2. The limit of 30 counts these
        // places, not the raw entries.
        if (score == entry.end() || score->second.size() < 2) continue;
        ++shown;
        auto id = entry.find("userid");
        if (id == entry.end() || id->second != me) continue;
        GameDao* dao = GameDao::GetInstance();
        // The old place is read before the update, or the comparison below would see the new one.
        // atoi turns an empty text into 0, which no place can beat, so a player without a stored
        // place gets 0.
        int stored = std::atoi(dao->getLevelBestRank(level).c_str());
        dao->updateLevelBestRank(level, shown);
        // Smaller is better: moving from stored place 5 to 3 returns 3, while staying at 3 or
        // dropping to 7 returns 0.
        return shown < stored ? shown : 0;
    }
    return 0;
}

// The tests run from cheap to costly: the device is asked for an update only when the level is 6
// or 7 and the app-state flag does not forbid it. A non-empty answer means there is something to
// install.
bool GameWinLayer::checkUpdate() const {
    bool offered = std::find(std::begin(kUpdateLevels), std::end(kUpdateLevels), level_) !=
                   std::end(kUpdateLevels);
    DeiceInfo* device = DeiceInfo::GetInstance();
    return offered && device->appStateFlag(kNoUpdateFlag) != '1' && !device->checkUpdate(0).empty();
}

// Runs once the dialog has grown to full size. A promotion takes precedence over the stars; a win
// with neither shows no mascot and leaves the music alone.
void GameWinLayer::popStar() {
    if (promotion_ > 0) {
        showTuzi();
        callJinSheng();
    } else if (stars_ >= 1) {
        showTuzi();
        callStar();
    }
}

// Builds one sequence that drops the stars in turn and starts the coin music after the last. Each
// star shrinks from 3 to 4 times its size down to 1.2 in 0.4 seconds, and the equal delay lets it
// land before the next begins, so three stars take 1.2 seconds.
void GameWinLayer::callStar() {
    eng::AudioEngine::getInstance()->stopBackgroundMusic();
    static const float kFrom[] = {3.0f, 3.2f, 4.0f};
    std::vector<eng::FiniteTimeAction*> steps;
    // The clamp keeps the index inside the three-element arrays whatever star count was passed in.
    int count = std::clamp(stars_, 0, 3);
    for (int i = 0; i < count; ++i) {
        eng::ui::Widget* star = find(kBigStars[i]);
        if (!star) continue;
        // Two stars sound the first and the second chime, three all three.
        const char* sound = kStarSounds[std::min(i, count == 2 ? 1 : 2)];
        // Star, scale and sound are captured by value because the callback runs long after this
        // loop has ended.
        steps.push_back(eng::CallFunc::create([star, from = kFrom[i], sound] {
            star->setVisible(true);
            star->setScale(from);
            star->runAction(eng::ScaleTo::create(0.4f, 1.2f));
            playEffect(sound);
        }));
        steps.push_back(eng::DelayTime::create(0.4f));
    }
    // Added even when no star widget was found, so the sequence is never empty and the music still
    // starts.
    steps.push_back(eng::CallFunc::create([this] { playCoinMusic(); }));
    runAction(eng::Sequence::create(steps));
}

// The promotion counterpart of callStar. Nothing is queued here: badge, place number, chime and
// coin music all start together.
void GameWinLayer::callJinSheng() {
    eng::AudioEngine::getInstance()->stopBackgroundMusic();
    for (const char* name :
         {"image_succ_quanqiu", "image_succ_quanqiu_gm", "AtlasLabel_succ_quanqiu_shuzi"}) {
        show(name, true);
    }
    if (eng::ui::Widget* badge = find("image_succ_quanqiu")) {
        badge->setScale(2.0f);
        badge->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(0.4f, 1.0f)));
    }
    setText("AtlasLabel_succ_quanqiu_shuzi", std::to_string(promotion_));
    if (eng::ui::Widget* glow = find("image_succ_quanqiu_gm")) {
        glow->runAction(eng::RotateTo::create(1000, -18000));
    }
    playEffect("music/catch_star_quanqiu.mp3");
    playCoinMusic();
}

// Both celebrations stop the board's music first, so with music switched off the dialog stays
// silent apart from its effects.
void GameWinLayer::playCoinMusic() {
    if (music_enable_) {
        eng::AudioEngine::getInstance()->playBackgroundMusic("music/layer/coinbg.mp3", true);
    }
}

// Picks what the mascot presents, in this order: an available update, the text written for this
// level, a random sharing text. If none applies, the mascot is moved aside and the bubble stays
// hidden.
void GameWinLayer::showTuzi() {
    eng::ui::Widget* mascot = find("Image_duzi");
    if (!mascot) return;
    mascot->setVisible(true);
    if (checkUpdate()) {
        if (eng::ui::Widget* panel = find("Image_update")) {
            panel->setEnabled(true);
            panel->runAction(eng::ScaleTo::create(0.4f, 1.1f));
        }
        // An update offer replaces the speech bubble, so the two never compete for the player's
        // attention.
        return;
    }
    std::string message;
    // Level 12 looks up "succ_12". The random text is tried only when that key does not exist; a
    // key with an empty text ends with no message.
    auto it = g_localizable_string.find("succ_" + std::to_string(level_));
    if (it != g_localizable_string.end()) {
        message = it->second;
    } else if (GetCoinT::shareShow(TUserDefault::GetInstance())) {
        // The random number counts from 0 while the keys count from 1, hence the added one: a draw
        // of 0 gives "succ_power_1" and 6 gives "succ_power_7".
        auto text = g_localizable_string.find("succ_power_" +
                                              std::to_string(GameRandom::next(kShareTexts) + 1));
        if (text != g_localizable_string.end()) message = text->second;
    }
    if (message.empty()) {
        mascot->setPositionX(800);
        return;
    }
    setText("Label_duihua", message);
    // The layout position is saved before the mascot is shifted by 20 and tilted, so that the
    // animation can bring it back to exactly that spot.
    eng::Vec2 home = mascot->getPosition();
    mascot->setPosition(home + eng::Vec2(20, 0));
    mascot->setRotation(20);
    mascot->runAction(
        eng::Spawn::create({eng::MoveTo::create(0.2f, home), eng::RotateTo::create(0.3f, 0)}));
    eng::ui::Widget* bubble = find("Image_duzi_huihua");
    eng::ui::Widget* text = find("Label_duihua");
    if (!bubble) return;
    bubble->setVisible(true);
    bubble->setScale(0.5f);
    bubble->runAction(eng::ScaleTo::create(0.3f, 1.0f));
    // The text waits 0.3 seconds, the time the bubble needs to reach full size, and then pulses
    // once.
    if (text) {
        text->runAction(
            eng::Sequence::create({eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.2f, 1.1f),
                                   eng::ScaleTo::create(0.2f, 1.0f)}));
    }
}

// Just an animation, relative to where the mascot stands: it slides 200 to the side while tilting.
// Visibility and the speech bubble are not changed.
void GameWinLayer::HideTuzi() {
    if (eng::ui::Widget* mascot = find("Image_duzi")) {
        mascot->runAction(eng::Spawn::create(
            {eng::MoveBy::create(0.3f, eng::Vec2(200, 0)), eng::RotateTo::create(0.3f, 20)}));
    }
}

// Next moves on to the next level's entry dialog; after the last level it goes home.
void GameWinLayer::NextFunc() {
    // Handing over to MenuFunc before anything else keeps the button sound and the hiding of the
    // ranking from running twice.
    if (nextIsHome_) {
        MenuFunc();
        return;
    }
    playButtonSound();
    stopEffects();
    RankPanel::hideLayer();
    if (BoardLink::get().NextLevel) BoardLink::get().NextLevel();
}

void GameWinLayer::MenuFunc() {
    RankPanel::hideLayer();
    playButtonSound();
    leave(4);
}

// Stops the sounds still playing before the scene changes. The code tells the transToLevelScene
// hook where the player comes from; when the hook is not set, the dialog stays open.
void GameWinLayer::leave(int code) {
    stopEffects();
    if (BoardLink::get().transToLevelScene) BoardLink::get().transToLevelScene(code);
}

// The back key does the same as the home button, even when there is a next level to go to. The
// rewards were already credited in SetPara, so leaving this way loses nothing.
bool GameWinLayer::backClick() {
    RankPanel::hideLayer();
    playButtonSound();
    leave(4);
    return true;
}

// The screenshot is requested before the share layer opens, so that the layer does not cover the
// result. The layer goes on the dialog's parent, beside the dialog and not inside it.
void GameWinLayer::shareFunc() {
    DeiceInfo::GetInstance()->screenShoot();
    StandInLayer::open(getParent(), "share", "initShare(1002)");
}
