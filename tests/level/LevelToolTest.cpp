// orchard-level run as a child process: the JSON of a record and the checks of a folder.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "engine/base/FileUtils.h"
#include "tests/level/LevelFiles.h"
#include "tests/support/ToolRun.h"

namespace {
ToolRun runTool(const std::string& args) {
    return ::runTool("orchard-level", args);
}
}  // namespace

TEST(LevelTool, DumpsEveryFieldWithGridsOfNineByNine) {
    ToolRun run = runTool("dump '" + sampleLevelRoot() + "level/GameString002.xml'");
    ASSERT_EQ(run.status, 0) << run.out;
    rapidjson::Document doc;
    ASSERT_FALSE(doc.Parse(run.out.c_str()).HasParseError()) << run.out;
    EXPECT_EQ(doc["level"].GetInt(), 1);
    EXPECT_EQ(doc["cols"].GetInt(), 5);
    EXPECT_EQ(doc["presetHetaoNum"].GetInt(), 1);
    EXPECT_EQ(doc["effectGrid"][2][2].GetInt(), 100);
    EXPECT_EQ(doc["shoujiType"].Size(), 4u);
    EXPECT_EQ(doc["shoujiNum"][1].GetInt(), 2);
    EXPECT_FALSE(doc["spareFlag"].GetBool());
    for (const char* grid : {"mapGrid", "pieceGrid", "colorGrid", "effectGrid", "markGrid",
                             "weilanGrid", "transGrid", "rescueGrid"}) {
        ASSERT_TRUE(doc[grid].IsArray()) << grid;
        ASSERT_EQ(doc[grid].Size(), 9u) << grid;
        for (auto& row : doc[grid].GetArray()) EXPECT_EQ(row.Size(), 9u) << grid;
    }
    EXPECT_EQ(doc.MemberCount(), 51u);  // every field of the record
}

TEST(LevelTool, RejectedFilesFailWithTheReason) {
    std::string dir = makeTempDir();
    eng::FileUtils::writeFileAtomically(dir + "GameString001.xml", levelXml({{"one", "1"}}));
    eng::FileUtils::writeFileAtomically(dir + "GameString002.xml", levelXml({{"one", "1x#"}}));
    ToolRun dump = runTool("dump '" + dir + "GameString002.xml' 2>&1");
    EXPECT_EQ(dump.status, 1);
    EXPECT_NE(dump.out.find("\"one\": row 1 has '#'"), std::string::npos) << dump.out;
    ToolRun check = runTool("check '" + dir + "' 2>&1");
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("2 level files checked, 1 rejected"), std::string::npos) << check.out;
    // The samples that show the loader dropping goals are the only ones the check refuses.
    ToolRun samples = runTool("check '" + sampleLevelRoot() + "level' 2>&1");
    EXPECT_EQ(samples.status, 1);
    EXPECT_NE(samples.out.find("4 level files checked, 2 rejected"), std::string::npos)
        << samples.out;
    removeTree(dir);
}

// Cover codes 32 to 35 load (the record keeps them) but name no cover: the check reports each
// such cell of the board in the board's own coordinates and rejects the file.
TEST(LevelTool, CheckRejectsCoverCodesTheBoardCannotBuild) {
    std::string dir = makeTempDir();
    eng::FileUtils::writeFileAtomically(
        dir + "GameString001.xml",
        levelXml({{"one", "0000 0111 0111"}, {"three", "0000 000W 0Z0Y"}}));
    ToolRun dump = runTool("dump '" + dir + "GameString001.xml'");
    ASSERT_EQ(dump.status, 0) << dump.out;
    rapidjson::Document doc;
    ASSERT_FALSE(doc.Parse(dump.out.c_str()).HasParseError()) << dump.out;
    EXPECT_EQ(doc["markGrid"][0][2].GetInt(), 32);
    ToolRun check = runTool("check '" + dir + "' 2>&1");
    EXPECT_EQ(check.status, 1);
    for (const char* line : {"GameString001.xml: \"three\" row 0 column 2: unknown code 32",
                             "GameString001.xml: \"three\" row 1 column 0: unknown code 35",
                             "GameString001.xml: \"three\" row 1 column 2: unknown code 34",
                             "1 level files checked, 1 rejected"}) {
        EXPECT_NE(check.out.find(line), std::string::npos) << line << "\n" << check.out;
    }
    removeTree(dir);
}

// The record keeps four goals; a file asking for more would hide one from the player, so the
// check rejects it, counting fruit goals too. The loader's own line stays off standard output.
TEST(LevelTool, CheckRejectsMoreThanFourGoals) {
    const LevelEntries four = {{"one", "121"}, {"hetao", "2"}, {"duye", "1"}, {"fruit_type3", "9"}};
    LevelEntries fiveBoard = four;
    fiveBoard.erase(fiveBoard.end() - 1);
    fiveBoard.insert(fiveBoard.end(), {{"box", "3"}, {"pig_num", "1"}});
    LevelEntries fiveFruit = four;
    fiveFruit.push_back({"fruit_type1", "4"});
    struct Case {
        const LevelEntries* entries;
        bool rejected;
    };
    for (const Case& c : {Case{&four, false}, Case{&fiveBoard, true}, Case{&fiveFruit, true}}) {
        std::string dir = makeTempDir();
        eng::FileUtils::writeFileAtomically(dir + "GameString001.xml", levelXml(*c.entries));
        ToolRun check = runTool("check '" + dir + "' 2>&1");
        EXPECT_EQ(check.status, c.rejected ? 1 : 0) << check.out;
        EXPECT_EQ(check.out.find("GameString001.xml: more than four goals") != std::string::npos,
                  c.rejected)
            << check.out;
        ToolRun dump = runTool("dump '" + dir + "GameString001.xml' 2>/dev/null");
        EXPECT_EQ(dump.status, 0);
        EXPECT_EQ(outputLines(dump.out).size(), 1u) << dump.out;
        removeTree(dir);
    }
}

// Each element is a condition on the file; the groups follow from the elements, and the goals
// are the record's, in its order.
TEST(LevelTool, ElementsNamesWhatEachLevelUses) {
    std::string dir = makeTempDir();
    eng::FileUtils::writeFileAtomically(
        dir + "GameString007.xml",
        levelXml({{"one", "1231"}, {"two", "1176"}, {"three", "0B0N"}, {"time", "60"}}));
    eng::FileUtils::writeFileAtomically(dir + "GameString008.xml",
                                        levelXml({{"one", "111 111"},
                                                  {"zhiding", "006"},
                                                  {"eff_set", "400"},
                                                  {"rescue", "BB0"},
                                                  {"weilan", "005"},
                                                  {"trans", "000 010"},
                                                  {"line_xiaochu", "3"}}));
    const char* expected[] = {
        R"({"level":7,"elements":["block","double-block","cloud","pig","walnut","discolour",)"
        R"("timed"],"groups":["obstacles","creatures","pieces"],"goals":[[7,2]]})",
        R"({"level":8,"elements":["fence","walnut","conveyor","cat","preset-special",)"
        R"("line-goal"],"groups":["obstacles","pieces"],"goals":[[14,3],[20,1]]})",
    };
    ToolRun all = runTool("elements '" + dir + "'");
    EXPECT_EQ(all.status, 0);
    std::vector<std::string> lines = outputLines(all.out);
    ASSERT_EQ(lines.size(), 2u) << all.out;
    EXPECT_EQ(lines[0], expected[0]);
    EXPECT_EQ(lines[1], expected[1]);
    ToolRun one = runTool("elements '" + dir + "GameString008.xml'");
    EXPECT_EQ(outputLines(one.out), std::vector<std::string>{expected[1]});
    eng::FileUtils::writeFileAtomically(dir + "GameString009.xml", levelXml({{"one", "1#"}}));
    EXPECT_EQ(runTool("elements '" + dir + "' 2>/dev/null").status, 1);
    removeTree(dir);
}
