// One piece of work the game thread queues for the database thread.
#pragma once

#include <string>

#include "store/DbTable.h"
#include "store/DbValue.h"

enum class WorkKind : char {
    Insert = 'B',
    Delete = 'C',
    Update = 'D',
    // The best rank of a level: values {level, rank}, stored in t6 by the database thread.
    BestRank = 'E',
    // Empties the tables (the local-data reset); queued like any other item so that it never
    // overtakes or wipes work queued after it.
    Clear = 'Z',
};

struct WorkItem {
    // The table the statement touches; a clear touches all of them and names t1.
    DbTable table = DbTable::t1;
    WorkKind kind = WorkKind::Insert;
    // A statement with `?` placeholders, built from fixed texts and tableName() only.
    std::string sql;
    DbValues values;

    // An insert, delete or update of `table`: the verb and the table name, then `tail`
    // (" (f1,flag) values (?,0)", " where id=?", " set flag=? where f1=?").
    static WorkItem make(DbTable table, WorkKind kind, const std::string& tail, DbValues values);
};
