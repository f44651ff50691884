// JSON form of a level record for orchard-level dump.
#include "tools/level/LevelJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "level/LevelElements.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Writes an array without a key, so that it can also serve for the rows inside a grid. Where the
// array is an object member, the caller writes the key first. values must hold at least n
// integers.
void putInts(Writer& w, const int* values, int n) {
    w.StartArray();
    for (int i = 0; i < n; ++i) w.Int(values[i]);
    w.EndArray();
}

// Writes the key itself and then one inner array for each row, in stored order.
void putGrid(Writer& w, const char* name, const ChengyuInfo::Grid& grid) {
    w.Key(name);
    w.StartArray();
    for (auto& row : grid) putInts(w, row, ChengyuInfo::kSize);
    w.EndArray();
}

}  // namespace

// Copies the record's fields as they stand, without checking them against each other. Members
// appear in the order of the calls, and a field added to ChengyuInfo shows up only once it gets a
// line here.
std::string levelToJson(const ChengyuInfo& info) {
    rapidjson::StringBuffer out;
    Writer w(out);
    // The writer expects a key directly before each value inside an object; this helper and flag
    // keep the two together.
    auto num = [&w](const char* name, int v) {
        w.Key(name);
        w.Int(v);
    };
    auto flag = [&w](const char* name, bool v) {
        w.Key(name);
        w.Bool(v);
    };
    w.StartObject();
    num("level", info.level);
    num("score", info.score);
    num("blockNum", info.blockNum);
    num("moves", info.moves);
    num("time", info.time);
    num("rows", info.rows);
    num("cols", info.cols);
    num("minCol", info.minCol);
    num("maxCol", info.maxCol);
    num("minRow", info.minRow);
    num("maxRow", info.maxRow);
    putGrid(w, "mapGrid", info.mapGrid);
    putGrid(w, "pieceGrid", info.pieceGrid);
    putGrid(w, "colorGrid", info.colorGrid);
    putGrid(w, "effectGrid", info.effectGrid);
    putGrid(w, "markGrid", info.markGrid);
    putGrid(w, "weilanGrid", info.weilanGrid);
    putGrid(w, "transGrid", info.transGrid);
    putGrid(w, "rescueGrid", info.rescueGrid);
    flag("hasPieceGrid", info.hasPieceGrid);
    flag("hasMarkGrid", info.hasMarkGrid);
    flag("spareFlag", info.spareFlag);
    w.Key("shoujiType");
    // Writes every slot, whatever shoujiCount says. With a count of 2 the slots after the second
    // still appear here, whereas elementsToJson lists only two goals.
    putInts(w, info.shoujiType, ChengyuInfo::kMaxShouji);
    w.Key("shoujiNum");
    putInts(w, info.shoujiNum, ChengyuInfo::kMaxShouji);
    num("shoujiCount", info.shoujiCount);
    num("hetaoNum", info.hetaoNum);
    num("presetHetaoNum", info.presetHetaoNum);
    w.Key("hetaoJiepan");
    putInts(w, info.hetaoJiepan, ChengyuInfo::kSize);
    num("duyeNum", info.duyeNum);
    num("peachNum", info.peachNum);
    num("lineXiaochuNum", info.lineXiaochuNum);
    num("boxNum", info.boxNum);
    num("maoqiuNum", info.maoqiuNum);
    num("pigHp", info.pigHp);
    num("pigNum", info.pigNum);
    num("jamHp", info.jamHp);
    num("jamNum", info.jamNum);
    num("mouseNum", info.mouseNum);
    num("bearNum", info.bearNum);
    num("bearHp", info.bearHp);
    num("moguMaxNum", info.moguMaxNum);
    num("moguMaxHp", info.moguMaxHp);
    num("moguMinHp", info.moguMinHp);
    num("moguNum", info.moguNum);
    num("ferretNum", info.ferretNum);
    num("catNum", info.catNum);
    num("whaleNum", info.whaleNum);
    num("elephantNum", info.elephantNum);
    num("monsterNum", info.monsterNum);
    num("snakeNum", info.snakeNum);
    num("snakeHp", info.snakeHp);
    w.EndObject();
    // The text is copied into the returned string before the buffer goes out of scope.
    return out.GetString();
}

// The level member is the number passed in, not info.level; orchard-level takes it from the file
// name, or passes 1 when the name has none.
std::string elementsToJson(const ChengyuInfo& info, int number) {
    rapidjson::StringBuffer out;
    Writer w(out);
    // The groups are derived from this same list, so both arrays describe the same elements. The
    // pointers are only read here, not freed.
    std::vector<const LevelElement*> used = LevelElements::of(info);
    w.StartObject();
    w.Key("level");
    w.Int(number);
    w.Key("elements");
    w.StartArray();
    for (const LevelElement* e : used) w.String(e->name);
    w.EndArray();
    w.Key("groups");
    w.StartArray();
    for (const std::string& g : LevelElements::groupsOf(used)) w.String(g.c_str());
    w.EndArray();
    w.Key("goals");
    w.StartArray();
    // Pairs the two parallel arrays by index: type 3 with count 20 becomes [3,20]. shoujiCount
    // must not exceed kMaxShouji, the length of both arrays, and a count of 0 gives an empty goals
    // array.
    for (int i = 0; i < info.shoujiCount; ++i) {
        w.StartArray();
        w.Int(info.shoujiType[i]);
        w.Int(info.shoujiNum[i]);
        w.EndArray();
    }
    w.EndArray();
    w.EndObject();
    return out.GetString();
}
