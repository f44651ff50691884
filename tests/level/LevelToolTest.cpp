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
    EXPECT_EQ(runTool("check '" + sampleLevelRoot() + "level' 2>&1").status, 0);
    removeTree(dir);
}
