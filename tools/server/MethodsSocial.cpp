// Friends and mail: invitations make friends, gifts and requests go only between friends, and a
// mail is answered only by the account it was delivered to.
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>

#include "tools/server/Methods.h"

namespace server {

namespace {

// Turns friend and mail requests into ledger changes and builds the lists the client shows. Each
// entry postmail receives is either a new mail or, when it names a mail id, a reply; a refuse
// function checks it first and the matching take function then changes the ledger. Replies depend
// on getmail having delivered the mail before. getfriend and getmail also mark their news as seen,
// which is what check reports on.
constexpr int64_t kMailDays = 3;
constexpr int kMailsPerAnswer = 100;
// The server's calendar day starts at midnight UTC+8.
constexpr int64_t kDayOffset = 8 * 3600;

// Accepts a number written either as a JSON integer or as text; a missing member or another kind
// gives 0. The value must be an object, since RapidJSON's member lookup requires one.
int64_t memberNumber(const rapidjson::Value& v, const char* name) {
    if (!v.HasMember(name)) return 0;
    const rapidjson::Value& m = v[name];
    if (m.IsInt64()) return m.GetInt64();
    if (m.IsString()) return std::strtoll(m.GetString(), nullptr, 10);
    return 0;
}

std::string memberText(const rapidjson::Value& v, const char* name) {
    return v.HasMember(name) && v[name].IsString() ? v[name].GetString() : "";
}

void addText(Call& c, rapidjson::Value& obj, const char* name, const std::string& text) {
    // StringRef keeps the pointer and does not copy the name, so names must outlive the answer.
    // Callers here pass literals; the text itself goes through textValue.
    obj.AddMember(rapidjson::StringRef(name), c.answer.textValue(text), c.answer.alloc());
}

void addNumber(Call& c, rapidjson::Value& obj, const char* name, int64_t n) {
    obj.AddMember(rapidjson::StringRef(name), rapidjson::Value(n), c.answer.alloc());
}

// One "mass" entry as the client sent it, unchecked until a refuse function has passed it. A
// mailId above 0 makes it a reply, and a unionId of 0 means it carries no mark against being
// handled twice.
struct Entry {
    int64_t from, to, type, state, mailId, unionId;
    std::string fname, furl;
};

Entry readEntry(const rapidjson::Value& m) {
    return {memberNumber(m, "fid"),   memberNumber(m, "tid"),    memberNumber(m, "type"),
            memberNumber(m, "state"), memberNumber(m, "mailid"), memberNumber(m, "unionid"),
            memberText(m, "fname"),   memberText(m, "furl")};
}

// Why a new mail is refused, nullptr when it is taken.
const char* refuseNew(Call& c, const Entry& e) {
    if (e.from != c.uid) return "not its sender";
    if (e.to <= 0 || e.to == c.uid || !c.ledger.exists(e.to)) return "no such receiver";
    const bool friends = c.ledger.areFriends(c.uid, e.to);
    // Type 1 is an invitation and needs two accounts that are not yet friends. Type 2 ends a
    // friendship, and it and types 3 and 4 need an existing one. Other types fall through to the
    // range check below.
    if (e.type == 1 && friends) return "already friends";
    if ((e.type == 3 || e.type == 4 || e.type == 2) && !friends) return "not friends";
    if (e.type < 1 || e.type > 4) return "unknown type";
    return nullptr;
}

// Must run only after refuseNew has passed the entry, as it does no checks of its own.
void takeNew(Call& c, const Entry& e) {
    if (!e.fname.empty() || !e.furl.empty()) c.ledger.setProfile(c.uid, e.fname, e.furl);
    // A removal takes effect at once, without waiting for the other side; the mail added below
    // only brings the news.
    if (e.type == 2) c.ledger.setFriends(c.uid, e.to, false);
    Mail mail;
    mail.from = c.uid;
    mail.to = e.to;
    mail.type = e.type;
    mail.status = e.state;
    // Server time, not the client's: the three-day window of getmail and the day window of
    // sentToday are measured against it.
    mail.createtime = c.now;
    c.ledger.addMail(mail);
}

// Why a reply is refused, nullptr when it is taken.
const char* refuseReply(Call& c, const Entry& e, const Mail& m) {
    // Id 0 means the ledger knows no such mail. A mail that exists but has not been handed out by
    // getmail cannot be answered either.
    if (m.id == 0 || m.to != c.uid || !m.delivered) return "not delivered to it";
    if (m.closed) return "already answered";
    // The entry must repeat the sender and type of the stored mail, so takeReply can rely on the
    // entry's type.
    if (m.from != e.from || m.type != e.type) return "not that mail";
    return nullptr;
}

void takeReply(Call& c, const Entry& e, const Mail& m) {
    // State 1 accepts an invitation. Any other state, or a reply to another type, just closes the
    // mail, after which refuseReply turns down a second answer.
    if (e.type == 1 && e.state == 1) c.ledger.setFriends(m.from, c.uid, true);
    c.ledger.closeMail(m.id);
}

// One entry of a "mass" list, logged when it is refused.
void takeEntry(Call& c, const Entry& e) {
    // An entry sent again after a lost answer must not act twice.
    if (e.unionId != 0 && !c.ledger.useOnce("union", std::to_string(e.unionId), c.uid)) return;
    // Looked up once, so the check and the action below work on the same mail.
    const Mail answered = e.mailId > 0 ? c.ledger.mail(e.mailId) : Mail();
    const char* why = e.mailId > 0 ? refuseReply(c, e, answered) : refuseNew(c, e);
    if (why) {
        // The union mark is already spent by now, so a refused entry sent again under the same
        // non-zero union id is dropped without a second log line.
        std::fprintf(stderr, "orchard-server: mail of %lld refused: %s\n",
                     static_cast<long long>(c.uid), why);
        return;
    }
    if (e.mailId > 0) {
        takeReply(c, e, answered);
    } else {
        takeNew(c, e);
    }
}

rapidjson::Value friendEntry(Call& c, const Profile& p, int64_t surpass) {
    rapidjson::Value f(rapidjson::kObjectType);
    addText(c, f, "friendUid", std::to_string(p.uid));
    addNumber(c, f, "bestlevel", clampLevel(p.bestlevel));
    addNumber(c, f, "star", p.stars);
    addNumber(c, f, "type", 0);
    addText(c, f, "nickname", p.nickname);
    addText(c, f, "headurl", headOf(c, p.uid, p.headurl));
    addText(c, f, "surpass", std::to_string(surpass));
    addText(c, f, "honor", "");
    return f;
}

void sentToday(Call& c) {
    // Shifts to UTC+8, rounds down to a whole day and shifts back. For now = 100000: 128800 /
    // 86400 is 1, giving 86400, and minus 28800 the day starts at 57600, which is 16:00 UTC.
    const int64_t dayStart = (c.now + kDayOffset) / 86400 * 86400 - kDayOffset;
    rapidjson::Value mails(rapidjson::kArrayType);
    for (const Mail& m : c.ledger.sentMail(c.uid, dayStart)) {
        rapidjson::Value e(rapidjson::kObjectType);
        addText(c, e, "tuid", std::to_string(m.to));
        addText(c, e, "createtime", std::to_string(m.createtime));
        addNumber(c, e, "status", m.status);
        addNumber(c, e, "type", m.type);
        mails.PushBack(e, c.answer.alloc());
    }
    c.answer.put("mails", mails);
}

}  // namespace

// Handles the entries in order, so an earlier one can change what a later one is allowed to do. A
// "mass" that is not an array gives an empty id list, not an error.
void postmail(Call& c) {
    rapidjson::Document mass;
    mass.Parse(field(c.fields, "mass").c_str());
    std::string ids;
    if (mass.IsArray()) {
        for (const rapidjson::Value& m : mass.GetArray()) {
            if (!m.IsObject() || !m.HasMember("id")) continue;
            std::string id = std::to_string(memberNumber(m, "id"));
            // The result is not used to skip the entry; repeats are stopped in takeEntry by the
            // union id.
            c.ledger.receiveOnce("mail", id, c.uid);
            takeEntry(c, readEntry(m));
            // The id is listed even when the entry was refused, so the list says what was
            // received, not what took effect. Ids 5 and 9 give "5;9;".
            ids += id + ";";
        }
    }
    c.answer.text("dataIdList", ids);
}

void getfriend(Call& c) {
    std::vector<Profile> list = c.ledger.friendsOf(c.uid);
    // The requester goes first in its own list and so takes part in the counts below.
    list.insert(list.begin(), c.ledger.profile(c.uid));
    rapidjson::Value friends(rapidjson::kArrayType);
    for (const Profile& p : list) {
        int64_t surpass = 0;
        // Counts the others in the list with strictly fewer stars. With 30, 20, 20 and 5 stars the
        // results are 3, 1, 1 and 0.
        for (const Profile& other : list) surpass += other.uid != p.uid && other.stars < p.stars;
        friends.PushBack(friendEntry(c, p, surpass), c.answer.alloc());
    }
    c.answer.text("errorCode", "000");
    c.answer.put("friends", friends);
    if (field(c.fields, "getmails") == "1") sentToday(c);
    c.ledger.seen(c.uid, "friend");
}

void getmail(Call& c) {
    rapidjson::Value mails(rapidjson::kArrayType);
    const int64_t since = c.now - kMailDays * 86400;
    // Taking the mail also marks it delivered, which is what later lets postmail accept a reply to
    // it.
    for (const Mail& m : c.ledger.takeMail(c.uid, since, kMailsPerAnswer)) {
        rapidjson::Value e(rapidjson::kObjectType);
        addText(c, e, "fuid", std::to_string(m.from));
        addText(c, e, "mailid", std::to_string(m.id));
        // Derived from the type alone; the status stored with the mail is not sent to the
        // receiver.
        addNumber(c, e, "status", m.type == 4 ? 1 : 0);
        addNumber(c, e, "type", m.type);
        addText(c, e, "fnickname", m.fnickname);
        addText(c, e, "fheadurl", headOf(c, m.from, m.fheadurl));
        mails.PushBack(e, c.answer.alloc());
    }
    c.answer.text("errorCode", "000");
    c.answer.put("mails", mails);
    c.ledger.seen(c.uid, "mail");
}

// Only asks: the marks are set as seen by getfriend and getmail, once the client has fetched the
// lists themselves.
void check(Call& c) {
    c.answer.flag("friend", c.ledger.changed(c.uid, "friend"));
    c.answer.flag("mail", c.ledger.changed(c.uid, "mail"));
}

void getrecommend(Call& c) {
    int64_t size = number(c.fields, "pagesize");
    rapidjson::Value list(rapidjson::kArrayType);
    // A missing, malformed or negative page size becomes 10. The cast cannot lose anything,
    // because number stays within 32 bits.
    for (const Profile& p : c.ledger.recommend(c.uid, static_cast<int>(size > 0 ? size : 10))) {
        rapidjson::Value e(rapidjson::kObjectType);
        addNumber(c, e, "bestlevel", clampLevel(p.bestlevel));
        addText(c, e, "headurl", headOf(c, p.uid, p.headurl));
        addText(c, e, "nickname", p.nickname);
        addNumber(c, e, "starnum", p.stars);
        addNumber(c, e, "uid", p.uid);
        list.PushBack(e, c.answer.alloc());
    }
    c.answer.text("errorCode", "000");
    c.answer.put("recommends", list);
}

void getuser(Call& c) {
    int64_t uid = number(c.fields, "friendUid");
    // A malformed id reads as 0 and ends here too. The answer keeps "success" true and reports the
    // failure through "errorCode" alone.
    if (uid <= 0 || !c.ledger.exists(uid)) {
        c.answer.text("errorCode", "001");
        return;
    }
    Profile p = c.ledger.profile(uid);
    c.answer.text("errorCode", "000");
    c.answer.number("bestlevel", clampLevel(p.bestlevel));
    c.answer.text("nickname", p.nickname);
    c.answer.text("headurl", headOf(c, p.uid, p.headurl));
    c.answer.text("uid", std::to_string(p.uid));
}

}  // namespace server
