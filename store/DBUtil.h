// A thin wrapper over SQLite for the database thread: one connection per thread, statements
// with bound values, the logged failures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "store/DbValue.h"

class DBUtil {
public:
    // The writable directory followed by "game.db", set at start-up and by the tools.
    static std::string dbPath;

    // Opens the file (dbPath when none is named); false, logged, when it cannot be opened or
    // is not a database.
    static bool initDB();
    static bool initDB(const std::string& path);
    static void closeDB();

    static bool beginTransaction();
    // Commits when `begun`; false when the commit failed (everything is rolled back then).
    static bool endTransaction(bool begun);
    // Drops what the open transaction did.
    static void rollbackTransaction();
    // False when no transaction is open (SQLite ends one by itself on some failures).
    static bool inTransaction();

    // Statements with `?` placeholders; `values` are bound to them in order.
    static bool insertData(const std::string& sql, const DbValues& values = {});
    static bool deleteData(const std::string& sql, const DbValues& values = {});
    static bool updateData(const std::string& sql, const DbValues& values = {});

    // Each row as column name (or alias) -> text; a failure yields the rows read before it.
    static std::vector<std::map<std::string, std::string>> searchData(const std::string& sql,
                                                                      const DbValues& values = {});
    // The same with the values as stored, columns in query order.
    static std::vector<DbRow> searchRows(const std::string& sql, const DbValues& values = {});

    static bool tableIsExist(const std::string& name);
    // Runs the statement only when the table is absent / present.
    static bool createTable(const std::string& sql, const std::string& name);
    static bool deleteTable(const std::string& sql, const std::string& name);
    // The first column of the first row of a count query, 0 when there is none.
    static int getDataCount(const std::string& sql, const DbValues& values = {});
};
