// Level file content: grids, the used area, the counted goals and the goal order.
#include "level/LevelReader.h"

#include <cctype>
#include <climits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "level/LevelCodes.h"
#include "level/LevelGrid.h"
#include "level/LevelManager.h"
#include "level/PieceCodes.h"
#include "level/ShoujiType.h"

namespace {

// Builds a complete level record from a parsed property list, or returns null with an error and no
// partial record. read first lets RawLayers parse the grids, so the later steps work on checked
// layers only. The used columns and rows are found next, because they decide how far shiftGrids
// moves the layers towards the top left. readCounts takes its numbers from the unshifted layers
// and the file's own entries, and makeGoals turns those numbers into the ordered goal list, so it
// has to run after readCounts. The file and string entry points load a property list and end in
// read.
constexpr int N = ChengyuInfo::kSize;

// The raw layers of one file, checked before anything goes into a record.
struct RawLayers {
    LevelGrid one{kMapNone}, two{kPieceFruit}, zhiding{kColorNone}, effSet{kEffectNone},
        three{kMarkNone}, weilan{0}, trans{0}, rescue{0}, hetaojiepan{0};

    bool parse(const eng::PlistValue& dict, std::string& error) {
        const std::pair<const char*, LevelGrid*> grids[] = {
            {"one", &one},     {"two", &two},       {"zhiding", &zhiding}, {"eff_set", &effSet},
            {"three", &three}, {"weilan", &weilan}, {"trans", &trans},     {"rescue", &rescue},
        };
        // Stops at the first layer that fails, so the error names one layer even when several are
        // bad.
        for (auto& [key, grid] : grids) {
            if (!parseOne(dict, key, N, *grid, error)) return false;
        }
        // Kept out of the table because this layer may have one row only, where the others may
        // have N.
        if (!parseOne(dict, "hetaojiepan", 1, hetaojiepan, error)) return false;
        // The used-area search looks for codes above 0. Without one, the first and last entries
        // would all stay 0 and there would be no top-left corner to shift by.
        if (one.count(1, INT_MAX) == 0) {
            error = "\"one\" has no cell";
            return false;
        }
        return true;
    }

    // Puts the quoted key before the grid's own reason, so the message tells which layer to mend.
    static bool parseOne(const eng::PlistValue& dict, const char* key, int maxRows, LevelGrid& grid,
                         std::string& error) {
        std::string why;
        if (grid.parse(dict.stringFor(key), maxRows, why)) return true;
        error = std::string("\"") + key + "\": " + why;
        return false;
    }
};

// First and last used column (counted from 1) of the cell map, through the sorted-array rule
// that skips rows without cells.
void findUsedColumns(const LevelGrid& one, ChengyuInfo& info) {
    // Columns are stored counted from 1, which leaves 0 free to mean a row without cells.
    int first[N] = {}, last[N] = {};
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            if (one.at(r, c) <= 0) continue;
            // Set once per row, while last is overwritten by each further cell: cells at indexes
            // 2, 3 and 6 give first 3 and last 7.
            if (first[r] == 0) first[r] = c + 1;
            last[r] = c + 1;
        }
    }
    info.minCol = LevelManager::getMinValue(first, N);
    info.maxCol = LevelManager::getMaxValue(last, N);
    // Both ends belong to the area, hence the + 1: columns 3 to 7 make 5.
    info.cols = info.maxCol - info.minCol + 1;
}

// The same search with the loops turned round: each entry holds the first and last used row of one
// column.
void findUsedRows(const LevelGrid& one, ChengyuInfo& info) {
    int first[N] = {}, last[N] = {};
    for (int c = 0; c < N; ++c) {
        for (int r = 0; r < N; ++r) {
            if (one.at(r, c) <= 0) continue;
            if (first[c] == 0) first[c] = r + 1;
            last[c] = r + 1;
        }
    }
    info.minRow = LevelManager::getMinValue(first, N);
    info.maxRow = LevelManager::getMaxValue(last, N);
    info.rows = info.maxRow - info.minRow + 1;
}

// Needs minRow and minCol in the record already. The layers share one shift, so a piece, its mark
// and its conveyor stay on the same cell.
void shiftGrids(const RawLayers& raw, ChengyuInfo& info) {
    // The minimums count from 1 and the shift from 0: a used area starting at column 3 gives dc 2,
    // so record column 0 comes from file column index 2.
    int dr = info.minRow - 1, dc = info.minCol - 1;
    raw.one.copyShifted(dr, dc, info.mapGrid);
    raw.two.copyShifted(dr, dc, info.pieceGrid);
    raw.zhiding.copyShifted(dr, dc, info.colorGrid);
    raw.effSet.copyShifted(dr, dc, info.effectGrid);
    raw.three.copyShifted(dr, dc, info.markGrid);
    raw.weilan.copyShifted(dr, dc, info.weilanGrid);
    raw.trans.copyShifted(dr, dc, info.transGrid);
    raw.rescue.copyShifted(dr, dc, info.rescueGrid);
    // The file has its own code for the star. It is translated in the record, so code that reads
    // effectGrid meets kEffectStar alone.
    for (auto& row : info.effectGrid) {
        for (int& e : row) {
            if (e == kEffectFileStar) e = kEffectStar;
        }
    }
    // The walnut exits follow the used columns but not the rows.
    for (int c = 0; c < N; ++c) info.hetaoJiepan[c] = raw.hetaojiepan.at(0, c + dc);
}

// Goal switches: 1 makes every such cell of the "three" layer a goal; "box" may also give
// the count itself.
void readCounts(const eng::PlistValue& dict, const RawLayers& raw, ChengyuInfo& info) {
    // Text without leading digits reads as 0, which leaves a goal or switch off.
    auto number = [&dict](const char* key) { return LevelReader::toInt(dict.stringFor(key)); };
    info.blockNum = raw.one.count(kMapBlock1, kMapBlock2);
    info.presetHetaoNum = raw.two.count(kPieceWalnut, kPieceWalnut);
    info.hasPieceGrid = raw.two.rowCount() > 0;
    info.hasMarkGrid = raw.three.rowCount() > 0;
    info.peachNum = raw.three.count(kMarkRainbowGem1, kMarkRainbowGem2);
    // An animal covers several cells with its code, so cells are divided by its size: 2, 2, 6 and
    // 9. Twelve whale cells make 2 whales; the integer division drops a remainder.
    info.ferretNum = raw.rescue.count(kRescueFerret, kRescueFerret) / 2;
    info.catNum = raw.rescue.count(kRescueCat, kRescueCat) / 2;
    info.whaleNum = raw.rescue.count(kRescueWhale, kRescueWhale) / 6;
    info.elephantNum = raw.rescue.count(kRescueElephant, kRescueElephant) / 9;

    info.hetaoNum = number("hetao");
    info.duyeNum = number("duye");
    // Here the entry is a plain switch: a value other than 1 gives 0, not a count.
    info.maoqiuNum = number("maoqiu") == 1 ? raw.three.count(kMarkBallMin, kMarkBallMax) : 0;
    info.pigNum = number("pig_num");
    info.pigHp = number("pig_hp");
    info.bearNum = number("bear_num");
    info.bearHp = number("bear_hp");
    info.moguMaxNum = number("mogu_maxnum");
    info.moguMaxHp = number("mogu_maxhp");
    info.moguMinHp = number("mogu_minhp");
    info.moguNum = number("mogu_num");
    info.monsterNum = number("monster_num");
    info.jamHp = number("jam_hp");
    info.jamNum = number("jam") == 1 ? raw.three.count(kMarkJam, kMarkJam) : 0;
    info.snakeHp = number("snake_hp");
    info.snakeNum = number("snake_num") == 1 ? raw.three.count(kMarkSnake, kMarkSnake) : 0;
    int mouse = number("mouse");
    // A negative entry is stored as 0.
    info.mouseNum = mouse < 0 ? 0 : mouse;
    int box = number("box");
    // From 2 up the entry is the count itself; 1 counts the box cells. So 5 gives 5, 1 with twelve
    // box cells gives 12, and 0 or a negative value gives 0.
    info.boxNum = box >= 2 ? box : box == 1 ? raw.three.count(kMarkBoxMin, kMarkBoxMax) : 0;
    info.lineXiaochuNum = number("line_xiaochu");
}

// The goal list in its fixed order: board goals first, then fruit colours from 6 down to 1
// while fewer than four goals stand. Returns how many goals the file asks for, kept or not.
int makeGoals(const eng::PlistValue& dict, const RawLayers& raw, ChengyuInfo& info) {
    // The animal goals are switched on by these cell counts, while the amounts stored with them
    // are the divided numbers from readCounts.
    int ferretCells = raw.rescue.count(kRescueFerret, kRescueFerret);
    int catCells = raw.rescue.count(kRescueCat, kRescueCat);
    int whaleCells = raw.rescue.count(kRescueWhale, kRescueWhale);
    int elephantCells = raw.rescue.count(kRescueElephant, kRescueElephant);
    // Rescue levels show their animals instead of the blocks under them.
    bool hasRescue = raw.rescue.count(kRescueFerret, kRescueElephant) > 0;
    // Must come before the block goal is added below, which it suppresses; the record keeps the 0
    // as well.
    if (hasRescue) info.blockNum = 0;

    std::vector<std::pair<int, int>> goals;
    // Appends in call order, and that order is also the priority: when there are too many board
    // goals, the ones added last are cut.
    auto add = [&goals](bool when, int type, int num) {
        if (when) goals.emplace_back(type, num);
    };
    add(info.blockNum > 0, ShoujiType::kBlock, info.blockNum);
    add(info.hetaoNum > 0, ShoujiType::kHetao, info.hetaoNum);
    add(info.maoqiuNum != 0, ShoujiType::kMaoqiu, info.maoqiuNum);
    add(info.duyeNum > 0, ShoujiType::kDuye, info.duyeNum);
    add(info.boxNum != 0, ShoujiType::kBox, info.boxNum);
    add(info.pigNum > 0, ShoujiType::kPig, info.pigNum);
    add(info.bearNum > 0, ShoujiType::kBear, info.bearNum);
    add(info.jamNum > 0, ShoujiType::kJam, info.jamNum);
    add(info.mouseNum > 0, ShoujiType::kMouse, info.mouseNum);
    add(info.peachNum != 0, ShoujiType::kPeach, info.peachNum);
    add(info.lineXiaochuNum > 0, ShoujiType::kLineXiaochu, info.lineXiaochuNum);
    add(info.moguNum > 0, ShoujiType::kMogu, info.moguNum);
    add(ferretCells != 0, ShoujiType::kFerret, info.ferretNum);
    add(catCells != 0, ShoujiType::kCat, info.catNum);
    add(whaleCells != 0, ShoujiType::kWhale, info.whaleNum);
    add(elephantCells != 0, ShoujiType::kElephant, info.elephantNum);
    add(info.monsterNum > 0, ShoujiType::kMonster, info.monsterNum);
    add(info.snakeNum > 0, ShoujiType::kSnake, info.snakeNum);
    // Taken before the list is cut, so dropped goals still count as asked for.
    int asked = int(goals.size());
    if (goals.size() > size_t(ChengyuInfo::kMaxShouji)) {
        eng::log("Invalid shouji type:%d", int(goals.size()));
        goals.resize(ChengyuInfo::kMaxShouji);
    }
    // Runs on even when the list is full, to finish the asked count. With three board goals and
    // amounts for colours 5 and 2, colour 5 takes the fourth place and colour 2 only raises asked
    // to 5.
    for (int colour = ShoujiType::kFruit6; colour >= ShoujiType::kFruit1; --colour) {
        int num = LevelReader::toInt(dict.stringFor("fruit_type" + std::to_string(colour)));
        asked += num > 0;
        add(num > 0 && goals.size() < size_t(ChengyuInfo::kMaxShouji), colour, num);
    }
    info.shoujiCount = int(goals.size());
    for (size_t i = 0; i < goals.size(); ++i) {
        info.shoujiType[i] = goals[i].first;
        info.shoujiNum[i] = goals[i].second;
    }
    return asked;
}

}  // namespace

// Skips white space, takes one optional sign, then digits up to the first other character: "12abc"
// gives 12, while "abc" and "- 5" give 0.
int LevelReader::toInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Stops as soon as the result is certain to saturate, so a long digit string cannot
        // overflow value. The limit is 2147483648, one above INT_MAX, so that INT_MIN itself can
        // still be read exactly.
        if (value > -(long long)INT_MIN) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

// On failure the caller's goalsAsked is left untouched; it is written only once the record is
// complete.
std::unique_ptr<ChengyuInfo> LevelReader::read(const eng::PlistValue& dict, int index,
                                               std::string& error, int* goalsAsked) {
    if (!dict.isDict()) {
        error = "the root is not a dictionary";
        return nullptr;
    }
    RawLayers raw;
    if (!raw.parse(dict, error)) return nullptr;
    auto info = std::make_unique<ChengyuInfo>();
    info->level = index;
    info->score = toInt(dict.stringFor("score"));
    info->moves = toInt(dict.stringFor("moves"));
    info->time = toInt(dict.stringFor("time"));
    // Both searches must precede shiftGrids, which takes its distances from minCol and minRow.
    findUsedColumns(raw.one, *info);
    findUsedRows(raw.one, *info);
    readCounts(dict, raw, *info);
    shiftGrids(raw, *info);
    int asked = makeGoals(dict, raw, *info);
    if (goalsAsked) *goalsAsked = asked;
    return info;
}

std::unique_ptr<ChengyuInfo> LevelReader::readFile(const std::string& name, int index,
                                                   std::string& error, int* goalsAsked) {
    auto plist = eng::PropertyList::loadFile(name);
    if (!plist) {
        error = plist.error;
        return nullptr;
    }
    return read(plist.root, index, error, goalsAsked);
}

std::unique_ptr<ChengyuInfo> LevelReader::readString(const std::string& xml, int index,
                                                     std::string& error) {
    auto plist = eng::PropertyList::loadString(xml);
    if (!plist) {
        error = plist.error;
        return nullptr;
    }
    return read(plist.root, index, error);
}
