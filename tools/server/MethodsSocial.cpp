// Friends and mail: invitations make friends, gifts and requests are delivered.
#include <rapidjson/document.h>

#include <cstdlib>

#include "tools/server/Methods.h"

namespace server {

namespace {

int64_t memberNumber(const rapidjson::Value& v, const char* name) {
    if (!v.HasMember(name)) return 0;
    const rapidjson::Value& m = v[name];
    if (m.IsInt64()) return m.GetInt64();
    if (m.IsString()) return std::strtoll(m.GetString(), nullptr, 10);
    return 0;
}

void addText(Call& c, rapidjson::Value& obj, const char* name, const std::string& text) {
    obj.AddMember(rapidjson::StringRef(name), c.answer.textValue(text), c.answer.alloc());
}

void addNumber(Call& c, rapidjson::Value& obj, const char* name, int64_t n) {
    obj.AddMember(rapidjson::StringRef(name), rapidjson::Value(n), c.answer.alloc());
}

// One mail of a "mass" list; type 1 answered with state 1 makes friends, type 2 ends it.
void takeMail(Call& c, const rapidjson::Value& m) {
    Mail mail;
    mail.from = c.uid;
    mail.to = memberNumber(m, "tid");
    mail.type = memberNumber(m, "type");
    mail.status = memberNumber(m, "state");
    mail.createtime = c.now;
    if (mail.to <= 0 || mail.to == c.uid || !c.ledger.exists(mail.to)) return;
    if (mail.type == 1 && mail.status == 1) c.ledger.setFriends(c.uid, mail.to, true);
    if (mail.type == 2) c.ledger.setFriends(c.uid, mail.to, false);
    if (mail.type >= 1 && mail.type <= 4) c.ledger.addMail(mail);
}

}  // namespace

void postmail(Call& c) {
    rapidjson::Document mass;
    mass.Parse(field(c.fields, "mass").c_str());
    std::string ids;
    if (mass.IsArray()) {
        for (const rapidjson::Value& m : mass.GetArray()) {
            if (!m.IsObject() || !m.HasMember("id")) continue;
            takeMail(c, m);
            ids += std::to_string(memberNumber(m, "id")) + ";";
        }
    }
    c.answer.text("dataIdList", ids);
}

void getfriend(Call& c) {
    rapidjson::Value friends(rapidjson::kArrayType);
    std::vector<Profile> list = c.ledger.friendsOf(c.uid);
    list.insert(list.begin(), c.ledger.profile(c.uid));
    for (const Profile& p : list) {
        rapidjson::Value f(rapidjson::kObjectType);
        addNumber(c, f, "bestlevel", p.bestlevel);
        addText(c, f, "friendUid", std::to_string(p.uid));
        addText(c, f, "headurl", p.headurl);
        addNumber(c, f, "surpass", 0);
        addNumber(c, f, "honor", 0);
        addText(c, f, "nickname", p.nickname);
        addNumber(c, f, "star", p.stars);
        addNumber(c, f, "type", 1);
        friends.PushBack(f, c.answer.alloc());
    }
    c.answer.text("errorCode", "000");
    c.answer.put("friends", friends);
    if (field(c.fields, "getmails") == "1") {
        rapidjson::Value mails(rapidjson::kArrayType);
        for (const Mail& m : c.ledger.sentMail(c.uid)) {
            rapidjson::Value e(rapidjson::kObjectType);
            addText(c, e, "tuid", std::to_string(m.to));
            addText(c, e, "createtime", std::to_string(m.createtime));
            addNumber(c, e, "status", m.status);
            addNumber(c, e, "type", m.type);
            mails.PushBack(e, c.answer.alloc());
        }
        c.answer.put("mails", mails);
    }
    c.ledger.seen(c.uid, "friend");
}

void getmail(Call& c) {
    rapidjson::Value mails(rapidjson::kArrayType);
    for (const Mail& m : c.ledger.takeMail(c.uid)) {
        rapidjson::Value e(rapidjson::kObjectType);
        addText(c, e, "fuid", std::to_string(m.from));
        addText(c, e, "mailid", std::to_string(m.id));
        addNumber(c, e, "status", m.status);
        addNumber(c, e, "type", m.type);
        addText(c, e, "fheadurl", m.fheadurl);
        addText(c, e, "fnickname", m.fnickname);
        mails.PushBack(e, c.answer.alloc());
    }
    c.answer.text("errorCode", "000");
    c.answer.put("mails", mails);
    c.ledger.seen(c.uid, "mail");
}

void check(Call& c) {
    c.answer.flag("friend", c.ledger.changed(c.uid, "friend"));
    c.answer.flag("mail", c.ledger.changed(c.uid, "mail"));
}

void getrecommend(Call& c) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (const Profile& p : c.ledger.others(c.uid, 10)) {
        rapidjson::Value e(rapidjson::kObjectType);
        addNumber(c, e, "bestlevel", p.bestlevel);
        addText(c, e, "headurl", p.headurl);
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
    if (uid <= 0 || !c.ledger.exists(uid)) {
        c.answer.text("errorCode", "001");
        return;
    }
    Profile p = c.ledger.profile(uid);
    c.answer.text("errorCode", "000");
    c.answer.number("bestlevel", p.bestlevel);
    c.answer.text("nickname", p.nickname);
    c.answer.text("headurl", p.headurl);
    c.answer.text("uid", std::to_string(p.uid));
}

}  // namespace server
