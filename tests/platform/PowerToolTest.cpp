// orchard-power on a fresh data folder: one JSON line per tick and spend, the server time taking
// over the game clock, and bad options refused.
#include "tests/support/EngineFixture.h"
#include "tests/support/ToolRun.h"

namespace {
// 2024-03-01 12:00 at UTC+8.
constexpr const char* kNoon = "1709265600";

class PowerToolTest : public EngineFixture {
protected:
    // The arguments go in unquoted so that the shell splits them, and the error stream is dropped
    // so that `out` holds standard output alone.
    ToolRun power(const std::string& args) {
        return runTool("orchard-power",
                       "--data-dir '" + dataDir() + "' --device dev-1 " + args + " 2>/dev/null");
    }
};
}  // namespace

TEST_F(PowerToolTest, PrintsEveryTickAndSpend) {
    // The spend at tick 0 takes 100 to 95 and anchors at noon; ticks 1 and 2 are the idle ones. At
    // tick 3, 1200 s have passed: three points, the anchor 1080 s further on and 120 s kept. The
    // next point is then 240 s away, and the two missing points need 240 + 360 = 600 s.
    ToolRun run = power(std::string("--now ") + kNoon + " --step 400 --spend -5@0 --ticks 3");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "{\"tick\":0,\"clock\":1709265600,\"power\":95,\"anchor\":1709265600,\"current\":95,"
              "\"once\":null,\"full\":null,\"spend\":-5}\n"
              "{\"tick\":1,\"clock\":1709266000,\"power\":95,\"anchor\":1709265600,\"current\":95,"
              "\"once\":null,\"full\":null}\n"
              "{\"tick\":2,\"clock\":1709266400,\"power\":95,\"anchor\":1709265600,\"current\":95,"
              "\"once\":null,\"full\":null}\n"
              "{\"tick\":3,\"clock\":1709266800,\"power\":98,\"anchor\":1709266680,\"current\":98,"
              "\"once\":240,\"full\":600}\n");
}

TEST_F(PowerToolTest, TheServerTimeTakesOverTheGameClock) {
    // Without --step a tick lasts one second. The server time given at tick 1 comes after that
    // tick's line, so it first shows at tick 2, one second on.
    ToolRun run = power(std::string("--now ") + kNoon + " --server-time 2000000000@1 --ticks 2");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("{\"tick\":1,\"clock\":1709265601,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("{\"tick\":2,\"clock\":2000000001,"), std::string::npos) << run.out;
}

TEST_F(PowerToolTest, RefusesBadOptions) {
    for (const char* args : {"", "--now x", "--now 5 --ticks", "--now 5 --spend 5",
                             "--now 5 --bad 1", "--now 5 --server-time 7@x"}) {
        ToolRun run = power(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
    }
    ToolRun help = runTool("orchard-power", "--help");
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 matches only at the very start of the text.
    EXPECT_EQ(help.out.rfind("usage: orchard-power", 0), 0u);
}
