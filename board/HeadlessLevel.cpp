// Opening a level's board headless.
#include "board/HeadlessLevel.h"

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

// Stores the chosen level, puts a board into a scene of its own and steps the engine until that
// board takes input. `open` stores the level before it creates the board.
void HeadlessLevel::choose(int level) {
    // Written only when it changes: every write replaces the store's file.
    TUserDefault* prefs = TUserDefault::GetInstance();
    if (prefs->getIntegerForKey(prefs::kSelectLevel) != level)
        prefs->setIntegerForKeyT(prefs::kSelectLevel, level);
}

void HeadlessLevel::stage(GameLayer* board) {
    auto* director = eng::Director::getInstance();
    auto* scene = eng::Scene::create();
    scene->addChild(board);
    if (!director->getRunningScene()) {
        director->runWithScene(scene);
        return;
    }
    director->replaceScene(scene);
    // Only the replacing path takes a step here; a first scene returns straight after
    // runWithScene.
    eng::HeadlessRunner::step();
}

bool HeadlessLevel::playOpening(GameLayer* board, double seconds) {
    // Both must hold: a board that has finished its setup but is still rearranging keeps the clock
    // running.
    return eng::HeadlessRunner::runUntil(
        [board] { return board->initFinish() && !board->attempt.rearranging; }, seconds);
}
