// orchard-soak as a child process: a short run of each mode loses nothing and says so in its
// last line; a bad count is refused.
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/ToolRun.h"

namespace {
std::string lastLine(const std::string& out) {
    const size_t end = out.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const size_t start = out.rfind('\n', end);
    return out.substr(start == std::string::npos ? 0 : start + 1, end - (start + 1) + 1);
}
}  // namespace

using SoakToolTest = EngineFixture;

TEST_F(SoakToolTest, ShortKillRunsLoseNothing) {
    struct Case {
        const char* mode;
        const char* summary;  // the summary line up to its last member
    };
    for (const Case& c : {Case{"kill-store", R"({"mode":"kill-store","kills":3,"lost":0,)"},
                          Case{"kill-db", R"({"mode":"kill-db","kills":2,"lost":0,)"}}) {
        const std::string kills = std::string(c.mode) == "kill-store" ? "3" : "2";
        ToolRun r = runTool("orchard-soak", std::string(c.mode) + " --kills " + kills +
                                                " --data-dir " + dataDir() + c.mode);
        EXPECT_EQ(r.status, 0) << c.mode << ": " << r.out;
        EXPECT_EQ(lastLine(r.out).rfind(c.summary, 0), 0u) << r.out;
    }
}

// Against a server that spoils a third of its answers, a few records of each kind are each
// confirmed and held once.
TEST_F(SoakToolTest, AShortOutboxRunConfirmsEveryRecordOnce) {
    ToolRun r = runTool("orchard-soak",
                        "outbox --records 8 --fault-rate 0.3 --data-dir " + dataDir() + "outbox");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(lastLine(r.out).rfind(R"({"mode":"outbox","records":8,"confirmed":8,"held":8,)"
                                    R"("duplicates":0,"lost":0,)",
                                    0),
              0u)
        << r.out;
}

TEST_F(SoakToolTest, ACountOfNoneIsBadUsage) {
    EXPECT_EQ(runTool("orchard-soak", "kill-db --kills 0 2>/dev/null").status, 2);
    EXPECT_EQ(runTool("orchard-soak", "outbox --records 5 2>/dev/null").status, 2);
}
