// The server's state in one SQLite file: accounts, records, best results, friends, mail, codes.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct Profile {
    int64_t uid = 0;
    std::string nickname, headurl;
    int64_t bestlevel = 1;
    int64_t stars = 0;
};

struct RankRow {
    int64_t uid = 0, score = 0;
    std::string nickname, headurl;
};

struct Mail {
    int64_t id = 0, from = 0, to = 0, type = 0, status = 0, createtime = 0;
    std::string fnickname, fheadurl;
};

class Ledger {
public:
    // Opens or creates the file; false (with a message) when it cannot be used.
    bool open(const std::string& path, std::string& error);
    ~Ledger();

    // The account of a login identity, made on first sight.
    int64_t accountFor(const std::string& identity);
    bool exists(int64_t uid);

    // The account record as a JSON object text, "" when none was stored.
    std::string record(int64_t uid);
    void setRecord(int64_t uid, const std::string& json, int64_t bestlevel);
    void setProfile(int64_t uid, const std::string& nickname, const std::string& headurl);
    Profile profile(int64_t uid);

    void keepBest(int64_t uid, int64_t level, int64_t score, int64_t star);
    // "level|stars|score;" for every level of the account.
    std::string bestText(int64_t uid);
    std::vector<RankRow> rank(int64_t level, int limit);

    void setFriends(int64_t a, int64_t b, bool friends);
    std::vector<Profile> friendsOf(int64_t uid);
    std::vector<Profile> others(int64_t uid, int limit);

    int64_t addMail(const Mail& mail);
    // Mail to the account not fetched yet; fetching marks it delivered.
    std::vector<Mail> takeMail(int64_t uid);
    // Mail the account sent.
    std::vector<Mail> sentMail(int64_t uid);

    // Change marks that "check" compares with what the account last fetched.
    void touch(int64_t uid, const char* what);
    bool changed(int64_t uid, const char* what);
    void seen(int64_t uid, const char* what);

    // True the first time the account uses the code.
    bool useOnce(const std::string& kind, const std::string& code, int64_t uid);
    void countInvite(int64_t owner);
    // Uses of the account's own invite code since it last asked.
    int64_t newInvites(int64_t owner);

private:
    class Statement;
    bool exec(const char* sql);
    // The mail rows a query bound to `uid` selects.
    std::vector<Mail> mails(const std::string& sql, int64_t uid);
    sqlite3* db_ = nullptr;
};

}  // namespace server
