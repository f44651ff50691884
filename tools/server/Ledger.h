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
    bool delivered = false, closed = false;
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
    bool areFriends(int64_t a, int64_t b);
    std::vector<Profile> friendsOf(int64_t uid);
    std::vector<Profile> others(int64_t uid, int limit);
    // Accounts neither `uid` nor its friends, nearest best level first, then lower id.
    std::vector<Profile> recommend(int64_t uid, int limit);

    int64_t addMail(const Mail& mail);
    // The mail of an id; id 0 when there is none.
    Mail mail(int64_t id);
    void closeMail(int64_t id);
    // Open mail to the account created at `since` or later, oldest first, at most `limit`;
    // marks it delivered. A removal notice wants no answer: it closes once delivered.
    std::vector<Mail> takeMail(int64_t uid, int64_t since, int limit);
    // Mail the account sent at `since` or later.
    std::vector<Mail> sentMail(int64_t uid, int64_t since);

    // Change marks that "check" compares with what the account last fetched.
    void touch(int64_t uid, const char* what);
    bool changed(int64_t uid, const char* what);
    void seen(int64_t uid, const char* what);
    // Marks "friend" changed for every friend of the account (its level, stars, name, picture).
    void touchFriendsOf(int64_t uid);

    // True the first time the account uses the code.
    bool useOnce(const std::string& kind, const std::string& code, int64_t uid);
    // True the first time the account sends the outbox record `dataId` of `kind`: a record sent
    // again after a lost answer is held once.
    bool receiveOnce(const std::string& kind, const std::string& dataId, int64_t uid);
    void countInvite(int64_t owner);
    // Uses of the account's own invite code since it last asked.
    int64_t newInvites(int64_t owner);

private:
    class Statement;
    bool exec(const char* sql);
    // The mail rows a query with up to three bound numbers selects.
    std::vector<Mail> mails(const std::string& sql, int64_t first, int64_t second, int64_t third);
    sqlite3* db_ = nullptr;
};

}  // namespace server
