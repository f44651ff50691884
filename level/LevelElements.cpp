// The table of elements and the conditions that find them in a level record.
#include "level/LevelElements.h"

#include <algorithm>
#include <climits>

#include "level/LevelCodes.h"
#include "level/PieceCodes.h"

namespace {

constexpr int N = ChengyuInfo::kSize;

// Both bounds are inclusive, so low == high looks for a single code. The scan covers all 81 cells
// and does not ask mapGrid whether a cell exists.
bool any(const ChengyuInfo::Grid& grid, int low, int high) {
    for (auto& row : grid) {
        for (int c = 0; c < N; ++c) {
            if (row[c] >= low && row[c] <= high) return true;
        }
    }
    return false;
}

// Two calls, because one range cannot leave out 0 and still take in negative codes.
bool anyNonZero(const ChengyuInfo::Grid& grid) {
    return any(grid, 1, INT_MAX) || any(grid, INT_MIN, -1);
}

// The bounds are template arguments because usedBy is a bare function pointer and cannot carry
// values: each instantiation is a function of its own that fits the table. With High left out,
// mark<kMarkPig> finds only 23, while mark<kMarkBoxMin, kMarkBoxMax> finds 1 to 5.
template <int Low, int High = Low>
bool mark(const ChengyuInfo& i) {
    return any(i.markGrid, Low, High);
}

template <int Low, int High = Low>
bool piece(const ChengyuInfo& i) {
    return any(i.pieceGrid, Low, High);
}

// One cell with the code is enough; neither the animal's full shape nor the number of animals is
// looked at.
template <int Code>
bool rescue(const ChengyuInfo& i) {
    return any(i.rescueGrid, Code, Code);
}

const char* const kObstacles = "obstacles";
const char* const kCreatures = "creatures";
const char* const kPieces = "pieces";

}  // namespace

// The table is built on the first call and lives until the process ends, which keeps the pointers
// handed out by of() valid. Its row order is the order of the results of of(), so a new element
// belongs beside the others of its group. The lambdas must stay without captures to convert to
// usedBy.
const std::vector<LevelElement>& LevelElements::all() {
    static const std::vector<LevelElement> table = {
        {"block", kObstacles, [](const ChengyuInfo& i) { return any(i.mapGrid, 2, 2); }},
        {"double-block", kObstacles, [](const ChengyuInfo& i) { return any(i.mapGrid, 3, 3); }},
        {"box", kObstacles, mark<kMarkBoxMin, kMarkBoxMax>},
        {"web", kObstacles, mark<kMarkWeb1, kMarkWeb2>},
        {"mushroom-cover", kObstacles, mark<kMarkMogu1, kMarkMogu2>},
        {"cloud", kObstacles, mark<kMarkCloud>},
        {"poison-leaf", kObstacles, mark<kMarkDuye>},
        {"armour-cloud", kObstacles, mark<kMarkArmourCloud>},
        {"armour-boss", kObstacles, mark<kMarkArmourCloudBoss>},
        {"rainbow-cloud", kObstacles, mark<kMarkRainbowCloud1, kMarkRainbowCloud2>},
        {"rainbow-gem", kObstacles, mark<kMarkRainbowGem1, kMarkRainbowGem2>},
        {"fence", kObstacles, [](const ChengyuInfo& i) { return any(i.weilanGrid, 1, 8); }},
        {"apple-tree", kCreatures, mark<kMarkAppleTree>},
        {"fur-ball", kCreatures, mark<kMarkBallMin, kMarkBallMax>},
        {"pig", kCreatures, mark<kMarkPig>},
        {"worm", kCreatures, mark<kMarkWorm>},
        {"jam", kCreatures, mark<kMarkJam>},
        {"vine", kCreatures, mark<kMarkVineMin, kMarkVineMax>},
        {"mouse", kCreatures, mark<kMarkMouse>},
        {"bear", kCreatures, mark<kMarkBear>},
        {"snake", kCreatures, mark<kMarkSnake>},
        {"walnut", kPieces,
         [](const ChengyuInfo& i) {
             // Any one of the three signs will do: a level with hetaoNum 3 uses walnuts even when
             // neither grid holds one at the start.
             return piece<kPieceWalnut>(i) || any(i.colorGrid, kColorApple, kColorApple) ||
                    i.hetaoNum > 0;
         }},
        {"discolour", kPieces, piece<kPieceDiscolour>},
        {"stone", kPieces, piece<kPieceStoneA, kPieceStoneB>},
        {"mushroom", kPieces,
         [](const ChengyuInfo& i) { return piece<kPieceMogu>(i) || i.moguMaxNum > 0; }},
        {"monster", kPieces, piece<kPieceMonster>},
        {"conveyor", kPieces, [](const ChengyuInfo& i) { return anyNonZero(i.transGrid); }},
        {"ferret", kPieces, rescue<kRescueFerret>},
        {"cat", kPieces, rescue<kRescueCat>},
        {"whale", kPieces, rescue<kRescueWhale>},
        {"elephant", kPieces, rescue<kRescueElephant>},
        // The record keeps a star as the board's star effect.
        {"preset-special", "",
         [](const ChengyuInfo& i) {
             return any(i.effectGrid, kEffectHeng, kEffectBomb) ||
                    any(i.effectGrid, kEffectStar, kEffectStar);
         }},
        {"timed", "", [](const ChengyuInfo& i) { return i.time > 0; }},
        {"line-goal", "", [](const ChengyuInfo& i) { return i.lineXiaochuNum > 0; }},
    };
    return table;
}

// The results point into the shared table, so callers must not delete them; a level that meets no
// condition gives an empty list.
std::vector<const LevelElement*> LevelElements::of(const ChengyuInfo& info) {
    std::vector<const LevelElement*> used;
    for (const LevelElement& e : all()) {
        if (e.usedBy(info)) used.push_back(&e);
    }
    return used;
}

// Groups come out in the order of their first element. Box, pig and timed give "obstacles",
// "creatures"; timed adds nothing, as its group is "".
std::vector<std::string> LevelElements::groupsOf(const std::vector<const LevelElement*>& elements) {
    std::vector<std::string> groups;
    for (const LevelElement* e : elements) {
        // The first character tells whether there is a group at all, so group may be "" but never
        // null. The search compares text, not addresses.
        if (*e->group && std::find(groups.begin(), groups.end(), e->group) == groups.end())
            groups.push_back(e->group);
    }
    return groups;
}
