// The game's native library exports what a JVM that loads it looks up, and the game binary runs
// with a JVM of its own on our Java class.
#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/support/ToolRun.h"

TEST(NativeLibraryTest, ExportsTheSevenNativesAndJniOnLoad) {
    ToolRun nm = runCommand("nm -D --defined-only '" + std::string(ORCHARD_BUILD_DIR) +
                            "/liborchardpop.so'");
    ASSERT_EQ(nm.status, 0);
    for (const char* name : {"paySuccess", "addCoin", "shareResult", "loginResult",
                             "addCoinFromWall", "inputResult", "showUpdate"}) {
        EXPECT_NE(
            nm.out.find(std::string(" T Java_com_kestrelsoft_orchardpop_TestJni_") + name + "\n"),
            std::string::npos)
            << name;
    }
    EXPECT_NE(nm.out.find(" T JNI_OnLoad\n"), std::string::npos);
    // The library leaves starting a JVM to the binary.
    ToolRun needed =
        runCommand("readelf -d '" + std::string(ORCHARD_BUILD_DIR) + "/liborchardpop.so'");
    EXPECT_EQ(needed.out.find("libjvm"), std::string::npos);
}

class GameWithJvmTest : public EngineFixture {};

TEST_F(GameWithJvmTest, TheGameStartsItsJvmAndBindsTheNatives) {
    std::string common = "--headless --frames 90 --data-dir '" + dataDir() + "' --java-classpath ";
    ToolRun ok = runTool("orchardpop", common + "'" ORCHARD_JNI_CLASSES "' 2>&1");
    EXPECT_EQ(ok.status, 0) << ok.out;
    EXPECT_NE(ok.out.find("enter StartScene"), std::string::npos) << ok.out;
    // No Java class there: the game says so and stops.
    ToolRun missing = runTool("orchardpop", common + "'" + dataDir() + "' 2>&1");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("is not on the class path"), std::string::npos) << missing.out;
}
