// Every text the game's sources ask a dictionary for is in the dictionary they ask.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/base/PropertyList.h"
#include "tests/assets/AssetNames.h"
#include "tests/assets/SourceLiterals.h"

namespace {

namespace fs = std::filesystem;
using Values = std::vector<std::vector<std::string>>;

const char* const kGameFolders[] = {"app",   "board", "level",    "screens",
                                    "store", "net",   "platform", "social"};
const char* const kDictionaries[] = {"GameString.xml", "localizable.xml"};

// The calls that look a text up, the dictionary they look in, and the one file a local helper
// belongs to (none: every file).
const struct {
    const char* callee;
    const char* dictionary;
    const char* file;
} kLookups[] = {
    {"g_string.find", "GameString.xml", ""},
    {"getGameStringFromKey", "GameString.xml", ""},
    {"g_localizable_string.find", "localizable.xml", ""},
    {"localized", "localizable.xml", "social/AddFriendLayer.cpp"},
    {"localized", "localizable.xml", "social/MsgList.cpp"},
    {"encoded", "localizable.xml", "social/RankLayerFill.cpp"},
};

// Keys put together at run time, by file and argument as written, with the keys they make. No
// pattern: a helper handing its callers' keys on (the callers are checked).
const std::map<std::pair<std::string, std::string>, std::pair<std::string, Values>> kBuilt = {
    {{"app/AppDelegate.cpp", "key"}, {"%s", {{"nickyouke", "nickcomputer"}}}},
    // The first thirty levels have a success text of their own; later ones may show a share text.
    {{"screens/level/GameWinLayer.cpp", "\"succ_\" + std::to_string(level_)"},
     {"succ_%d", {numbers(1, 30)}}},
    {{"screens/level/GameWinLayer.cpp",
      "\"succ_power_\" + std::to_string(GameRandom::next(kShareTexts) + 1)"},
     {"succ_power_%d", {numbers(1, 7)}}},
    {{"screens/meta/BuyCoinLayer.cpp", "item->nameKey"},
     {"%s",
      {{"hammer", "magic", "five_step", "super_magic", "fifteen_second", "fresh", "swap",
        "power5bottle", "power30bottle"}}}},
    {{"social/MsgList.cpp", "text"}, {"%s", {{"ask_add_friend", "ask_power", "send_power"}}}},
    {{"app/base/Common.cpp", "key"}, {}},
    {{"social/MsgList.cpp", "key"}, {}},
    {{"social/AddFriendLayer.cpp", "key"}, {}},
    {{"social/RankLayerFill.cpp", "key"}, {}},
};

std::string sourceRoot() {
    return fs::path(ORCHARD_SOURCE_ASSETS).parent_path().string() + "/";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

class DictionaryKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kDictionaries)
            texts_[name] = eng::PropertyList::loadTextDictionary(ORCHARD_SOURCE_ASSETS "/" +
                                                                 std::string(name));
    }

    // Checks the lookups of one source file; what fails is added to `faults_`.
    void checkSource(const std::string& file) {
        const std::string code = readFile(sourceRoot() + file);
        for (const auto& lookup : kLookups) {
            if (*lookup.file && file != lookup.file) continue;
            for (const SourceCall& call : sourceCalls(code, lookup.callee))
                checkCall(file, call, lookup.dictionary);
        }
    }

    void checkCall(const std::string& file, const SourceCall& call, const std::string& dictionary) {
        const std::string where = file + ":" + std::to_string(call.line);
        if (call.literal) {
            check(dictionary, call.argument, where);
            return;
        }
        auto built = kBuilt.find({file, call.argument});
        if (built == kBuilt.end()) {
            faults_.push_back(where + ": the key " + call.argument + " has no keys listed");
            return;
        }
        used_.insert(built->first);
        const auto& [pattern, values] = built->second;
        if (pattern.empty()) return;
        for (const std::string& key : expand(pattern, values)) check(dictionary, key, where);
    }

    void check(const std::string& dictionary, const std::string& key, const std::string& where) {
        ++checked_;
        if (!texts_[dictionary].count(key))
            faults_.push_back(where + ": " + key + " is not in " + dictionary);
    }

    std::map<std::string, std::map<std::string, std::string>> texts_;
    std::set<std::pair<std::string, std::string>> used_;
    std::vector<std::string> faults_;
    int checked_ = 0;
};

TEST_F(DictionaryKeyTest, EveryKeyTheSourcesAskForIsThere) {
    for (const char* folder : kGameFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(sourceRoot() + folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".cpp" || ext == ".h")
                checkSource(fs::relative(entry.path(), sourceRoot()).generic_string());
        }
    }
    EXPECT_GT(checked_, 50);
    // A listed key the sources no longer build is a table gone stale.
    for (const auto& [site, keys] : kBuilt)
        EXPECT_TRUE(used_.count(site)) << site.first << ": " << site.second;
    EXPECT_TRUE(faults_.empty()) << joinLines(faults_);
}

// A key written twice hides its first text: the one an editor is likely to change.
TEST(Dictionaries, HoldEachKeyOnce) {
    const std::regex key("<key>([^<]*)</key>");
    for (const char* name : kDictionaries) {
        const std::string xml = readFile(ORCHARD_SOURCE_ASSETS "/" + std::string(name));
        std::map<std::string, int> seen;
        for (std::sregex_iterator it(xml.begin(), xml.end(), key), end; it != end; ++it)
            EXPECT_EQ(++seen[(*it)[1]], 1) << name << ": " << (*it)[1];
        EXPECT_FALSE(seen.empty()) << name;
    }
}

// The call scanner: literal and built arguments, comments, literals and definitions skipped.
TEST(SourceCalls, FindCallsWithTheirFirstArgument) {
    const std::string code =
        "std::string look(const char* key) {\n"
        "  return look(\"a\") + look( \"b\" \"c\" ) + f(\"look(x)\"); // look(\"d\")\n"
        "}\n"
        "void g() { m.look(k, 2); outlook(\"e\"); look(\"p_\" +\n std::to_string(n)); }\n";
    const std::vector<SourceCall> calls = sourceCalls(code, "look");
    const struct {
        int line;
        const char* argument;
        bool literal;
    } expected[] = {{2, "a", true},
                    {2, "\"b\" \"c\"", false},
                    {4, "k", false},
                    {4, "\"p_\" + std::to_string(n)", false}};
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].line, expected[i].line) << i;
        EXPECT_EQ(calls[i].argument, expected[i].argument) << i;
        EXPECT_EQ(calls[i].literal, expected[i].literal) << i;
    }
}

}  // namespace
