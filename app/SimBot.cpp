// Bot moves: every swap of two side neighbours that the board would accept, valued by what
// its own lines remove.
#include "app/SimBot.h"

#include <utility>
#include <vector>

#include "app/GuideBot.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/platform/headless/HeadlessRunner.h"

namespace {

// Chooses and makes one swap for a bot. play lets a tutorial guide act first, then asks wantsMove
// whether the board is at rest, and only then calls choose. choose offers each pair of side
// neighbours to swappable, scores the accepted ones with value for the greedy kind, and draws
// among the equal best with rng_. Scoring works on a copy of the colours, so the board changes
// only through the swipe that play sends as touches.
constexpr int kN = GameLayer::kSize;
using Grid = ChengyuInfo::Grid;

struct Candidate {
    BotMove move;
    int special = 0;  // 1 when the swap fires a special or combines two
    int removed = 0;
};

// The second cell must be the right or lower neighbour of the first: a row that is not greater is
// taken as a step to the right. Null pieces are refused here, which lets value use both without a
// check.
bool swappable(const GameLayer& board, int r1, int c1, int r2, int c2) {
    GameObject* a = board.getObject(r1, c1);
    GameObject* b = board.getObject(r2, c2);
    if (!a || !b || !a->canSwap() || !b->canSwap()) return false;
    if (!a->getFruitOrWalnut() || !b->getFruitOrWalnut()) return false;
    int side = r2 > r1 ? GameObject::kBottom : GameObject::kRight;
    return !a->haveWeilan(side) && board.CanXiaoChu(r1, c1, r2, c2);
}

// Marks the run of equal colours through (r, c) along one direction when it is three long.
void markRun(const Grid& g, int r, int c, int dr, int dc, bool (&hit)[kN][kN]) {
    int v = g[r][c];
    if (v <= 0) return;
    int back = 0, ahead = 0;
    auto same = [&](int k) {
        int rr = r + dr * k, cc = c + dc * k;
        return rr >= 0 && rr < kN && cc >= 0 && cc < kN && g[rr][cc] == v;
    };
    while (same(-(back + 1))) ++back;
    while (same(ahead + 1)) ++ahead;
    // back and ahead leave out (r, c) itself: one equal cell behind and one ahead give 1 + 1 + 1 =
    // 3, marked from k = -1 to k = 1.
    if (back + ahead + 1 < 3) return;
    for (int k = -back; k <= ahead; ++k) hit[r + dr * k][c + dc * k] = true;
}

Candidate value(const GameLayer& board, const BotMove& m) {
    Candidate out{m, 0, 0};
    GameObject* a = board.getObject(m.r1, m.c1);
    GameObject* b = board.getObject(m.r2, m.c2);
    Grid g = {};
    for (int r = 0; r < kN; ++r) {
        for (int c = 0; c < kN; ++c)
            g[r][c] = board.cells[r][c] ? board.cells[r][c]->getColorValue() : 0;
    }
    if (a->isStar() || b->isStar() || (a->haveEffect() && b->haveEffect())) {
        // A star takes every fruit of the other's colour; two specials fire each other.
        int colour = a->isStar() ? b->getColorValue() : a->getColorValue();
        out.special = 1;
        for (auto& row : g) {
            // Counted before any swap, since exchanging two cells does not change how many there
            // are of a colour.
            for (int v : row) out.removed += v > 0 && v == colour;
        }
        return out;
    }
    std::swap(g[m.r1][m.c1], g[m.r2][m.c2]);
    bool hit[kN][kN] = {};
    // Only lines through the two swapped cells count; what falls in afterwards is not foreseen.
    // The shared hit grid counts a crossing once: a row of 3 and a column of 3 that meet score 5.
    for (auto [r, c] : {std::pair{m.r1, m.c1}, std::pair{m.r2, m.c2}}) {
        markRun(g, r, c, 0, 1, hit);
        markRun(g, r, c, 1, 0, hit);
    }
    for (int r = 0; r < kN; ++r) {
        for (int c = 0; c < kN; ++c) {
            if (!hit[r][c]) continue;
            ++out.removed;
            // After the swap the pieces stand in each other's cells.
            int fr = r, fc = c;
            if (r == m.r1 && c == m.c1)
                fr = m.r2, fc = m.c2;
            else if (r == m.r2 && c == m.c2)
                fr = m.r1, fc = m.c1;
            GameObject* cell = board.getObject(fr, fc);
            if (cell && cell->haveEffect()) out.special = 1;
        }
    }
    return out;
}

}  // namespace

bool SimBot::kindOf(const std::string& name, Kind& kind) {
    if (name == "greedy") return kind = kGreedy, true;
    if (name == "random") return kind = kRandom, true;
    return false;
}

bool SimBot::choose(const GameLayer& board, BotMove& move) {
    std::vector<Candidate> best;
    for (int r = 0; r < kN; ++r) {
        for (int c = 0; c < kN; ++c) {
            // Looking only right and down meets each pair once, from its left or upper cell.
            for (BotMove m : {BotMove{r, c, r, c + 1}, BotMove{r, c, r + 1, c}}) {
                // The bounds come first, so that swappable is never asked about a cell outside the
                // grid.
                if (m.r2 >= kN || m.c2 >= kN || !swappable(board, m.r1, m.c1, m.r2, m.c2)) continue;
                Candidate v = kind_ == kGreedy ? value(board, m) : Candidate{m, 0, 0};
                if (!best.empty() &&
                    (v.special < best[0].special ||
                     (v.special == best[0].special && v.removed < best[0].removed)))
                    continue;
                // Lower scores have already been skipped, so a larger value in either field means
                // a better swap. From a best of special 0, removed 5, a swap with special 1,
                // removed 3 clears the list; equal scores join it. The random kind scores all
                // swaps 0, so they all stay.
                if (!best.empty() && (v.special > best[0].special || v.removed > best[0].removed))
                    best.clear();
                best.push_back(v);
            }
        }
    }
    if (best.empty()) return false;
    // Both ends of the distribution are included, hence size - 1, which would wrap around for an
    // empty list.
    move = best[std::uniform_int_distribution<size_t>(0, best.size() - 1)(rng_)].move;
    return true;
}

bool SimBot::wantsMove(const GameLayer& b) {
    if (!b.canTouchBegan() || b.attempt.playerMoved || b.attempt.resultShown) return false;
    // Without level info, or with a time of 0, the level is judged by its moves left.
    bool timed = b.levelInfo && b.levelInfo->time > 0;
    return timed ? b.attempt.timeLeft > 0 : b.attempt.movesLeft > 0;
}

bool SimBot::play(GameLayer& board) {
    // The guide may have used the frame without a swap, so the board's own flag gives the answer.
    if (playGuide(board)) return board.attempt.playerMoved;
    BotMove m;
    if (!wantsMove(board) || !choose(board, m)) return false;
    eng::HeadlessRunner::touchBegan(board.cellPos[m.r1][m.c1]);
    eng::HeadlessRunner::touchEnded(board.cellPos[m.r2][m.c2]);
    // wantsMove required this flag to be false, so true here means that the swipe was taken.
    return board.attempt.playerMoved;
}
