// Elements of every level file and the first levels that use them.
#include "tools/report/LevelSurvey.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>

#include "level/LevelElements.h"
#include "level/LevelReader.h"

namespace {
constexpr size_t kUsesKept = 2;  // the introduction and the level after it are kept easy
}

// One slot more than `last` lets a level number index directly; slot 0 stays empty.
LevelSurvey::LevelSurvey(int last) : introduces_(size_t(last) + 1) {
    for (int n = 1; n <= last; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "/level/GameString%03d.xml", n);
        std::string error;
        // File names count from 1, padded to three digits (GameString007.xml), while the reader is
        // given the index from 0.
        auto info = LevelReader::readFile(ORCHARD_SOURCE_ASSETS + std::string(name), n - 1, error);
        if (!info) continue;
        for (const LevelElement* e : LevelElements::of(*info)) {
            std::vector<int>& first = firstUses_[e->name];
            // Rising n makes the first level seen the introduction, and the empty test must come
            // before the push. An element in 57, 58 and 60 is introduced by 57 and keeps {57, 58}.
            if (first.empty()) introduces_[size_t(n)].push_back(e->name);
            if (first.size() < kUsesKept) first.push_back(n);
        }
    }
}

// Leaves role and ok at their defaults; Curve::judge fills them in.
std::vector<CurveLevel> LevelSurvey::curveLevels(const std::vector<LevelPlay>& plays) const {
    std::vector<CurveLevel> levels;
    for (const LevelPlay& p : plays) {
        CurveLevel l;
        l.level = p.level;
        l.games = p.games;
        l.wins = p.wins;
        l.wins20 = p.wins20;
        l.msPerAttempt = p.msPerAttempt;
        l.games20 = std::min(p.games, 20);
        l.error = p.error;
        // A level beyond the surveyed range simply has no introductions.
        if (size_t(p.level) < introduces_.size()) l.introduces = introduces_[size_t(p.level)];
        levels.push_back(l);
    }
    // The plays may come in any order, but the plot takes its axis ends from the first and last
    // level and joins neighbours with a line.
    std::sort(levels.begin(), levels.end(),
              [](const CurveLevel& a, const CurveLevel& b) { return a.level < b.level; });
    return levels;
}

std::string levelJson(const CurveLevel& l) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    w.Key("level");
    w.Int(l.level);
    w.Key("wins");
    w.Int(l.wins);
    w.Key("games");
    w.Int(l.games);
    w.Key("wins20");
    w.Int(l.wins20);
    w.Key("role");
    w.String(l.role.c_str());
    w.Key("introduces");
    w.StartArray();
    for (const std::string& e : l.introduces) w.String(e.c_str());
    w.EndArray();
    // The error key appears only for a level that has one; the other keys are always written, an
    // empty role as "".
    if (!l.error.empty()) {
        w.Key("error");
        w.String(l.error.c_str());
    }
    w.Key("ok");
    w.Bool(l.ok);
    w.EndObject();
    return out.GetString();
}
