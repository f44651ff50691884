// The start phase: the nine tables, the t7 rows of every older database, memory loaded.
#include <gtest/gtest.h>

#include "store/DBUtil.h"
#include "tests/db/DbFixture.h"

using StartPhaseTest = DbTest;

TEST_F(StartPhaseTest, FirstStartCreatesTheNineTablesInOrderAndTheRequestRows) {
    // Rows of sqlite_master keep the order of creation, so sorting by rowid checks the order of
    // the tables too.
    EXPECT_EQ(rows("select name from sqlite_master where type='table' and name like 't%' "
                   "order by rowid"),
              (std::vector<std::string>{"t1", "t14", "t13", "t5", "t4", "t6", "t7", "t11", "t12"}));
    EXPECT_EQ(rows("select f1, flag from t7 order by id"),
              (std::vector<std::string>{"tool|1", "getfriend|1", "getmsg|1", "getfriend_mail|1"}));
    // A second start on the same file must not add the four rows again.
    restart();
    EXPECT_EQ(count("t7"), 4);
}

TEST_F(StartPhaseTest, OlderDatabasesGetTheirMissingRequestRows) {
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // Old rows are written with flag 0 and added ones carry 1, which tells them apart. A single
    // row is renamed to "tool" and gains three, three rows gain the mail row, and two rows stay as
    // they are.
    const std::vector<Case> cases = {
        {{"oldname"}, {"tool|0", "getfriend|1", "getmsg|1", "getfriend_mail|1"}},
        {{"tool", "getfriend", "getmsg"},
         {"tool|0", "getfriend|0", "getmsg|0", "getfriend_mail|1"}},
        {{"tool", "getfriend"}, {"tool|0", "getfriend|0"}},
    };
    for (const Case& c : cases) {
        // The old state is written between two starts, and the database is closed again so that
        // restart() reads it from the file.
        ASSERT_TRUE(DBUtil::initDB(dbFile()));
        DBUtil::deleteData("delete from t7");
        for (const std::string& name : c.before) {
            DBUtil::insertData("insert into t7 (f1,flag) values (?,0)", {name});
        }
        DBUtil::closeDB();
        restart();
        EXPECT_EQ(rows("select f1, flag from t7 order by id"), c.after) << c.before.size();
    }
}
