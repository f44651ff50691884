// The creatures' checks: 2 x 2 blocks, mouse routes and creature goals.
#include "level/LevelCheckCreatures.h"

#include <cstdio>

#include "level/CreatureRoute.h"
#include "level/LevelCodes.h"

namespace creature_check {
namespace {
constexpr int N = ChengyuInfo::kSize;

struct BigKind {
    int code;
    const char* name;
    const char* numKey;
    int ChengyuInfo::*num;
};
const BigKind kBigKinds[] = {
    {kMarkPig, "pig", "pig_num", &ChengyuInfo::pigNum},
    {kMarkBear, "bear", "bear_num", &ChengyuInfo::bearNum},
};

// The anchors of the 2 x 2 blocks of `code` in reading order; an anchor whose three other
// cells are not on the board, coded alike and free goes to `homeless` instead.
struct Blocks {
    std::vector<std::pair<int, int>> anchors, homeless;
};
Blocks blocksOf(const ChengyuInfo& info, int code) {
    Blocks out;
    bool taken[N][N] = {};
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            if (info.markGrid[r][c] != code || !info.mapGrid[r][c] || taken[r][c]) continue;
            bool room = r + 1 < N && c + 1 < N;
            for (int k = 0; room && k < 3; ++k) {
                int rr = r + (k > 0), cc = c + (k != 1);
                room = info.mapGrid[rr][cc] && info.markGrid[rr][cc] == code && !taken[rr][cc];
            }
            if (!room) {
                out.homeless.emplace_back(r, c);
                continue;
            }
            taken[r][c] = taken[r][c + 1] = taken[r + 1][c] = taken[r + 1][c + 1] = true;
            out.anchors.emplace_back(r, c);
        }
    }
    return out;
}
// The mice that cannot be made: no start tile under them, or a route that reaches no home.
std::vector<std::pair<int, int>> lostMice(const ChengyuInfo& info) {
    std::vector<std::pair<int, int>> out;
    auto tile = [&info](int r, int c) {
        return r >= 0 && r < N && c >= 0 && c < N ? info.mapGrid[r][c] : 0;
    };
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            if (info.markGrid[r][c] != kMarkMouse || !info.mapGrid[r][c]) continue;
            bool home = info.mapGrid[r][c] == kMapMouseStart &&
                        creature_route::reachesHome(creature_route::mouseRoute({r, c}, tile), tile);
            if (!home) out.emplace_back(r, c);
        }
    }
    return out;
}
}  // namespace

void addFaults(const ChengyuInfo& info, std::vector<LevelFault>& out) {
    for (const BigKind& kind : kBigKinds) {
        Blocks blocks = blocksOf(info, kind.code);
        char line[96];
        for (auto [r, c] : blocks.homeless) {
            std::snprintf(line, sizeof line, "row %d column %d: %s has no room", r, c, kind.name);
            out.push_back({"three", r, c, kind.code, line});
        }
        int goal = info.*kind.num, held = int(blocks.anchors.size());
        if (goal > 0 && goal != held) {
            std::snprintf(line, sizeof line, "\"%s\" is %d but the board has %d %ss", kind.numKey,
                          goal, held, kind.name);
            out.push_back({"three", 0, 0, kind.code, line});
        }
    }
    for (auto [r, c] : lostMice(info)) {
        char line[64];
        std::snprintf(line, sizeof line, "row %d column %d: mouse has no route to a home", r, c);
        out.push_back({"three", r, c, kMarkMouse, line});
    }
}

void mend(ChengyuInfo& info) {
    for (auto [r, c] : lostMice(info)) info.markGrid[r][c] = kMarkNone;
    for (const BigKind& kind : kBigKinds) {
        // A cell freed here may leave its neighbour without room in turn.
        for (Blocks b = blocksOf(info, kind.code); !b.homeless.empty();
             b = blocksOf(info, kind.code)) {
            for (auto [r, c] : b.homeless) info.markGrid[r][c] = kMarkNone;
        }
    }
}

}  // namespace creature_check
