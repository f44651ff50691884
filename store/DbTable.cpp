// The tables of "game.db" with their creation statements.
#include "store/DbTable.h"

namespace {
// Ties each DbTable value to its SQL name and creation statement through one constant array, and
// fixes the two sequences in which the database worker walks the tables. The enum value itself is
// the array index, so the enum and the array must list the tables in the same order. The worker's
// start phase creates along creationOrder(), and its clear empties along clearOrder().
struct TableRow {
    const char* name;
    const char* create;
};

// Indexed by DbTable. The statements are those every stored database was made with.
constexpr TableRow kTables[] = {
    {"t1",
     "create table t1 (id integer primary key autoincrement,f1 varchar(20),f2 varchar(300),"
     "f3 varchar(20),flag integer);"},
    {"t4",
     "create table t4 (id integer primary key autoincrement,f1 varchar(100),f2 varchar(100),"
     "f3 varchar(100),f4 varchar(100),flag integer);"},
    {"t5",
     "create table t5 (id integer primary key autoincrement,f1 varchar(50),f2 integer,"
     "f3 varchar(100),f4 varchar(100),f5 integer);"},
    {"t6", "create table t6 (id integer primary key autoincrement,f1 varchar(50),f2 varchar(50));"},
    {"t7", "create table t7 (id integer primary key autoincrement,f1 varchar(50), flag integer);"},
    {"t11",
     "create table t11 (id integer primary key autoincrement,f1 varchar(50), f2 varchar(50), "
     "f3 varchar(500),f4 varchar(500),f5 varchar(50),f6 varchar(50), f7 varchar(50), "
     "f8 varchar(50), f9 varchar(50), f10 varchar(50), f11 varchar(50), flag integer);"},
    {"t12",
     "create table t12 (id integer primary key autoincrement,f1 varchar(50), f2 varchar(50), "
     "f3 varchar(50), f4 varchar(50), f5 varchar(50), f6 varchar(500), f7 varchar(500), "
     "f8 varchar(100), f9 varchar(100), f10 varchar(20), f11 varchar(20), flag integer);"},
    {"t13",
     "create table t13 (id integer primary key autoincrement,f1 varchar(1000),f2 varchar(1000),"
     "f3 varchar(1000),flag integer);"},
    {"t14",
     "create table t14 (id integer primary key autoincrement,f1 varchar(1000),f2 varchar(1000),"
     "flag integer);"},
};

// The enumerators carry no explicit numbers, so they count from 0: t1 is 0, t4 is 1 and t14 is 8.
// The index is not checked, so a new enumerator needs its row at the same position.
const TableRow& rowOf(DbTable table) {
    return kTables[static_cast<int>(table)];
}
}  // namespace

const char* tableName(DbTable table) {
    return rowOf(table).name;
}

const char* createStatement(DbTable table) {
    return rowOf(table).create;
}

// Holds all nine tables; one left out would not be created by the start phase.
const std::array<DbTable, 9>& creationOrder() {
    static constexpr std::array<DbTable, 9> order = {DbTable::t1, DbTable::t14, DbTable::t13,
                                                     DbTable::t5, DbTable::t4,  DbTable::t6,
                                                     DbTable::t7, DbTable::t11, DbTable::t12};
    return order;
}

// A new table belongs here too if a clear is to empty it; the size is part of the return type, so
// the header changes with it.
const std::array<DbTable, 8>& clearOrder() {
    static constexpr std::array<DbTable, 8> order = {DbTable::t1,  DbTable::t14, DbTable::t13,
                                                     DbTable::t4,  DbTable::t5,  DbTable::t6,
                                                     DbTable::t11, DbTable::t12};
    return order;
}
