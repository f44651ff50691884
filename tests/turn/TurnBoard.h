// The real board with the level-end and obstacle hooks recorded, and the tiny levels the turn
// tests play (header only, shared by the turn tests).
#pragma once

#include <string>
#include <vector>

#include "board/GameLayer.h"
#include "tests/setup/LevelBoardFixture.h"

class TurnBoard : public GameLayer {
public:
    void PopGameResult(bool won) override {
        events.push_back(won ? "win" : "loss");
        GameLayer::PopGameResult(won);
    }
    void PopHappyTime() override { events.push_back("bonus"); }
    // Checks made while the moves and the time are spent.
    void StepFinish() override {
        if (attempt.movesLeft <= 0 && attempt.timeLeft <= 0 && !attempt.levelOver) ++spentChecks;
        GameLayer::StepFinish();
    }
    void objectCloudOperate() override { events.push_back("cloud"); }
    void objectDuyeOperate() override { events.push_back("duye"); }
    void objectMoguOperate() override { events.push_back("mogu"); }
    void objectSnakeOperate() override { events.push_back("snake"); }
    std::vector<std::string> events;
    int spentChecks = 0;
};

// Swapping [0][2] with [0][3] lines up three fruits of colour 1 in the top row.
inline TinyLevel lineLevel(std::vector<std::pair<std::string, std::string>> entries) {
    entries.insert(entries.begin(), {{"score", "100"}, {"fruit_type1", "3"}});
    return {{"1 1 2 1 3", "3 4 5 3 4", "4 5 3 4 5", "5 3 4 5 3", "3 4 5 3 4"}, entries};
}

class TurnTest : public LevelBoardTest {
protected:
    static void swapTopRow(GameLayer* board) {
        eng::HeadlessRunner::touchBegan(board->cellPos[0][2]);
        eng::HeadlessRunner::touchEnded(board->cellPos[0][3]);
    }
    // Steps until `done` holds, for at most 30 s of game time.
    template <class Done>
    static bool until(Done done) {
        return eng::HeadlessRunner::runUntil(done, 30);
    }
};
