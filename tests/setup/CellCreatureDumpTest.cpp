// orchard-sim's dump of the jam and the vine: a jar's strength and the fruits on their way, a
// root's hits, and a segment's root and index.
#include "tests/setup/LevelBoardFixture.h"
#include "tests/support/ToolRun.h"

namespace {
// Swapping [0][2] with [0][3] lines up three fruits of colour 1 over the jar; the vine's root
// at [3][0] grows to the right at the turn's end.
const TinyLevel kJamAndVine = {{"1 1 2 1 3", "3 4 5 3 4", "4 5 3 4 5", "5 3 4 5 3"},
                               {{"score", "100"},
                                {"fruit_type1", "0"},
                                {"moves", "5"},
                                {"three", "00000 0P000 00000 S0000"},
                                {"jam", "1"},
                                {"jam_hp", "4"}}};
}  // namespace

using CellCreatureDump = LevelBoardTest;

TEST_F(CellCreatureDump, ShowsTheJarAndTheVine) {
    std::string level = dataDir() + "jam.xml", script = dataDir() + "script.txt";
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(level, tinyLevelXml(kJamAndVine)));
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(script, "dump\nswap 0 2 0 3\nidle\ndump\n"));
    ToolRun run = runTool("orchard-sim", "--level " + level + " --seed 5 --data-dir " + dataDir() +
                                             " --script " + script + " 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.out;
    size_t second = run.out.find('\n') + 1;
    std::string before = run.out.substr(0, second), after = run.out.substr(second);
    EXPECT_NE(before.find("\"m\":25,\"t\":0,\"s\":{\"hp\":4,\"max\":4,\"pending\":0}"),
              std::string::npos)
        << before;
    EXPECT_NE(before.find("\"m\":28,\"t\":0,\"s\":{\"seg\":0,\"hits\":0}"), std::string::npos)
        << before;
    EXPECT_NE(after.find("\"m\":25,\"t\":0,\"s\":{\"hp\":1,\"max\":4,\"pending\":0}"),
              std::string::npos)
        << after;
    EXPECT_NE(after.find("\"m\":28,\"t\":0,\"s\":{\"root\":[3,0],\"seg\":1}"), std::string::npos)
        << after;
}
