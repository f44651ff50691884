// The tables of "game.db": the only source of table names in statements.
#pragma once

#include <array>

enum class DbTable { t1, t4, t5, t6, t7, t11, t12, t13, t14 };

// "t1" ... "t14".
const char* tableName(DbTable table);
// The statement that creates the table.
const char* createStatement(DbTable table);
// The order in which the tables are created when absent.
const std::array<DbTable, 9>& creationOrder();
// The tables the clear empties, in its order (t7 keeps its rows, their flags go to 1).
const std::array<DbTable, 8>& clearOrder();
