// The server's state in one SQLite file; every statement is bound, never spliced.
#include "tools/server/Ledger.h"

namespace server {

namespace {

// Keeps accounts, scores, friendships, mail and one-time codes in SQLite tables, reached through
// one connection that open() must set up before anything else is called. The methods build
// short-lived Statement objects that bind their values, step and finalize. Writes that friends can
// see look at sqlite3_changes and then raise the "friend" mark of each friend; changed() and
// seen() let a reader find and clear such marks. Rules such as one use per code rest on the
// primary keys of the tables and not on a check made beforehand.
const char* const kSchema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS accounts(uid INTEGER PRIMARY KEY AUTOINCREMENT,"
    " identity TEXT UNIQUE NOT NULL, record TEXT NOT NULL DEFAULT '', nickname TEXT NOT NULL"
    " DEFAULT '', headurl TEXT NOT NULL DEFAULT '', bestlevel INTEGER NOT NULL DEFAULT 1,"
    " invites INTEGER NOT NULL DEFAULT 0, invites_told INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS best(uid INTEGER, level INTEGER, score INTEGER, star INTEGER,"
    " PRIMARY KEY(uid, level));"
    "CREATE TABLE IF NOT EXISTS friends(a INTEGER, b INTEGER, PRIMARY KEY(a, b));"
    "CREATE TABLE IF NOT EXISTS mail(id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER,"
    " receiver INTEGER, type INTEGER, status INTEGER, createtime INTEGER,"
    " delivered INTEGER NOT NULL DEFAULT 0, closed INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS marks(uid INTEGER, what TEXT, changed INTEGER, seen INTEGER,"
    " PRIMARY KEY(uid, what));"
    "CREATE TABLE IF NOT EXISTS used(kind TEXT, code TEXT, uid INTEGER,"
    " PRIMARY KEY(kind, code, uid));"
    "CREATE TABLE IF NOT EXISTS received(kind TEXT, dataid TEXT, uid INTEGER,"
    " PRIMARY KEY(kind, dataid, uid));"
    // Account ids have eight digits, the first 10000001.
    "INSERT INTO sqlite_sequence(name, seq) SELECT 'accounts', 10000000 WHERE NOT EXISTS"
    " (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts');";
// Files made before mail could be closed.
const char* const kMailClosedColumn =
    "ALTER TABLE mail ADD COLUMN closed INTEGER NOT NULL DEFAULT 0";

}  // namespace

// Owns one prepared statement for as long as the object lives. Parameters count from 1 and columns
// from 0. If the SQL cannot be prepared, stmt_ stays null, row() returns false and run() does
// nothing. A temporary used in one chained expression is finalized at the semicolon, so a
// sqlite3_changes on the next line sees the completed write.
class Ledger::Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& bind(int i, int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be gone
        // by the time the statement is stepped.
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    bool row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    void run() {
        if (stmt_) sqlite3_step(stmt_);
    }
    int64_t integer(int col) { return sqlite3_column_int64(stmt_, col); }
    std::string text(int col) {
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        // A NULL column gives an empty string, as for the nickname of a mail whose sender has no
        // account. The byte count is asked for after the text, as SQLite wants it, since fetching
        // the text may convert the value.
        return t ? std::string(reinterpret_cast<const char*>(t),
                               static_cast<size_t>(sqlite3_column_bytes(stmt_, col)))
                 : std::string();
    }
    // The row's columns as kProfileColumns selects them.
    Profile profile() { return {integer(0), text(1), text(2), integer(3), integer(4)}; }
    std::vector<Profile> profiles() {
        std::vector<Profile> list;
        while (row()) list.push_back(profile());
        return list;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool Ledger::open(const std::string& path, std::string& error) {
    // The result is dropped because failure is the normal case: a new file has no mail table yet,
    // and a current one already has the column.
    if (sqlite3_open(path.c_str(), &db_) == SQLITE_OK) exec(kMailClosedColumn);
    if (!db_ || !exec(kSchema)) {
        // sqlite3_open usually leaves a handle even when it fails, and the message is read from
        // that handle. It is null when there was no memory for one.
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        return false;
    }
    // A statement that meets a lock held by another connection retries for up to 2000 ms before it
    // gives up.
    sqlite3_busy_timeout(db_, 2000);
    return true;
}

Ledger::~Ledger() {
    // Statements live inside single method calls, so none is left open to make the close fail.
    sqlite3_close(db_);
}

bool Ledger::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int64_t Ledger::accountFor(const std::string& identity) {
    {
        // The inner block finalizes this read before the insert below starts.
        Statement known(db_, "SELECT uid FROM accounts WHERE identity = ?");
        if (known.bind(1, identity).row()) return known.integer(0);
    }
    // Only a new identity takes a number, so that ids follow each other.
    Statement(db_, "INSERT OR IGNORE INTO accounts(identity) VALUES(?)").bind(1, identity).run();
    // Looks the identity up again, which also works if another connection added it in the meantime
    // and the insert was ignored. The result is 0 when no row could be made.
    Statement q(db_, "SELECT uid FROM accounts WHERE identity = ?");
    q.bind(1, identity);
    return q.row() ? q.integer(0) : 0;
}

bool Ledger::exists(int64_t uid) {
    Statement q(db_, "SELECT 1 FROM accounts WHERE uid = ?");
    return q.bind(1, uid).row();
}

std::string Ledger::record(int64_t uid) {
    Statement q(db_, "SELECT record FROM accounts WHERE uid = ?");
    return q.bind(1, uid).row() ? q.text(0) : "";
}

void Ledger::setRecord(int64_t uid, const std::string& json, int64_t bestlevel) {
    Statement(db_, "UPDATE accounts SET record = ?, bestlevel = ? WHERE uid = ?")
        .bind(1, json)
        .bind(2, bestlevel)
        .bind(3, uid)
        .run();
    // An UPDATE counts the rows it matches even if the values stay the same, so friends are marked
    // on each save. An unknown uid matches none and marks nobody.
    if (sqlite3_changes(db_) > 0) touchFriendsOf(uid);
}

void Ledger::setProfile(int64_t uid, const std::string& nickname, const std::string& headurl) {
    // ?1 and ?2 reuse the nickname and headurl bound for the SET part. The comparison keeps a call
    // with unchanged values from counting as a change and marking the friends for nothing.
    Statement(db_,
              "UPDATE accounts SET nickname = ?, headurl = ? WHERE uid = ? AND"
              " (nickname != ?1 OR headurl != ?2)")
        .bind(1, nickname)
        .bind(2, headurl)
        .bind(3, uid)
        .run();
    if (sqlite3_changes(db_) > 0) touchFriendsOf(uid);
}

namespace {
// The order must match what Statement::profile() reads, and a query using it must give accounts
// the alias a. COALESCE turns the missing sum of an account without scores into 0.
const char* const kProfileColumns =
    "a.uid, a.nickname, a.headurl, a.bestlevel,"
    " (SELECT COALESCE(SUM(star), 0) FROM best WHERE best.uid = a.uid)";
}

Profile Ledger::profile(int64_t uid) {
    std::string sql = std::string("SELECT ") + kProfileColumns + " FROM accounts a WHERE uid = ?";
    Statement q(db_, sql.c_str());
    Profile p;
    // An unknown uid leaves the default Profile.
    if (q.bind(1, uid).row()) p = q.profile();
    return p;
}

void Ledger::keepBest(int64_t uid, int64_t level, int64_t score, int64_t star) {
    // Score and stars are raised independently: a stored 500 with 3 stars and a new 700 with 2
    // stars become 700 with 3 stars. When neither is better, the WHERE skips the update, no change
    // is counted and no friend is marked.
    Statement(db_,
              "INSERT INTO best VALUES(?, ?, ?, ?) ON CONFLICT(uid, level) DO UPDATE SET"
              " score = MAX(score, excluded.score), star = MAX(star, excluded.star)"
              " WHERE excluded.score > score OR excluded.star > star")
        .bind(1, uid)
        .bind(2, level)
        .bind(3, score)
        .bind(4, star)
        .run();
    if (sqlite3_changes(db_) > 0) touchFriendsOf(uid);
}

std::string Ledger::bestText(int64_t uid) {
    Statement q(db_, "SELECT level, star, score FROM best WHERE uid = ? ORDER BY level");
    q.bind(1, uid);
    std::string text;
    while (q.row()) {
        // Level, stars and score in this order, as in "1|3|1200;2|2|800;". An account without
        // scores gives an empty text.
        text += std::to_string(q.integer(0)) + "|" + std::to_string(q.integer(1)) + "|" +
                std::to_string(q.integer(2)) + ";";
    }
    return text;
}

std::vector<RankRow> Ledger::rank(int64_t level, int limit) {
    // Equal scores are ordered by the lower uid, so the list is the same from call to call. The
    // join drops scores whose account does not exist.
    Statement q(db_,
                "SELECT b.uid, b.score, a.nickname, a.headurl FROM best b JOIN accounts a"
                " ON a.uid = b.uid WHERE b.level = ? ORDER BY b.score DESC, b.uid LIMIT ?");
    q.bind(1, level).bind(2, limit);
    std::vector<RankRow> rows;
    while (q.row()) rows.push_back({q.integer(0), q.integer(1), q.text(2), q.text(3)});
    return rows;
}

void Ledger::setFriends(int64_t a, int64_t b, bool friends) {
    // Both statements take the two ids in the same places, so the binds below serve either one.
    const char* sql = friends ? "INSERT OR IGNORE INTO friends VALUES(?, ?)"
                              : "DELETE FROM friends WHERE a = ? AND b = ?";
    Statement(db_, sql).bind(1, a).bind(2, b).run();
    // A friendship is stored as two rows, one in each direction. areFriends and friendsOf look at
    // one direction and depend on this.
    Statement(db_, sql).bind(1, b).bind(2, a).run();
    touch(a, "friend");
    touch(b, "friend");
}

bool Ledger::areFriends(int64_t a, int64_t b) {
    Statement q(db_, "SELECT 1 FROM friends WHERE a = ? AND b = ?");
    return q.bind(1, a).bind(2, b).row();
}

std::vector<Profile> Ledger::recommend(int64_t uid, int limit) {
    // Nearest best level first: for an account at level 50, one at 48 (distance 2) comes before
    // one at 53 (distance 3). Equal distances go by uid. The numbered parameters let one bound uid
    // serve three places.
    std::string sql = std::string("SELECT ") + kProfileColumns +
                      " FROM accounts a WHERE a.uid != ?1 AND a.uid NOT IN (SELECT b FROM friends"
                      " WHERE a = ?1) ORDER BY ABS(a.bestlevel - (SELECT bestlevel FROM accounts"
                      " WHERE uid = ?1)), a.uid LIMIT ?2";
    Statement q(db_, sql.c_str());
    return q.bind(1, uid).bind(2, limit).profiles();
}

std::vector<Profile> Ledger::friendsOf(int64_t uid) {
    std::string sql = std::string("SELECT ") + kProfileColumns +
                      " FROM friends f JOIN accounts a ON a.uid = f.b WHERE f.a = ? ORDER BY a.uid";
    Statement q(db_, sql.c_str());
    return q.bind(1, uid).profiles();
}

std::vector<Profile> Ledger::others(int64_t uid, int limit) {
    std::string sql = std::string("SELECT ") + kProfileColumns +
                      " FROM accounts a WHERE a.uid != ? ORDER BY a.uid LIMIT ?";
    Statement q(db_, sql.c_str());
    return q.bind(1, uid).bind(2, limit).profiles();
}

int64_t Ledger::addMail(const Mail& m) {
    Statement(db_, "INSERT INTO mail(sender, receiver, type, status, createtime) VALUES(?,?,?,?,?)")
        .bind(1, m.from)
        .bind(2, m.to)
        .bind(3, m.type)
        .bind(4, m.status)
        .bind(5, m.createtime)
        .run();
    touch(m.to, "mail");
    return sqlite3_last_insert_rowid(db_);
}

namespace {
// mails() reads these columns by position, so the two must change together. The LEFT JOIN keeps
// mail whose sender has no account.
const char* const kMailColumns =
    "SELECT m.id, m.sender, m.receiver, m.type, m.status, m.createtime, a.nickname, a.headurl,"
    " m.delivered, m.closed FROM mail m LEFT JOIN accounts a ON a.uid = m.sender ";
}

std::vector<Mail> Ledger::mails(const std::string& sql, int64_t first, int64_t second,
                                int64_t third) {
    Statement q(db_, sql.c_str());
    // Binds three values whatever the query uses. For a query with fewer parameters SQLite refuses
    // the extra bind with an error code, which is ignored, so callers pass 0 there.
    q.bind(1, first).bind(2, second).bind(3, third);
    std::vector<Mail> list;
    while (q.row()) {
        list.push_back({q.integer(0), q.integer(1), q.integer(2), q.integer(3), q.integer(4),
                        q.integer(5), q.text(6), q.text(7), q.integer(8) != 0, q.integer(9) != 0});
    }
    return list;
}

Mail Ledger::mail(int64_t id) {
    std::vector<Mail> found = mails(std::string(kMailColumns) + "WHERE m.id = ?1", id, 0, 0);
    // An unknown id gives a default Mail.
    return found.empty() ? Mail() : found.front();
}

void Ledger::closeMail(int64_t id) {
    Statement(db_, "UPDATE mail SET closed = 1 WHERE id = ?").bind(1, id).run();
}

std::vector<Mail> Ledger::takeMail(int64_t uid, int64_t since, int limit) {
    std::string sql = std::string(kMailColumns) +
                      "WHERE m.receiver = ?1 AND m.closed = 0 AND m.createtime >= ?2"
                      " ORDER BY m.id LIMIT ?3";
    // The list is read in full before the updates, so the delivered flag of a returned mail tells
    // whether an earlier call had already handed it out.
    std::vector<Mail> list = mails(sql, uid, since, limit);
    for (const Mail& m : list) {
        // In SQL (type = 2) is 1 or 0, so mail of type 2 is closed as it is handed out. Other mail
        // stays open and comes back on later calls until closeMail is called for it.
        Statement(db_, "UPDATE mail SET delivered = 1, closed = (type = 2) WHERE id = ?")
            .bind(1, m.id)
            .run();
    }
    return list;
}

std::vector<Mail> Ledger::sentMail(int64_t uid, int64_t since) {
    // Closed and delivered mail is included here, unlike in takeMail.
    std::string sql =
        std::string(kMailColumns) + "WHERE m.sender = ?1 AND m.createtime >= ?2 ORDER BY m.id";
    return mails(sql, uid, since, 0);
}

void Ledger::touch(int64_t uid, const char* what) {
    // The first touch makes a row with changed 1 and seen 0, and later ones add 1. After three
    // touches seen() sets seen to 3, and the next touch makes it 4 against 3, which changed()
    // reports again.
    Statement(db_,
              "INSERT INTO marks VALUES(?, ?, 1, 0) ON CONFLICT(uid, what) DO UPDATE SET"
              " changed = changed + 1")
        .bind(1, uid)
        .bind(2, std::string(what))
        .run();
}

bool Ledger::changed(int64_t uid, const char* what) {
    Statement q(db_, "SELECT changed != seen FROM marks WHERE uid = ? AND what = ?");
    // Without a row nothing was ever touched, which counts as unchanged.
    return q.bind(1, uid).bind(2, std::string(what)).row() && q.integer(0) != 0;
}

void Ledger::seen(int64_t uid, const char* what) {
    Statement(db_, "UPDATE marks SET seen = changed WHERE uid = ? AND what = ?")
        .bind(1, uid)
        .bind(2, std::string(what))
        .run();
}

void Ledger::touchFriendsOf(int64_t uid) {
    // Marks the accounts on the other side and not uid itself.
    for (const Profile& f : friendsOf(uid)) touch(f.uid, "friend");
}

bool Ledger::useOnce(const std::string& kind, const std::string& code, int64_t uid) {
    // The primary key covers kind, code and uid, so a repeat by the same account is ignored and
    // changes no row, while another account may still use the same code. Checking and recording
    // are one statement, which leaves no gap between them.
    Statement(db_, "INSERT OR IGNORE INTO used VALUES(?, ?, ?)")
        .bind(1, kind)
        .bind(2, code)
        .bind(3, uid)
        .run();
    return sqlite3_changes(db_) > 0;
}

bool Ledger::receiveOnce(const std::string& kind, const std::string& dataId, int64_t uid) {
    // Works like useOnce, but in a table of its own, so the two sets of keys do not collide.
    Statement(db_, "INSERT OR IGNORE INTO received VALUES(?, ?, ?)")
        .bind(1, kind)
        .bind(2, dataId)
        .bind(3, uid)
        .run();
    return sqlite3_changes(db_) > 0;
}

void Ledger::countInvite(int64_t owner) {
    Statement(db_, "UPDATE accounts SET invites = invites + 1 WHERE uid = ?").bind(1, owner).run();
}

int64_t Ledger::newInvites(int64_t owner) {
    Statement q(db_, "SELECT invites - invites_told FROM accounts WHERE uid = ?");
    // Read before the update below evens the two counters. With 5 invites and 3 told this gives 2,
    // and a second call gives 0. An unknown owner gives 0 as well.
    int64_t n = q.bind(1, owner).row() ? q.integer(0) : 0;
    Statement(db_, "UPDATE accounts SET invites_told = invites WHERE uid = ?").bind(1, owner).run();
    return n;
}

}  // namespace server
