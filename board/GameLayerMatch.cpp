// Match detection: whether a swap is accepted, whether a grid holds a line, and the search for
// a possible move that the hint shows and the reshuffle relies on.
#include <algorithm>
#include <utility>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/PieceCodes.h"

namespace {

constexpr int kSize = GameLayer::kSize;

// The board as the move search sees it, read once per search: the cell whose piece stands at
// each place in a trial, that piece's colour (kColorNone where no line can use it, and on a
// border around the board, where every line stops) and which pairs can be tried.
class TrialBoard {
public:
    // The pairs of a cell: with the one below, and with the one to its right.
    enum Pair { kBelow, kRight };

    explicit TrialBoard(GameObject* const (&board)[kSize][kSize]) {
        bool swappable[kSize + 1][kSize + 1] = {};
        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                GameObject* cell = board[r][c];
                cell_[r][c] = cell;
                colour_[r + 1][c + 1] = cell ? cell->getColorValue() : kColorNone;
                swappable[r][c] = cell && cell->canSwap();
            }
        }
        // Both cells can swap and no fence stands on the first one's side.
        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                bool both = swappable[r][c];
                tryable_[kBelow][r][c] =
                    both && swappable[r + 1][c] && !board[r][c]->haveWeilan(GameObject::kBottom);
                tryable_[kRight][r][c] =
                    both && swappable[r][c + 1] && !board[r][c]->haveWeilan(GameObject::kRight);
            }
        }
    }
    // Any place from one outside the board to one past it.
    int colour(int r, int c) const { return colour_[r + 1][c + 1]; }
    // The colour of a place, from which the neighbours along a direction are `step` apart.
    const int* colourAt(int r, int c) const { return &colour_[r + 1][c + 1]; }
    static int step(int dr, int dc) { return dr * (kSize + 2) + dc; }
    GameObject* cell(int r, int c) const { return cell_[r][c]; }
    bool tryable(Pair pair, int r, int c) const { return tryable_[pair][r][c]; }
    void exchange(int r1, int c1, int r2, int c2) {
        std::swap(cell_[r1][c1], cell_[r2][c2]);
        std::swap(colour_[r1 + 1][c1 + 1], colour_[r2 + 1][c2 + 1]);
    }

private:
    GameObject* cell_[kSize][kSize];
    int colour_[kSize + 2][kSize + 2] = {};
    bool tryable_[2][kSize][kSize];
};

// A line of three or more alike fruits: its start, direction and length.
struct Run {
    int row = 0, col = 0, dr = 0, dc = 0, length = 0;
};

// The first line on the board: rows from the left first, top row first, then columns from the
// top. A line starts with three alike places, so only the starts that leave room for three are
// asked, and only a found line is measured.
bool findRun(const TrialBoard& board, Run& run) {
    for (int pass = 0; pass < 2; ++pass) {
        int dr = pass, dc = 1 - pass, step = board.step(dr, dc);
        for (int i = 0; i < kSize; ++i) {
            for (int j = 0; j + 2 < kSize; ++j) {
                int r = pass ? j : i, c = pass ? i : j;
                const int* at = board.colourAt(r, c);
                int colour = *at;
                if (colour == kColorNone || at[step] != colour || at[2 * step] != colour) continue;
                int length = 3;
                while (at[length * step] == colour) ++length;  // the border stops it
                run = {r, c, dr, dc, length};
                return true;
            }
        }
    }
    return false;
}

// The whole line through [r][c] along (dr, dc), when it is three or more long.
bool runThrough(const TrialBoard& board, int r, int c, int dr, int dc, Run& run) {
    const int* at = board.colourAt(r, c);
    int colour = *at, step = board.step(dr, dc);
    if (colour == kColorNone) return false;
    int back = 0, ahead = 0;
    while (at[-(back + 1) * step] == colour) ++back;
    while (at[(ahead + 1) * step] == colour) ++ahead;
    if (back + 1 + ahead < 3) return false;
    run = {r - dr * back, c - dc * back, dr, dc, back + 1 + ahead};
    return true;
}

// Of the lines through two cells, the one findRun would meet first: along rows before down
// columns, then by the row and column it starts at, in the order that search visits them.
bool firstRunThrough(const TrialBoard& board, const int (&at)[2][2], Run& run) {
    for (int dr = 0; dr < 2; ++dr) {
        bool found = false;
        for (auto& [r, c] : at) {
            Run line;
            if (!runThrough(board, r, c, dr, 1 - dr, line)) continue;
            auto key = [dr](const Run& x) {
                return dr ? std::pair{x.col, x.row} : std::pair{x.row, x.col};
            };
            if (!found || key(line) < key(run)) run = line;
            found = true;
        }
        if (found) return true;
    }
    return false;
}

// Whether the piece of `colour` makes a line at [r][c] when it comes there from the next place
// along (dr, dc) in an exchange, read on the board as it stands: the place it leaves then holds
// the other piece, of another colour, so the line can only go on away from it.
bool makesLine(const TrialBoard& board, int r, int c, int colour, int dr, int dc) {
    const int* at = board.colourAt(r, c);
    const int across = board.step(dc, dr), away = -board.step(dr, dc);
    int length = 1;
    for (int k = 1; at[k * across] == colour; ++k) ++length;
    for (int k = 1; at[-k * across] == colour; ++k) ++length;
    if (length >= 3) return true;
    length = 1;
    for (int k = 1; at[k * away] == colour; ++k) ++length;
    return length >= 3;
}

// A trial pair: both cells exist and can swap, and no fence stands on the first one's side.
bool canTry(const GameObject* a, const GameObject* b, int side) {
    return a && b && a->canSwap() && b->canSwap() && !a->haveWeilan(side);
}

bool isSpecialMove(const GameObject* a, const GameObject* b) {
    return (a->isStar() && b->haveFruit()) || (b->isStar() && a->haveFruit()) ||
           (a->haveEffect() && b->haveEffect());
}

}  // namespace

bool GameLayer::ExistXiaoChu(const ChengyuInfo::Grid& grid) {
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c + 2 < kSize; ++c) {
            int v = grid[r][c];
            if (v > 0 && grid[r][c + 1] == v && grid[r][c + 2] == v) return true;
        }
    }
    for (int c = 0; c < kSize; ++c) {
        for (int r = 0; r + 2 < kSize; ++r) {
            int v = grid[r][c];
            if (v > 0 && grid[r + 1][c] == v && grid[r + 2][c] == v) return true;
        }
    }
    return false;
}

bool GameLayer::CanXiaoChu(int r1, int c1, int r2, int c2) const {
    GameObject* a = getObject(r1, c1);
    GameObject* b = getObject(r2, c2);
    if (!a || !b) return false;
    if ((a->isStar() || b->isStar()) && a->haveFruit() && b->haveFruit()) return true;
    if (a->haveEffect() && b->haveEffect()) return true;
    ChengyuInfo::Grid colours = {};
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c)
            colours[r][c] = cells[r][c] ? cells[r][c]->getColorValue() : 0;
    }
    std::swap(colours[r1][c1], colours[r2][c2]);
    return ExistXiaoChu(colours);
}

bool GameLayer::CheckCanXiaochu(bool mark) {
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (cell) cell->setTishiFlag(false);
        }
    }
    return findLineMove(mark) || findSpecialMove(mark);
}

// Each cell with the one below, then with the one to its right: the pair is exchanged in a
// copy of the board and the copy is searched for a line. While the board holds no line, a line
// after an exchange runs through one of the two cells: whether one does is asked first of the
// board as it stands, and only then is the pair exchanged and the first of the lines through
// them, in the order of a search of the whole board, taken.
bool GameLayer::findLineMove(bool mark) const {
    TrialBoard board(cells);
    Run run;
    bool lined = findRun(board, run);
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            for (auto pair : {TrialBoard::kBelow, TrialBoard::kRight}) {
                if (!board.tryable(pair, r, c)) continue;
                int dr = pair == TrialBoard::kBelow, dc = 1 - dr;
                int r2 = r + dr, c2 = c + dc;
                if (!lined) {
                    // Alike pieces exchanged on a board without a line make none; otherwise a
                    // line can only run through one of the two places, which is asked of the
                    // board as it stands, before anything is exchanged.
                    int a = board.colour(r, c), b = board.colour(r2, c2);
                    if (a == b || !((a != kColorNone && makesLine(board, r2, c2, a, -dr, -dc)) ||
                                    (b != kColorNone && makesLine(board, r, c, b, dr, dc)))) {
                        continue;
                    }
                }
                board.exchange(r, c, r2, c2);
                const int places[2][2] = {{r, c}, {r2, c2}};
                if (lined ? findRun(board, run) : firstRunThrough(board, places, run)) {
                    // As placed in the copy, so the cell whose piece would move into the line
                    // is flagged.
                    for (int k = 0; mark && k < run.length; ++k) {
                        board.cell(run.row + run.dr * k, run.col + run.dc * k)->setTishiFlag(true);
                    }
                    return true;
                }
                board.exchange(r, c, r2, c2);
            }
        }
    }
    return false;
}

// Each cell with the one to its right, then with the one below: a star beside a fruit, or two
// special fruits side by side. Each such pair holds a special fruit or a star, so the cells'
// effects are read first and the other questions asked only of those pairs (of none on a board
// without one).
bool GameLayer::findSpecialMove(bool mark) const {
    bool special[kSize + 1][kSize + 1] = {};
    bool any = false;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            special[r][c] = cells[r][c] && cells[r][c]->getEffect() != kEffectNone;
            any = any || special[r][c];
        }
    }
    if (!any) return false;
    const int steps[2][3] = {{0, 1, GameObject::kRight}, {1, 0, GameObject::kBottom}};
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            for (auto& [dr, dc, side] : steps) {
                if (!special[r][c] && !special[r + dr][c + dc]) continue;
                GameObject* a = cells[r][c];
                GameObject* b = getObject(r + dr, c + dc);
                if (!canTry(a, b, side) || !isSpecialMove(a, b)) continue;
                if (mark) {
                    a->setTishiFlag(true);
                    b->setTishiFlag(true);
                }
                return true;
            }
        }
    }
    return false;
}
