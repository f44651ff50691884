// Board fixture.
#include "tests/board/BoardFixture.h"

#include "board/BoardSignals.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"

// Puts a CountingBoard on a running scene and gives it a 9 x 9 grid with 1 in every entry.
// Presence flags and board signals are static or global, so they are cleared before each test.
// Cells are then made only when a test asks for them.
void BoardFixture::SetUp() {
    EngineFixture::SetUp();
    auto* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    board = new CountingBoard();
    board->autorelease();
    scene->addChild(board);
    board->initBoardLayers();
    ChengyuInfo::Grid full;
    for (auto& row : full) {
        for (int& code : row) code = 1;
    }
    board->initGeometry(9, 9, full);
    GameObject::clearPresenceFlags();
    clearBoardSignals();
    eng::HeadlessRunner::step();
}

GameObject* BoardFixture::cell(int row, int col) {
    GameObject* c = board->getObject(row, col);
    return c ? c : board->makeCell(row, col);
}

// Successive calls fill the board row by row: the tenth lands on row 1, column 0.
GameObject* BoardFixture::cellWith(int kind, int colour, int effect, int cover) {
    GameObject* c = cell(next_ / 9, next_ % 9);
    ++next_;
    if (kind) c->AddFruit(colour, kind);
    if (effect) c->setEffectState(effect, false);
    if (cover) c->AddMark3(cover);
    return c;
}
