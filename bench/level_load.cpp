// Time to load every level file of the game through a fresh level cache (target: 300 levels in
// under 20 ms). Levels missing from assets/level/ are generated from a full template first.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "level/LevelManager.h"

namespace {

// Times building a level manager and fetching every level once through it, so each timed pass
// starts with a new manager. Before the timing, a root folder is chosen: the source assets if they
// hold all the level files, otherwise a temporary copy that mixes the real files with template
// levels. The copy's path passes through one string that stays empty when the source assets are
// used, and the cleanup relies on that.
constexpr int kLevels = 300;

// A level with every layer written out in 9 rows, heavier than most real levels.
std::string templateLevel(int level) {
    // Each board is one string of nine groups split by spaces. The first literal's trailing space
    // keeps the eighth and ninth groups apart once the compiler joins the two literals.
    const char* grids[][2] = {
        {"one",
         "111111111 111111111 112321111 111111111 111111111 111111111 114555611 111111111 "
         "111111111"},
        {"two",
         "111111111 111111111 111111111 116111111 111111111 111111111 111111111 111111111 "
         "111111111"},
        {"zhiding",
         "120000000 000000000 000030000 000000000 000000000 000000000 000000000 000000000 "
         "000000000"},
        {"eff_set",
         "000000000 000000000 000010000 000000000 000004000 000000000 000000000 000000000 "
         "000000000"},
        {"three",
         "NN0000000 NN0000000 000000000 0000P0000 0000P0000 00000000v 123450000 66BB00000 "
         "000000000"},
        {"weilan",
         "000000000 000000000 000000000 011115000 000000000 000000000 000000000 000000000 "
         "000000000"},
        {"trans",
         "000000000 000000000 000000000 000000000 000000000 000000000 000000000 041111300 "
         "000000000"},
        {"rescue",
         "000000000 000000000 000000000 000000000 000000000 000000000 000000000 000000000 "
         "000000000"},
        {"hetaojiepan", "000011100"},
    };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // Nothing is escaped here, so keys and values must not contain XML markup characters.
    auto entry = [&xml](const std::string& key, const std::string& value) {
        xml += "\t<key>" + key + "</key>\n\t<string>" + value + "</string>\n";
    };
    entry("score", std::to_string(1000 + 100 * level));
    // The remainder keeps moves between 20 and 34: level 14 gets 34 and level 15 is back at 20.
    entry("moves", std::to_string(20 + level % 15));
    for (auto& g : grids) entry(g[0], g[1]);
    for (const char* key : {"pig_num", "pig_hp", "jam", "jam_hp", "snake_num", "snake_hp", "box",
                            "hetao", "fruit_type2"}) {
        entry(key, "1");
    }
    return xml + "</dict>\n</plist>\n";
}

// The asset root to load from: the game's own when it has every level, else a generated copy.
std::string levelRoot(std::string& generated) {
    std::string assets = ORCHARD_SOURCE_ASSETS "/";
    bool complete = true;
    // The search stops at the first missing file, as one gap is enough to require the copy.
    for (int level = 1; level <= kLevels && complete; ++level) {
        complete = std::filesystem::exists(assets + LevelManager::fileName(level));
    }
    if (complete) return assets;
    char tmpl[] = "/tmp/orchard-levels-XXXXXX";
    // mkdtemp replaces the X characters in place, which is why the template is a writable array
    // and not a pointer to a literal.
    generated = mkdtemp(tmpl) ? std::string(tmpl) + "/" : "";
    std::filesystem::create_directories(generated + "level");
    for (int level = 1; level <= kLevels; ++level) {
        std::string name = assets + LevelManager::fileName(level);
        std::ofstream out(generated + LevelManager::fileName(level), std::ios::binary);
        std::string copy;
        out << (eng::FileUtils::readFile(name, copy) ? copy : templateLevel(level));
    }
    return generated;
}

void BM_LoadAllLevels(benchmark::State& state) {
    std::string generated;
    eng::FileUtils::getInstance()->setSearchPaths({levelRoot(generated)});
    eng::setLogToStderr(false);
    int loaded = 0;
    for (auto _ : state) {
        LevelManager manager(301);
        // Reset on each pass, so the counter reports the levels of one pass and not a sum over all
        // iterations.
        loaded = 0;
        for (int level = 1; level <= kLevels; ++level) loaded += manager.GetLevel(level) != nullptr;
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["levels"] = loaded;
    state.counters["target"] = 20;  // ms
    eng::setLogToStderr(true);
    // An empty string means the source assets were loaded directly; the check keeps them out of
    // the removal.
    if (!generated.empty()) std::filesystem::remove_all(generated);
}
BENCHMARK(BM_LoadAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
