// Creature strengths from the level record and the faults of creature levels.
#include "level/CreatureCheck.h"

#include <cstdio>

#include "level/LevelCheck.h"
#include "level/LevelCodes.h"

namespace creature {
namespace {
struct Strength {
    int kind;
    const char* key;
    int ChengyuInfo::*hp;
};
const Strength kStrengths[] = {
    {kMarkPig, "pig_hp", &ChengyuInfo::pigHp},
    {kMarkJam, "jam_hp", &ChengyuInfo::jamHp},
    {kMarkBear, "bear_hp", &ChengyuInfo::bearHp},
    {kMarkSnake, "snake_hp", &ChengyuInfo::snakeHp},
};

// Creatures of codes lo to hi on cells that exist.
int countOnBoard(const ChengyuInfo& info, int lo, int hi) {
    int n = 0;
    for (int r = 0; r < ChengyuInfo::kSize; ++r) {
        for (int c = 0; c < ChengyuInfo::kSize; ++c) {
            int code = info.markGrid[r][c];
            n += info.mapGrid[r][c] != kMapNone && code >= lo && code <= hi;
        }
    }
    return n;
}

// A fault of the whole level; its text is the line the check prints.
LevelFault levelWide(const char* text, int code) {
    return {"level", -1, -1, code, text};
}
}  // namespace

int creatureHp(const ChengyuInfo& info, int kind) {
    for (const Strength& s : kStrengths) {
        if (s.kind == kind) return info.*s.hp < 1 ? 1 : info.*s.hp;
    }
    return 1;
}

void levelFaults(const ChengyuInfo& info, std::vector<LevelFault>& out) {
    for (const Strength& s : kStrengths) {
        if (info.*s.hp >= 1 || countOnBoard(info, s.kind, s.kind) == 0) continue;
        char text[64];
        std::snprintf(text, sizeof text, "\"%s\" is %d, below 1", s.key, info.*s.hp);
        out.push_back(levelWide(text, info.*s.hp));
    }
    int balls = countOnBoard(info, kMarkBallMin, kMarkBallMax);
    if (balls > kMaxBalls) {
        char text[64];
        std::snprintf(text, sizeof text, "%d fur balls, at most %d", balls, kMaxBalls);
        out.push_back(levelWide(text, balls));
    }
}

}  // namespace creature
