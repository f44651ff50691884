// What the page's own test asks of the running game: the shown scene, the board's score and a
// swap it would take, the highest level reached, and where a named widget stands. Read only;
// the test touches the canvas itself, as a player would.
#include <emscripten.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "app/SimBot.h"
#include "app/UiDump.h"
#include "board/GameLayer.h"
#include "engine/base/Director.h"
#include "engine/ui/Widget.h"
#include "screens/level/GuideLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

std::string point(eng::Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f,%.1f", double(p.x), double(p.y));
    return text;
}

// A swap the board takes now, as two design points: the tutorial's guided swap while it waits
// for it, otherwise the greedy bot's choice.
std::string swapOf(const GameLayer& board) {
    auto* guide = dynamic_cast<GuideLayer*>(board.attempt.guideLayer);
    if (guide && guide->getPhase() == GuideLayer::Phase::kGuided && board.canTouchBegan()) {
        return "[" + point(board.cellPos[guide->swapA().row][guide->swapA().col]) + "," +
               point(board.cellPos[guide->swapB().row][guide->swapB().col]) + "]";
    }
    BotMove m;
    if (guide || !SimBot::wantsMove(board) || !SimBot(SimBot::kGreedy, 1).choose(board, m))
        return "null";
    return "[" + point(board.cellPos[m.r1][m.c1]) + "," + point(board.cellPos[m.r2][m.c2]) + "]";
}

// The button that ends the tutorial's current notice, when it waits for one.
std::string guideButton(const GameLayer& board) {
    auto* guide = dynamic_cast<GuideLayer*>(board.attempt.guideLayer);
    if (!guide || guide->getPhase() != GuideLayer::Phase::kOk) return "null";
    return std::string("\"") + (guide->okButton() ? guide->okButton() : "Button_skip") + "\"";
}

std::string answer_;

}  // namespace

// {"scene":NAME,"frames":F,"queued":Q,"reached":N,"score":S|-1,"swap":[X1,Y1,X2,Y2]|null,
//  "guide":BUTTON|null}; Q is the database work not yet committed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orchardPageState() {
    const GameLayer* board = GameLayer::m_pInstance;
    answer_ = "{\"scene\":\"" + UiDump::sceneName(UiDump::shownScene()) +
              "\",\"frames\":" + std::to_string(eng::Director::getInstance()->getTotalFrames()) +
              ",\"queued\":" + std::to_string(GameDao::GetInstance()->ring().size()) +
              ",\"reached\":" +
              std::to_string(TUserDefault::GetInstance()->getIntegerForKey(prefs::kLevel)) +
              ",\"score\":" + std::to_string(board ? board->attempt.score : -1) +
              ",\"swap\":" + (board ? swapOf(*board) : "null") +
              ",\"guide\":" + (board ? guideButton(*board) : "null") + "}";
    return answer_.c_str();
}

// The centre of the top-most visible widget of that name in design points, or null.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orchardWidget(const char* name) {
    eng::ui::Widget* w = UiDump::findVisible(name);
    answer_ = w ? "[" +
                      point(w->convertToWorldSpace(eng::Vec2(w->getContentSize().width / 2,
                                                             w->getContentSize().height / 2))) +
                      "]"
                : "null";
    return answer_.c_str();
}

// Every widget of the shown scene, one JSON line each (as a headless script's `ui` line).
extern "C" EMSCRIPTEN_KEEPALIVE const char* orchardUi() {
    std::ostringstream out;
    UiDump::print(out);
    answer_ = out.str();
    return answer_.c_str();
}
