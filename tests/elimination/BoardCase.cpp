// Boards from pictures.
#include "tests/elimination/BoardCase.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/base/GameGlobals.h"
#include "app/base/GameRandom.h"
#include "board/BoardSignals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/pieces/MarkSprite.h"

namespace {
// Turns text pictures into a real board, reads the board back as text and steps it frame by frame.
// SetUp() prepares sounds and a running scene, which build() needs; build() then makes a fresh
// board, all its cells, their contents and last the fences. placePiece() and pieceToken() are the
// two directions of one notation and must change together. This list is shared by the audio
// backend that fills it and sounds(), which hands it to the tests.
std::vector<std::string> played_;
constexpr int kBuilt = 7;  // the tag of the pieces a picture placed

// Remembers every effect by its asset name, so that tests can read the order of the sounds.
class RecordingAudio : public eng::AudioBackend {
public:
    unsigned playEffect(const std::string& path, bool) override {
        // Cuts everything before the last "music/", so the names don't depend on the data
        // directory: "/x/sounds/music/main_select.mp3" is kept as "music/main_select.mp3". A path
        // without that folder is kept whole.
        size_t music = path.rfind("music/");
        played_.push_back(music == std::string::npos ? path : path.substr(music));
        return 0;
    }
};

// The engine plays only sounds it finds: silent files stand in for the board's sounds where
// the build made none.
std::string writeSounds(const std::string& dir) {
    // Plain concatenation: `dir` has to end with a slash.
    std::string root = dir + "sounds/";
    std::filesystem::create_directories(root + "music");
    std::vector<std::string> names = {
        "main_active_crossH", "main_active_crossV", "main_active_boom",
        "main_active_star",   "mian_creat_hv",      "mian_creat_bomb",
        "main_creat_star",    "main_select",        "main_event_icebreak"};
    for (int i = 1; i <= 9; ++i) names.push_back("main_eliminate" + std::to_string(i));
    // Opening the stream is enough to create the file; it is empty, and the temporary closes it at
    // once.
    for (auto& name : names) std::ofstream(root + "music/" + name + ".mp3");
    return root;
}

std::vector<std::string> tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// The piece part of a token: kind, colour and effect.
void placePiece(GameObject* cell, const std::string& t) {
    // "_#15" arrives here as "_" and "#15" as an empty string; both leave the cell without a
    // piece, ready for the cover alone.
    if (t.empty() || t == "_") return;
    char head = t[0];
    // Reads one digit only, and gives 0 where none follows: "d3" gives 3, "*" gives 0.
    int number = t.size() > 1 && isdigit(t[1]) ? t[1] - '0' : 0;
    switch (head) {
        case '*':
            cell->AddFruit(number, kPieceFruit);
            cell->setEffectState(kEffectStar, false);
            if (number) cell->setColorValue(number);
            return;
        case 'd':
            cell->AddFruit(number, kPieceDiscolour);
            return;
        case 'm':
            cell->AddFruit(number, kPieceMogu);
            return;
        case 'M':
            cell->AddFruit(number, kPieceMonster);
            return;
        case 'W':
            cell->AddFruit(kColorNone, kPieceWalnut);
            return;
        case 'S':
            cell->AddFruit(kColorNone, kPieceStoneA);
            return;
        case 'T':
            cell->AddFruit(kColorNone, kPieceStoneB);
            return;
        case 'B':
            cell->AddFruit(kColorNone, kPieceSnakeBody);
            return;
        case 'L':
            cell->AddFruit(kColorNone, kPieceSnakeTail);
            return;
        default:
            break;
    }
    // What is left must start with a colour digit, as nothing checks it here: '5' - '0' is 5.
    cell->AddFruit(head - '0', kPieceFruit);
    // The position plus one is the effect number: h 1, v 2, b 3. The array in pieceToken() relies
    // on the same order.
    const std::string effects = "hvb";
    if (t.size() > 1 && effects.find(t[1]) != std::string::npos)
        cell->setEffectState(int(effects.find(t[1])) + 1, false);
}

std::string pieceToken(const GameObject* cell) {
    const ElementLayer2* piece = cell->getElement();
    if (!piece) return "_";
    int colour = piece->getColorValue();
    switch (piece->getType()) {
        case kPieceWalnut:
            return "W";
        case kPieceStoneA:
            return "S";
        case kPieceStoneB:
            return "T";
        case kPieceSnakeBody:
            return "B";
        case kPieceSnakeTail:
            return "L";
        case kPieceDiscolour:
            return "d" + std::to_string(colour);
        case kPieceMogu:
            return "m" + std::to_string(colour);
        case kPieceMonster:
            return "M" + std::to_string(colour);
        default:
            break;
    }
    // Asked before the effect, so that a star reads "*" or "*3" and not as a bare colour number.
    if (piece->isStar()) return colour ? "*" + std::to_string(colour) : "*";
    const char* effects[] = {"", "h", "v", "b"};
    int effect = piece->getEffect();
    // An effect outside 1 to 3 is left out and only the colour is written.
    return std::to_string(colour) + (effect >= 1 && effect <= 3 ? effects[effect] : "");
}
}  // namespace

void BoardCase::SetUp() {
    EngineFixture::SetUp();
    // The list outlives each fixture; without this, counts of sounds would include those of
    // earlier tests.
    played_.clear();
    std::string sounds = writeSounds(dataDir());
    auto* files = eng::FileUtils::getInstance();
    std::vector<std::string> roots = files->getSearchPaths();
    // Added behind the existing roots, which keep their places.
    roots.push_back(sounds);
    files->setSearchPaths(roots);
    eng::AudioEngine::getInstance()->setBackend(std::make_unique<RecordingAudio>());
    effect_enable_ = true;
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    // A frame passes so that the scene is running by the time newBoard() asks for it.
    eng::HeadlessRunner::step();
}

void BoardCase::newBoard() {
    if (board) board->removeFromParent();
    board = new CaseBoard();
    // The scene's reference keeps the board alive; `board` is a plain pointer, and removing the
    // old board from its parent lets it go.
    board->autorelease();
    eng::Director::getInstance()->getRunningScene()->addChild(board);
    board->initBoardLayers();
    // The switches are copied here, so a case must set them before build(); later changes to the
    // fixture's own fields don't reach this board.
    board->gravity = gravity;
    board->lines = lines;
    // These flags and signals don't belong to one board, so they are cleared before the new cells
    // raise their own.
    GameObject::clearPresenceFlags();
    clearBoardSignals();
    // The same seed for each board makes random choices repeat. A case that wants another seed has
    // to set it after build().
    GameRandom::seed(1);
    // The callback holds this very board. Capturing `this` would make it follow `board` to
    // whichever board is built next.
    CaseBoard* b = board;
    board->schedule([b](float) { b->doChainXiaochu(); }, 0, "chainStep");
}

void BoardCase::build(const Picture& rows, const Picture& fences) {
    newBoard();
    // Starts as all holes, so a row shorter than the widest one is filled up with holes on its
    // right.
    ChengyuInfo::Grid map = {};
    std::vector<std::vector<std::string>> grid;
    int cols = 0;
    for (const std::string& row : rows) {
        grid.push_back(tokens(row));
        cols = std::max(cols, int(grid.back().size()));
    }
    for (size_t r = 0; r < grid.size(); ++r) {
        for (size_t c = 0; c < grid[r].size(); ++c) map[r][c] = grid[r][c] != ".";
    }
    board->initGeometry(int(grid.size()), cols, map);
    // Every cell first: a 2 x 2 creature puts its parts into the cells after its own.
    for (size_t r = 0; r < grid.size(); ++r) {
        for (size_t c = 0; c < grid[r].size(); ++c) {
            if (map[r][c]) board->makeCell(int(r), int(c));
        }
    }
    for (size_t r = 0; r < grid.size(); ++r) {
        for (size_t c = 0; c < grid[r].size(); ++c) {
            if (!map[r][c]) continue;
            std::string t = grid[r][c];
            GameObject* cell = at(int(r), int(c));
            // The tile comes last in a token, so it is cut off first: "3#6@2" gives tile 2 and
            // leaves "3#6", which splits into piece "3" and cover 6.
            if (size_t at = t.find('@'); at != std::string::npos) {
                cell->AddMap(std::stoi(t.substr(at + 1)));
                t = t.substr(0, at);
            }
            size_t hash = t.find('#');
            // Without a '#' the position is npos, and the substring is the whole token.
            placePiece(cell, t.substr(0, hash));
            // render(true) tells the placed pieces from later ones by this tag.
            if (cell->getElement()) cell->getElement()->setTag(kBuilt);
            if (hash != std::string::npos) cell->AddMark3(std::stoi(t.substr(hash + 1)), markHp);
        }
    }
    // Indexed by fence code: side 3 (left) at column 1 also sets 4 (right) on column 0. A
    // neighbour that doesn't exist is skipped.
    const int opposite[] = {0, 2, 1, 4, 3};
    const int dr[] = {0, -1, 1, 0, 0}, dc[] = {0, 0, 0, -1, 1};
    for (size_t r = 0; r < fences.size(); ++r) {
        std::vector<std::string> codes = tokens(fences[r]);
        for (size_t c = 0; c < codes.size(); ++c) {
            int side = std::stoi(codes[c]);
            GameObject* cell = at(int(r), int(c));
            if (!side || !cell) continue;
            board->levelHasFence = true;
            cell->setWeilan(side);
            if (GameObject* n = at(int(r) + dr[side], int(c) + dc[side]))
                n->setWeilanOnlyType(opposite[side]);
        }
    }
}

Picture BoardCase::picture() const {
    return render(false);
}

Picture BoardCase::shape() const {
    return render(true);
}

Picture BoardCase::render(bool markNew) const {
    Picture out;
    for (int r = 0; r < board->rows; ++r) {
        std::string line;
        for (int c = 0; c < board->cols; ++c) {
            const GameObject* cell = at(r, c);
            const ElementLayer2* piece = cell ? cell->getElement() : nullptr;
            bool made = markNew && piece && piece->getTag() != kBuilt;
            // A hole comes first, then a new piece, then the normal token. The cover is added
            // afterwards, so a new piece under cover 6 reads "+#6".
            std::string t = !cell ? "." : made ? "+" : pieceToken(cell);
            if (cell && cell->haveMark()) t += "#" + std::to_string(cell->getMarkType());
            line += (c ? " " : "") + t;
        }
        out.push_back(line);
    }
    return out;
}

bool BoardCase::settle(double maxSeconds) {
    return eng::HeadlessRunner::runUntil([this] { return board->isIdle() && board->chainEmpty(); },
                                         maxSeconds);
}

void BoardCase::swap(int row, int col, int toRow, int toCol) {
    // DoAdjacentSwap() is given the target only, so the selection must be set before it. No frame
    // is stepped here; the caller settles the board.
    board->setSelect(row, col);
    board->DoAdjacentSwap(toRow, toCol);
}

const std::vector<std::string>& BoardCase::sounds() const {
    return played_;
}
