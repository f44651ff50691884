// The level flow's links between the board and its dialogs.
#include "screens/level/LevelFlow.h"

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "board/BoardDialogs.h"
#include "board/BoardShop.h"
#include "board/GameLayer.h"
#include "engine/actions/Actions.h"
#include "screens/level/Add3buLayer.h"
#include "screens/level/BoardLink.h"
#include "screens/level/EnterLevelLayer.h"
#include "screens/level/GameUseOutLayer.h"
#include "screens/level/GameWinLayer.h"
#include "screens/level/HappyTimeLayer.h"
#include "screens/level/RankPanel.h"
#include "screens/meta/BuyCoinLayer.h"

namespace {
// Fills the callback tables through which the board and its dialogs call each other. BoardDialogs
// receives functions that create the screens, BoardLink receives calls into the board, and
// BoardShop receives the way to pay. The link's entries look up GameLayer::m_pInstance at each
// call, so install can run before a board exists and the entries still reach whichever board is
// current later.
constexpr int kBannerZ = 40;
constexpr int kEntryZ = 60;  // over the result it was opened from
constexpr int kWinRankOrigin = 3;

void openWin(GameLayer&, ZhuyanLayer& container, const BoardDialogs::Win& win) {
    auto* dialog = GameWinLayer::create();
    container.addChild(dialog);
    // First the panel: the cached list with this result merged in is what the promotion reads.
    RankPanel::showLayer(dialog, win.level, kWinRankOrigin);
    dialog->SetPara(win.level, win.silver, win.score, win.stars, win.power);
    if (win.last) dialog->changeNext2Menu();
}

// The offer slides down from half the screen's height.
void openContinue(GameLayer&, ZhuyanLayer& container, const BoardDialogs::Continue& offer) {
    auto* dialog = GameUseOutLayer::create();
    container.addChild(dialog);
    dialog->InitWithParam(offer.moves, offer.time, offer.score, offer.escaped, offer.snakeBited);
    // The offset has to be set before the action runs, because MoveTo starts from the node's
    // current position. With a design height of 1000 the offer begins at y = 500 and reaches 0 in
    // 0.3 s.
    dialog->setPosition(0, g_size_design.height / 2);
    dialog->runAction(eng::EaseInOut::create(eng::MoveTo::create(0.3f, eng::Vec2(0, 0)), 5));
}

// Calls `f` on the running board, when there is one.
template <class F>
auto onBoard(F f) {
    // The generic parameters let one wrapper fit slots of different signatures: NextLevel passes
    // nothing besides the board, restartAt a level and a flag. f is copied into the closure, which
    // lives on in the link after this call returns.
    return [f](auto... args) {
        if (GameLayer::m_pInstance) f(*GameLayer::m_pInstance, args...);
    };
}
}  // namespace

namespace LevelFlow {

void install() {
    BoardDialogs& dialogs = BoardDialogs::get();
    dialogs.openWin = openWin;
    dialogs.openContinue = openContinue;
    dialogs.openHappyTime = [](GameLayer& board) {
        // The banner goes straight onto the board, without the container that openIn would put
        // around it.
        board.addChild(HappyTimeLayer::create(), kBannerZ);
    };
    dialogs.openAdd3bu = [](GameLayer& board) {
        Add3buLayer::create()->openIn(&board, 0.8f, 0.2f, false, kEntryZ);
    };
    dialogs.openEntry = [](GameLayer& board, int level, int origin) {
        EnterLevelLayer::open(&board, level, origin, kEntryZ);
    };
    dialogs.hideRanking = [] { RankPanel::hideLayer(); };
    BoardLink& link = BoardLink::get();
    link.transToLevelScene = onBoard([](GameLayer& b, int code) { b.transToLevelScene(code); });
    link.ContinueToPlay = onBoard([](GameLayer& b, int product) { b.ContinueToPlay(product); });
    link.loseAttempt = onBoard([](GameLayer& b, int score) { b.loseAttempt(score); });
    link.NextLevel = onBoard([](GameLayer& b) { b.NextLevel(); });
    link.EnterGame = onBoard([](GameLayer& b, int level, int origin) {
        // The dialogs pass only a level and an origin; the score is added here from the board's
        // level data, or 0 when there is none.
        const ChengyuInfo* info = b.levelInfo;
        b.EnterGame(level, info ? info->score : 0, origin);
    });
    link.restartAt = onBoard([](GameLayer& b, int level, bool log) { b.restartAt(level, log); });
    link.OpenTimer = onBoard([](GameLayer& b) { b.OpenTimer(); });
    link.HappyTimeRemoveCallbak = onBoard([](GameLayer& b) { b.HappyTimeRemoveCallbak(); });
    link.callbackAdd3bu = onBoard([](GameLayer& b, bool use) { b.callbackAdd3bu(use); });
    BoardShop& shop = BoardShop::get();
    shop.checkPayWay = [](GameLayer&, int product) { BuyCoinLayer::checkPayWay(product); };
}

void uninstall() {
    // Assigning a new object drops every slot of a table at once, so a slot added to install needs
    // no extra line here. HappyTimeLayer and PauseLayer test a link slot before they call it and
    // simply skip an empty one.
    BoardDialogs::get() = BoardDialogs();
    BoardLink::get() = BoardLink();
    BoardShop::get() = BoardShop();
}

}  // namespace LevelFlow
