// Every asset the game's sources and content files name is there: a file of an asset root (the
// committed one or the build's generated one) or a frame of the frame lists the game loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/textures/SpriteFrame.h"
#include "tests/assets/AssetNames.h"
#include "tests/assets/SourceLiterals.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Values = std::vector<std::vector<std::string>>;

// Scans the game's sources for string literals that look like asset names and checks that they
// resolve to a file or a loaded sprite frame. checkSource sorts each literal into a pattern, a
// piece of a joined name, a bare name or a full path; names that only exist at run time come from
// the hand-kept tables below, which must grow with the sources. Lookups are counted in checked_
// and failures gathered in faults_, so a single run reports them together. Further tests cover
// names inside content files, the sheets of armatures, and the scanner and pattern helpers
// themselves.
const char* const kGameFolders[] = {"app",   "board", "level",    "screens",
                                    "store", "net",   "platform", "social"};
// Used with regex_match, so the extension must end the literal. The stem may be empty: a lone
// ".png" matches too and is sorted out in checkSource.
const std::regex kAssetName(R"(.*\.(png|jpg|plist|json|ExportJson|mp3|ogg|wav|xml|fnt|ttf)$)");

// Must stay above kPatterns, which copies these strings while it is initialised; objects in one
// file are initialised in order of definition.
const std::vector<std::string> kColours = numbers(1, 6);

// The printf patterns of the sources, with the values the game puts in.
const std::map<std::string, Values> kPatterns = {
    {"img/zelka/fruit%d_%d.png", {kColours, {"1", "2", "3", "7"}}},
    {"img/zelka/fruit%d_h.png", {kColours}},
    {"img/zelka/fruit%d_s.png", {kColours}},
    {"img/zelka/fruit%d_select.png", {kColours}},
    {"img/zelka/mogu%d.png", {kColours}},
    {"img/mark/s%d.png", {numbers(1, 9)}},
    {"img/cloud/imgClouds%.2d.png", {numbers(1, 11)}},
    {"img/rank/%d.png", {numbers(1, 5)}},
    {"music/main_eliminate%d.mp3", {numbers(1, 9)}},
    {"level/GameString%03d.xml", {numbers(1, 300)}},
};

// Files whose asset names are put together at run time, with what they put together.
const std::map<std::string, std::vector<std::pair<std::string, Values>>> kJoined = {
    {"level/pieces/CreatureArmature.cpp",
     {{"img/armature/%s.ExportJson",
       {{"baijing", "bears", "cai_xiong_cheng", "cai_xiong_huang", "cai_xiong_lan", "cai_xiong_lu",
         "cai_xiong_zi", "chozi", "daxiang", "huifu", "maomi", "maoqiu2", "mushroom", "pgshu",
         "she", "tengman", "xuediao", "yezhu"}}}}},
    {"screens/meta/LevelLayer1.cpp",
     {{"img/armature/%s.ExportJson", {{"jingyu", "chuan", "eryu", "hema", "shu"}}}}},
    {"screens/level/GameWinLayer.cpp", {{"img/eff/caitiao/caitiao%d.plist", {numbers(1, 3)}}}},
    {"screens/level/EnterLevelLayer.cpp", {{"img/item_unlock_text%d.png", {numbers(1, 3)}}}},
    {"screens/meta/HeadPicture.cpp", {{"img/rank/%d.png", {numbers(1, 5)}}}},
    {"screens/meta/StartLayer.cpp", {{"publish/login_ui/bg3/%d.png", {numbers(1, 4)}}}},
    {"social/FriendList.cpp",
     {{"publish/rank/no%d.png", {numbers(1, 3)}},
      {"publish/UI1204/Friends_ui/%s%s.png",
       {{"Friend information", "Friend-details", "Friend-delete"}, {"", "_me"}}}}},
    // The head pictures and screenshots the game writes, and the ui print's layout filter.
    {"platform/HeadFile.cpp", {}},
    {"app/UiDump.cpp", {}},
};

// The folder a file's names without one are looked up in (besides the roots themselves).
const std::map<std::string, std::string> kFolders = {
    {"board/GameLayerSetupTiles.cpp", "img/map_bg/"},
    {"screens/meta/GetNewGiftLayer.cpp", "publish/ui2015xin/"},
    {"screens/meta/GetRewardLayer.cpp", "publish/ui2015xin/"},
    {"screens/meta/RedeemCodeLayer.cpp", "publish/ui2015xin/"},
    {"screens/meta/ShareCoinLayer.cpp", "publish/ui2015xin/"},
    {"screens/meta/StarLayer.cpp", "publish/ui2015xin/"},
    {"screens/meta/HeadPicture.cpp", "img/rank/"},
    {"social/AddFriendLayer.cpp", "publish/UI1204/Friends_ui/"},
    {"social/FriendList.cpp", "publish/UI1204/Friends_ui/"},
    {"social/MsgList.cpp", "publish/UI1204/Friends_ui/"},
};

// Written by the game in its data folder (a screenshot, the ranking cache, the player's own
// head picture), not assets.
const std::set<std::string> kWritten = {"screenshoot.jpg", "/temp/rank_%03d.json", "headimage.png"};

// The tables' file names are relative to this folder, the parent of the committed asset root. The
// trailing slash lets callers append a path directly.
std::string sourceRoot() {
    return fs::path(ORCHARD_SOURCE_ASSETS).parent_path().string() + "/";
}

// A file that cannot be opened comes back as an empty string, not as an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AssetLiteralTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Frames are looked up in the cache, so the lists in this index have to be loaded before a
        // name is checked.
        eng::SpriteFrameCache::getInstance()->addAtlases("img/atlases.json");
    }

    // Checks one source file's asset literals; what fails is added to `faults`.
    void checkSource(const std::string& file) {
        for (const SourceLiteral& lit : sourceLiterals(readFile(sourceRoot() + file))) {
            // Pieces without an extension, such as "e/", drop out here, as do the files the game
            // writes itself.
            if (!std::regex_match(lit.text, kAssetName) || kWritten.count(lit.text)) continue;
            const std::string where = file + ":" + std::to_string(lit.line);
            // Patterns are tested first: "img/mark/s%d.png" also holds a slash and would otherwise
            // be looked up literally by the last branch.
            if (lit.text.find('%') != std::string::npos) {
                checkPattern(lit.text, where);
            } else if (lit.text[0] == '.' ||
                       (lit.joined && lit.text.find('/') != std::string::npos)) {
                // A tail such as ".png", or a joined piece with a slash, is not a whole name and
                // cannot be looked up. The file must have an entry in kJoined instead; an empty
                // entry is enough to accept its pieces.
                if (!kJoined.count(file)) faults_.push_back(where + ": a name put together here");
            } else if (lit.text.find('/') == std::string::npos) {
                // A piece without a slash lands here even when joined, as in kDir + "d.png"; the
                // folder it is joined to is then found through kFolders.
                checkBare(file, lit.text, where);
            } else {
                check(lit.text, where);
            }
        }
        // The listed names are checked once per file, after its literals and whether or not a
        // literal led to them.
        auto joined = kJoined.find(file);
        if (joined == kJoined.end()) return;
        for (const auto& [pattern, values] : joined->second) {
            for (const std::string& name : expand(pattern, values)) check(name, file);
        }
    }

    // Finds the values by the pattern's exact text, so "img/mark/s%d.png" becomes nine lookups, s1
    // to s9. A pattern missing from the table is itself a fault, which forces new ones to be
    // listed.
    void checkPattern(const std::string& pattern, const std::string& where) {
        auto it = kPatterns.find(pattern);
        if (it == kPatterns.end()) {
            faults_.push_back(where + ": the pattern " + pattern + " has no values listed");
            return;
        }
        for (const std::string& name : expand(pattern, it->second)) check(name, where);
    }

    // Tries the name as it stands, then behind the folder listed for the file: "a.png" in
    // social/MsgList.cpp is also sought as "publish/UI1204/Friends_ui/a.png". Both tries count as
    // one lookup.
    void checkBare(const std::string& file, const std::string& name, const std::string& where) {
        auto folder = kFolders.find(file);
        ++checked_;
        if (resolves(name) || (folder != kFolders.end() && resolves(folder->second + name))) return;
        faults_.push_back(where + ": " + name + " is missing");
    }

    // Records a failure instead of asserting, so the scan carries on to the remaining names.
    void check(const std::string& name, const std::string& where) {
        ++checked_;
        if (!resolves(name)) faults_.push_back(where + ": " + name + " is missing");
    }

    std::vector<std::string> faults_;
    int checked_ = 0;
};

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST_F(AssetLiteralTest, EveryAssetTheSourcesNameResolves) {
    int files = 0;
    for (const char* folder : kGameFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(sourceRoot() + folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            // The relative path with forward slashes is the key form of kJoined and kFolders, for
            // example "social/MsgList.cpp"; any other form would miss their entries.
            checkSource(fs::relative(entry.path(), sourceRoot()).generic_string());
            ++files;
        }
    }
    // These floors stop the test from passing because the scan found next to nothing, in which
    // case faults_ would be empty as well.
    EXPECT_GT(files, 100);
    EXPECT_GT(checked_, 700);
    EXPECT_TRUE(faults_.empty()) << joinLines(faults_);
}

TEST_F(AssetLiteralTest, EveryAssetTheContentFilesNameResolves) {
    const std::vector<NamedAsset> named =
        namesInContent({ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS});
    EXPECT_GT(named.size(), 500u);
    for (const NamedAsset& n : named) check(n.name, n.where);
    EXPECT_TRUE(faults_.empty()) << joinLines(faults_);
}

// Each armature draws its movements from the sheet beside its description.
TEST_F(AssetLiteralTest, EveryArmatureDrawsFromItsSheet) {
    int armatures = 0;
    for (const char* root : {ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS}) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // The extension is compared first, so only matching files are read; those without an
            // "armature" key are passed over.
            if (entry.path().extension() != ".ExportJson" ||
                readFile(entry.path()).find("\"armature\"") == std::string::npos)
                continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            ASSERT_TRUE(eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(file));
            const std::string name = entry.path().stem().string();
            // For "img/armature/she.ExportJson" this gives "img/armature/she0.png". The
            // description must also register its armature under the file's stem, since the lookup
            // below uses that name.
            const std::string sheet = file.substr(0, file.rfind('/') + 1) + name + "0.png";
            auto data = eng::ArmatureDataManager::getInstance()->getArmatureData(name);
            ASSERT_TRUE(data) << file;
            for (const eng::MovementData& m : data->movements) {
                for (const std::string& frame : m.frames) {
                    eng::SpriteFrame* f =
                        eng::SpriteFrameCache::getInstance()->findSpriteFrame(frame);
                    // Frame names share one cache, so finding the frame is not enough: its texture
                    // must be this armature's sheet. The null test comes first so that an unknown
                    // frame fails the check without being dereferenced.
                    EXPECT_TRUE(f && f->getTexture()->getName() == sheet) << file << ": " << frame;
                }
            }
            ++armatures;
        }
    }
    EXPECT_GE(armatures, 20);
}

// The scanner itself: what counts as a literal and as a piece of a joined name.
TEST(SourceLiterals, SkipsCommentsAndCharactersAndMarksJoinedPieces) {
    const std::vector<SourceLiteral> lits = sourceLiterals(
        "// \"a.png\" in a comment\n"
        "char q = '\"'; /* \"b.png\"\n */ f(\"c.png\");\n"
        "g(kDir + \"d.png\", \"e/\" + n + \".png\", \"x\\\"y.png\");\n");
    // Asserted, not just expected, because the loop below uses this size to index the five
    // expected entries.
    ASSERT_EQ(lits.size(), 5u);
    const struct {
        int line;
        const char* text;
        bool joined;
    } expected[] = {{3, "c.png", false},
                    {4, "d.png", true},
                    {4, "e/", true},
                    {4, ".png", true},
                    {4, "x\\\"y.png", false}};
    for (size_t i = 0; i < lits.size(); ++i) {
        EXPECT_EQ(lits[i].line, expected[i].line) << i;
        EXPECT_EQ(lits[i].text, expected[i].text) << i;
        EXPECT_EQ(lits[i].joined, expected[i].joined) << i;
    }
}

// The first list varies slowest, and "%.2d" turns "1" into "01". Text without a placeholder comes
// back unchanged, while a placeholder without values gives no names at all.
TEST(AssetNames, PatternsExpandOverEveryCombination) {
    EXPECT_EQ(expand("img/c%.2d_%s.png", {{"1", "12"}, {"a", "b"}}),
              (std::vector<std::string>{"img/c01_a.png", "img/c01_b.png", "img/c12_a.png",
                                        "img/c12_b.png"}));
    EXPECT_EQ(expand("plain.png", {}), std::vector<std::string>{"plain.png"});
    EXPECT_TRUE(expand("img/%d.png", {}).empty());
}

}  // namespace
