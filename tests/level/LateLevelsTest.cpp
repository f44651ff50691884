// The shipped levels from 141 to 300: every element and goal of the game mixed through them,
// timed levels among them, a finale with something of each group; no layout twice in all 300.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "level/LevelElements.h"
#include "level/LevelReader.h"
#include "level/PieceCodes.h"

namespace {

constexpr int kFirst = 141, kLast = 300, kN = ChengyuInfo::kSize;

struct Shipped {
    std::unique_ptr<ChengyuInfo> info;
    int goalsAsked = 0;
    std::vector<std::string> elements, groups;
};

// Every shipped level file, by number; the test fails on one that does not load.
const std::map<int, Shipped>& shipped() {
    static const std::map<int, Shipped> levels = [] {
        std::map<int, Shipped> out;
        for (int n = 1; n <= kLast; ++n) {
            char path[256];
            std::snprintf(path, sizeof path, "%s/level/GameString%03d.xml", ORCHARD_SOURCE_ASSETS,
                          n);
            if (!std::filesystem::exists(path)) continue;
            Shipped s;
            std::string error;
            s.info = LevelReader::readFile(path, n - 1, error, &s.goalsAsked);
            EXPECT_TRUE(s.info) << "level " << n << ": " << error;
            if (!s.info) continue;
            auto used = LevelElements::of(*s.info);
            for (const LevelElement* e : used) s.elements.push_back(e->name);
            s.groups = LevelElements::groupsOf(used);
            out[n] = std::move(s);
        }
        return out;
    }();
    return levels;
}

std::string layers(const ChengyuInfo& i) {
    std::string key;
    for (const ChengyuInfo::Grid* g : {&i.mapGrid, &i.pieceGrid, &i.markGrid}) {
        for (int r = 0; r < kN; ++r) {
            for (int c = 0; c < kN; ++c) key += std::to_string((*g)[r][c]) + ",";
        }
        key += "|";
    }
    return key;
}

std::string shape(const ChengyuInfo& i) {
    std::string key;
    for (int r = 0; r < kN; ++r) {
        for (int c = 0; c < kN; ++c) key += i.mapGrid[r][c] ? '1' : '0';
    }
    return key;
}

}  // namespace

TEST(LateLevels, EveryLevelFrom141To300ShipsWithFourGoalsAtMost) {
    for (int n = kFirst; n <= kLast; ++n) {
        auto it = shipped().find(n);
        ASSERT_NE(it, shipped().end()) << "level " << n << " is missing";
        EXPECT_LE(it->second.goalsAsked, ChengyuInfo::kMaxShouji) << "level " << n;
    }
}

// Every element and goal some level of the game uses comes back at least four times (an
// element) and twice (a goal type) in the late levels.
TEST(LateLevels, ElementsAndGoalsComeBackThroughTheLateLevels) {
    std::map<std::string, int> elementUses;
    std::map<int, int> goalUses;
    for (auto& [n, s] : shipped()) {
        for (auto& e : s.elements) elementUses.emplace(e, 0);
        for (int g = 0; g < s.info->shoujiCount; ++g) goalUses.emplace(s.info->shoujiType[g], 0);
        if (n < kFirst) continue;
        for (auto& e : s.elements) ++elementUses[e];
        for (int g = 0; g < s.info->shoujiCount; ++g) ++goalUses[s.info->shoujiType[g]];
    }
    for (auto& [name, uses] : elementUses) EXPECT_GE(uses, 4) << name;
    for (auto& [type, uses] : goalUses) EXPECT_GE(uses, 2) << "goal type " << type;
}

TEST(LateLevels, MostLevelsMixGroupsAndSomeAreTimed) {
    int mixed = 0, timed = 0;
    std::set<std::string> shapes;
    for (int n = kFirst; n <= kLast; ++n) {
        const Shipped& s = shipped().at(n);
        mixed += s.groups.size() >= 2;
        timed += s.info->time > 0 && s.info->moves == 0;
        shapes.insert(shape(*s.info));
    }
    EXPECT_GE(mixed, 100);
    EXPECT_GE(timed, 16);
    EXPECT_GE(shapes.size(), 12u) << "board shapes";
    EXPECT_EQ(shipped().at(kLast).groups.size(), 3u) << "the finale has an element of each group";
}

// No level repeats the board of another: each of the 300 has its own layers.
TEST(LateLevels, NoTwoLevelsShareTheirLayers) {
    std::map<std::string, int> seen;
    for (auto& [n, s] : shipped()) {
        auto [it, fresh] = seen.emplace(layers(*s.info), n);
        EXPECT_TRUE(fresh) << "levels " << it->second << " and " << n;
    }
    EXPECT_EQ(shipped().size(), static_cast<size_t>(kLast));
}

// A designated walnut colour on a level without walnuts would turn into walnuts nobody collects.
TEST(LateLevels, WalnutColourOnlyOnWalnutLevels) {
    for (auto& [n, s] : shipped()) {
        const ChengyuInfo& i = *s.info;
        bool walnuts = i.hetaoNum > 0 || i.presetHetaoNum > 0;
        for (int r = 0; r < kN; ++r) {
            for (int c = 0; c < kN; ++c) {
                EXPECT_TRUE(walnuts || i.colorGrid[r][c] != kColorApple)
                    << "level " << n << " row " << r << " column " << c;
            }
        }
    }
}
