// Whole level ends on the real board with the real dialogs, on the virtual clock (header only,
// shared by the level-end tests).
#pragma once

#include "app/base/ZhuyanLayer.h"
#include "board/GameLayer.h"
#include "screens/level/LevelFlow.h"
#include "store/GameDao.h"
#include "tests/dialogs/DialogFixture.h"

// A 3 x 3 level without goals: three fruits on top, boxes below.
inline TinyLevel threeFruitLevel(const char* moves) {
    return {{"1 2 3", "x x x", "x x x"},
            {{"score", "100"}, {"moves", moves}, {"fruit_type1", "0"}}};
}

class LevelEndTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        LevelFlow::install();
        GameDao::GetInstance()->emptyDBdata();
        store()->setStarString("");
    }
    void TearDown() override {
        LevelFlow::uninstall();
        GameDao::GetInstance()->emptyDBdata();
        DialogTest::TearDown();
    }

    // The board of `level` as level `number`, in a container over the scene as the entry
    // dialog opens it, played until it takes input.
    GameLayer* playLevel(const TinyLevel& level, int number) {
        writeLevel(level, number);
        store()->setIntegerForKeyT(prefs::kSelectLevel, number);
        ZhuyanLayer* box = ZhuyanLayer::create();
        box->setCanTouch();
        GameLayer* board = GameLayer::create();
        box->addChild(board);
        scene()->addChild(box);
        EXPECT_TRUE(waitForPlay(board));
        return board;
    }
    // The score reaches `score` with `movesLeft` moves left; the next idle check decides.
    static void scoreWith(GameLayer* board, int score, int movesLeft) {
        board->attempt.score = score;
        board->attempt.movesLeft = movesLeft;
    }
    static bool untilPhase(GameLayer* board, LevelEnd::Phase phase, double seconds = 30) {
        return eng::HeadlessRunner::runUntil(
            [board, phase] { return board->levelEnd.phase == phase; }, seconds);
    }
    const BattleLogData& lastLog() const {
        const auto& logs = GameDao::GetInstance()->queuedBattles();
        static const BattleLogData none;
        return logs.empty() ? none : logs.back();
    }
    // The dialog of type T inside the board's containers, or null.
    template <class T>
    static T* dialogOn(eng::Node* node) {
        for (eng::Node* child : node->getChildren()) {
            if (auto* d = dynamic_cast<T*>(child)) return d;
            if (T* d = dialogOn<T>(child)) return d;
        }
        return nullptr;
    }
};
