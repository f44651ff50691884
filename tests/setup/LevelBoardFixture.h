// Boards built by the game's own board from tiny level files, on the virtual clock; shared by
// the set-up and input tests (header only, so that each test binary compiles it).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/HeadlessLevel.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelManager.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"
#include "tests/support/EngineFixture.h"

// A level drawn as text, row 0 on top, one token per cell separated by spaces:
//   '.'  a hole               '-'  a cell of random colour
//   '1'..'6'  a designated colour, optionally followed by 'h' / 'v' (stripe), 'b' (bomb)
//   's'  a star               'x'  a cell under a box
// `entries` adds or replaces keys of the level file ("weilan", "hetao", "two", ...).
struct TinyLevel {
    std::vector<std::string> board;
    std::vector<std::pair<std::string, std::string>> entries;
};

inline std::string tinyLevelXml(const TinyLevel& level) {
    std::string one, colours, effects, covers;
    for (const std::string& row : level.board) {
        std::string o, z, e, t;
        size_t i = 0;
        while (i < row.size()) {
            size_t end = row.find(' ', i);
            std::string token =
                row.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? row.size() : end + 1;
            if (token.empty()) continue;
            char head = token[0], tail = token.size() > 1 ? token[1] : '0';
            o += head == '.' ? '0' : '1';
            z += head >= '1' && head <= '6' ? head : '0';
            e += head == 's'   ? '4'
                 : tail == 'h' ? '1'
                 : tail == 'v' ? '2'
                 : tail == 'b' ? '3'
                               : '0';
            t += head == 'x' ? '1' : '0';
        }
        auto add = [](std::string& grid, const std::string& r) {
            grid += (grid.empty() ? "" : " ") + r;
        };
        add(one, o), add(colours, z), add(effects, e), add(covers, t);
    }
    std::vector<std::pair<std::string, std::string>> entries = {
        {"score", "1000"}, {"moves", "20"},      {"time", "0"},        {"fruit_type1", "10"},
        {"one", one},      {"zhiding", colours}, {"eff_set", effects}, {"three", covers}};
    for (auto& [key, value] : level.entries) {
        bool replaced = false;
        for (auto& entry : entries) {
            if (entry.first == key) entry.second = value, replaced = true;
        }
        if (!replaced) entries.push_back({key, value});
    }
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (auto& [key, value] : entries)
        xml += "<key>" + key + "</key><string>" + value + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

class LevelBoardTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        levelRoot_ = dataDir() + "levels/";
        eng::FileUtils::createDirectories(levelRoot_ + "level");
        auto* files = eng::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.insert(paths.begin(), levelRoot_);
        files->setSearchPaths(paths);
        TUserDefault::GetInstance()->initData("test-device");
        g_levelmanager_ = new LevelManager(GameLayer::kMaxLevel);
        GameLayer::setFixedSeed(1);
    }

    void TearDown() override {
        EngineFixture::TearDown();
        delete g_levelmanager_;
        g_levelmanager_ = nullptr;
        GameLayer::setFixedSeed(-1);
    }

    void writeLevel(const TinyLevel& level, int number) const {
        ASSERT_TRUE(eng::FileUtils::writeFileAtomically(levelRoot_ + LevelManager::fileName(number),
                                                        tinyLevelXml(level)));
    }

    // Builds the board of `level` as level `number` on a scene of its own, without playing
    // the opening sequence; a board built before leaves with its scene.
    template <class Board = GameLayer>
    Board* build(const TinyLevel& level, int number = 100) {
        writeLevel(level, number);
        return HeadlessLevel::open<Board>(number);
    }

    // As build, then plays the opening sequence: the board takes input.
    template <class Board = GameLayer>
    Board* play(const TinyLevel& level, int number = 100) {
        Board* board = build<Board>(level, number);
        EXPECT_TRUE(waitForPlay(board));
        return board;
    }

    static bool waitForPlay(GameLayer* board) { return HeadlessLevel::playOpening(board, 10); }

    // Every animation and board sequence has ended.
    static bool settle(GameLayer* board) {
        return eng::HeadlessRunner::runUntil(
            [board] { return board->atRest() && !board->attempt.playerMoved; }, 30);
    }

    // The colours of the board as text rows, '.' for holes: the pictures tests compare.
    static std::vector<std::string> colours(const GameLayer* board) {
        std::vector<std::string> rows;
        for (int r = 0; r < board->rows; ++r) {
            std::string row;
            for (int c = 0; c < board->cols; ++c) {
                GameObject* cell = board->cells[r][c];
                row += cell ? char('0' + cell->getColorValue()) : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }

private:
    std::string levelRoot_;
};
