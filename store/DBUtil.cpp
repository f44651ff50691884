// SQLite wrapper: open, transactions, bound statements, queries into rows.
#include "store/DBUtil.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/base/Log.h"
#include "engine/base/StorageSync.h"

// Wraps one SQLite connection per thread. A thread must call `initDB` before anything else here,
// as an open connection in one thread is not seen by another. Statements go through `prepare`,
// which also binds the values, and are then stepped by `execute` for changes or by `query` for
// reads. Failures are logged and come back as false, no rows or a count of 0, not as exceptions.
std::string DBUtil::dbPath;

namespace {
// The database thread, the tools and tests each use their own connection.
thread_local sqlite3* db_ = nullptr;
// A writer in another process (a tool next to the game) is waited for this long.
constexpr int kBusyTimeoutMs = 1000;

// Finalizes on every way out of a function. A statement left open would make `sqlite3_close`
// refuse to close; finalizing null does nothing, so a failed prepare needs no special case.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

int bindAll(sqlite3_stmt* stmt, const DbValues& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so `values[0]` fills the first placeholder. More
        // values than placeholders end in an error; placeholders without a value stay null.
        const int at = static_cast<int>(i) + 1;
        const DbValue& v = values[i];
        int rc = SQLITE_OK;
        if (auto* n = std::get_if<int64_t>(&v)) {
            rc = sqlite3_bind_int64(stmt, at, *n);
        } else if (auto* d = std::get_if<double>(&v)) {
            rc = sqlite3_bind_double(stmt, at, *d);
        } else if (auto* s = std::get_if<std::string>(&v)) {
            // `SQLITE_TRANSIENT` makes SQLite copy the text, so `values` need not outlive the
            // binding. The explicit size keeps embedded zero bytes.
            rc = sqlite3_bind_text(stmt, at, s->data(), static_cast<int>(s->size()),
                                   SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(stmt, at);
        }
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// Prepares and binds; the error code, SQLITE_MISUSE without an open database.
int prepare(Statement& s, const std::string& sql, const DbValues& values) {
    if (!db_) return SQLITE_MISUSE;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &s.stmt, nullptr);
    return rc == SQLITE_OK ? bindAll(s.stmt, values) : rc;
}

const char* errorText(int rc) {
    // The connection's message describes its latest failed call, so it has to be read before
    // another SQLite call. Without a connection only the general text for the code is left.
    return db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
}

// Runs a statement that returns no rows; failures are logged with `what`.
bool execute(const std::string& sql, const DbValues& values, const char* what) {
    Statement s;
    int rc = prepare(s, sql, values);
    if (rc == SQLITE_OK) {
        // Rows a statement happens to return are discarded; it has to be stepped until done to
        // take full effect.
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        }
    }
    if (rc == SQLITE_DONE) return true;
    eng::log("%s failed,error code:%d,error msg:%s\n", what, rc, errorText(rc));
    return false;
}

DbValue columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            return static_cast<int64_t>(sqlite3_column_int64(stmt, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, i);
        case SQLITE_NULL:
            return nullptr;
        default: {
            // The text is fetched before its size, because fetching may convert the value and the
            // size must be that of the result. Blobs take this path too and come back as strings.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
        }
    }
}
}  // namespace

std::string dbText(const DbValue& value) {
    if (auto* n = std::get_if<int64_t>(&value)) return std::to_string(*n);
    // `std::to_string` writes six decimals, so 1.5 becomes "1.500000".
    if (auto* d = std::get_if<double>(&value)) return std::to_string(*d);
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    return "";
}

bool DBUtil::initDB() {
    return initDB(dbPath);
}

bool DBUtil::initDB(const std::string& path) {
    // Replaces this thread's earlier connection, which would otherwise be lost when `db_` is
    // overwritten.
    closeDB();
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Opening is lazy: a file that is not a database shows only when it is first read.
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        rc = sqlite3_exec(db_, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) return true;
    // Logged before `closeDB`, since the message belongs to the connection. SQLite can hand out a
    // handle even when opening fails, so that one is closed as well.
    eng::log("create or open db failed,error code:%d,error msg:%s\n", rc, errorText(rc));
    closeDB();
    return false;
}

void DBUtil::closeDB() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// The result is meant for `endTransaction`. SQLite refuses a begin inside an open transaction, so
// an inner pair gets false, its end does nothing, and the outer transaction goes on.
bool DBUtil::beginTransaction() {
    Statement s;
    int rc = prepare(s, "begin transaction", {});
    if (rc == SQLITE_OK) rc = sqlite3_step(s.stmt);
    if (rc == SQLITE_DONE) return true;
    eng::log("开始事务记录失败，错误码:%d ，错误原因:%s\n", rc, errorText(rc));
    return false;
}

bool DBUtil::endTransaction(bool begun) {
    if (!begun) return false;
    Statement s;
    int rc = prepare(s, "commit transaction", {});
    if (rc == SQLITE_OK) rc = sqlite3_step(s.stmt);
    if (rc == SQLITE_DONE) {
        // Storage is synced only after a commit that succeeded, so a rolled back change does not
        // trigger it.
        eng::syncStorage();
        return true;
    }
    eng::log("提交事务记录失败，错误码:%d ，错误原因:%s\n", rc, errorText(rc));
    // A failed commit, for instance on a busy database, can leave the transaction open, and the
    // next begin would then fail.
    rollbackTransaction();
    return false;
}

void DBUtil::rollbackTransaction() {
    // Some errors make SQLite roll back by itself; a second rollback would be an error.
    if (inTransaction()) sqlite3_exec(db_, "rollback transaction", nullptr, nullptr, nullptr);
}

bool DBUtil::inTransaction() {
    // Autocommit is off from a begin until its commit or rollback.
    return db_ && !sqlite3_get_autocommit(db_);
}

bool DBUtil::insertData(const std::string& sql, const DbValues& values) {
    return execute(sql, values, "insert data");
}

bool DBUtil::deleteData(const std::string& sql, const DbValues& values) {
    return execute(sql, values, "delete data");
}

bool DBUtil::updateData(const std::string& sql, const DbValues& values) {
    return execute(sql, values, "update data");
}

namespace {
// Steps through the rows of a query, handing each to `onRow`; logs as searchData does.
template <typename OnRow>
void query(const std::string& sql, const DbValues& values, OnRow onRow) {
    // The time covers preparing, binding and the `onRow` calls as well as the stepping.
    auto start = std::chrono::steady_clock::now();
    Statement s;
    int rc = prepare(s, sql, values);
    bool any = false;
    while (rc == SQLITE_OK && (rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        onRow(s.stmt, sqlite3_column_count(s.stmt));
        any = true;
        // Reset because the loop condition expects `SQLITE_OK` before it steps again. The loop
        // thus ends with `SQLITE_DONE` or an error code, which the check below tells apart.
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) {
        eng::log("search data failed,error code:%d,error msg:%s\n", rc, errorText(rc));
    } else if (any) {
        auto spent = std::chrono::steady_clock::now() - start;
        eng::log("search data spend time=%lld(ms)",
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::milliseconds>(spent).count()));
    }
}

std::string columnText(sqlite3_stmt* stmt, int i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    // A null column gives a null pointer, from which a string must not be built.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, i)))
                : std::string();
}
}  // namespace

// Keeps column order, value types and repeated column names. Rows read before a failure are still
// returned.
std::vector<DbRow> DBUtil::searchRows(const std::string& sql, const DbValues& values) {
    std::vector<DbRow> rows;
    query(sql, values, [&rows](sqlite3_stmt* stmt, int n) {
        DbRow& row = rows.emplace_back();
        row.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            row.emplace_back(sqlite3_column_name(stmt, i), columnValue(stmt, i));
    });
    return rows;
}

// Each row is a map, so of two columns with the same name only the first is kept; a join needs
// aliases or `searchRows`.
std::vector<std::map<std::string, std::string>> DBUtil::searchData(const std::string& sql,
                                                                   const DbValues& values) {
    std::vector<std::map<std::string, std::string>> rows;
    query(sql, values, [&rows](sqlite3_stmt* stmt, int n) {
        auto& row = rows.emplace_back();
        // A null reads as "", numbers in their decimal text.
        for (int i = 0; i < n; ++i) row.emplace(sqlite3_column_name(stmt, i), columnText(stmt, i));
    });
    return rows;
}

bool DBUtil::tableIsExist(const std::string& name) {
    // Views and indexes do not count, and the name is compared case-sensitively.
    return getDataCount("select count(*) from sqlite_master where type = 'table' and name = ?",
                        {name}) > 0;
}

bool DBUtil::createTable(const std::string& sql, const std::string& name) {
    // An existing table counts as success and `sql` is not run, so a changed definition does not
    // alter it. `name` has to be the table that `sql` creates.
    return tableIsExist(name) || execute(sql, {}, "create table");
}

bool DBUtil::deleteTable(const std::string& sql, const std::string& name) {
    return !tableIsExist(name) || execute(sql, {}, "delete table");
}

int DBUtil::getDataCount(const std::string& sql, const DbValues& values) {
    auto rows = searchRows(sql, values);
    // Reads the first column of the first row. A failed query, no row, or a value that is no
    // integer, such as the null `max()` gives on an empty table, all yield 0.
    if (rows.empty() || rows[0].empty()) return 0;
    const DbValue& v = rows[0][0].second;
    auto* n = std::get_if<int64_t>(&v);
    return n ? static_cast<int>(*n) : 0;
}
