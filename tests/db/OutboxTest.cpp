// The outbox: records sent one per interval in their priority, confirmations applied.
#include <gtest/gtest.h>

#include "tests/db/DbFixture.h"

using OutboxTest = DbTest;

TEST_F(OutboxTest, AnImprovedLevelIsSentWithinOneIntervalAndConfirmed) {
    dao_->updateBestBattle(12, 5000, 3, 1, 60);
    cycles(1);
    uploader_.take();
    EXPECT_EQ(rows("select f1, f4, flag from t4"), std::vector<std::string>{"12|0|0"});
    cycles(15);
    auto sent = uploader_.take();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], "bestbattle 1 12 5000 3");
    respond(R"({"success":true,"method":"bestbattle","dataId":"1"})");
    cycles(1);
    EXPECT_EQ(rows("select flag from t4"), std::vector<std::string>{"1"});
    EXPECT_FALSE(dao_->accountMismatch);
}
