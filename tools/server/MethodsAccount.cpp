// Account records, best results, rankings and codes.
#include <rapidjson/document.h>

#include <cstdlib>

#include "tools/server/Methods.h"

namespace server {

namespace {

// The request fields that carry the account record, and the answer member each becomes.
const std::pair<const char*, const char*> kRecordFields[] = {
    {"f1", "gold"},          {"f2", "hammer"},         {"f3", "magicbar"},  {"f4", "addstep"},
    {"f5", "supermagic"},    {"f6", "addtime"},        {"f7", "flush"},     {"f8", "bestlevel"},
    {"f9", "powerbottle5"},  {"f10", "powerbottle30"}, {"f13", "powernum"}, {"f14", "sliver"},
    {"f15", "qcount"},       {"f16", "qtime"},         {"f17", "qftime"},   {"f18", "toolswap"},
    {"f19", "powerbottle1"},
};

// What a new account holds: 10 coins, one of each of the six props, one five-power bottle.
int64_t freshValue(const std::string& member) {
    // Members not listed here, such as "sliver" or "toolswap", start at 0 through the final
    // return.
    static const std::pair<const char*, int64_t> kFresh[] = {
        {"gold", 10},   {"hammer", 1}, {"magicbar", 1},     {"addstep", 1},   {"supermagic", 1},
        {"addtime", 1}, {"flush", 1},  {"powerbottle5", 1}, {"bestlevel", 1},
    };
    for (const auto& [name, value] : kFresh) {
        if (member == name) return value;
    }
    return 0;
}

// The account an invite code stands for: the id under the byte drawn from it.
int64_t inviteOwner(const std::string& code) {
    char* end = nullptr;
    unsigned long long v = std::strtoull(code.c_str(), &end, 10);
    // Empty text or trailing characters give 0, which getinvite treats as an unknown code.
    if (code.empty() || *end != '\0') return 0;
    // The multiplication repeats the byte above bit 32 in all four lower bytes, and the XOR takes
    // it off again. For code 4311810308 (0x101010104) the byte is 1 and spread is 0x01010101, so
    // the low 32 bits become 0x00000005: account 5.
    uint64_t spread = (v >> 32) * 0x01010101ull;
    return static_cast<int64_t>((v ^ spread) & 0xffffffffull);
}

// Builds the whole record from this one request, using Answer as the JSON writer. A field the
// request leaves out is stored as 0, not kept from the earlier record. The best level is also
// passed separately, raised to at least 1, while the JSON keeps "f8" as number read it.
void storeRecord(Call& c) {
    Answer r;
    for (const auto& [f, member] : kRecordFields) r.number(member, number(c.fields, f));
    r.text("userdata", field(c.fields, "userdata"));
    int64_t best = number(c.fields, "f8");
    c.ledger.setRecord(c.uid, r.str(), best < 1 ? 1 : best);
}

}  // namespace

void getacc(Call& c) {
    std::string stored = c.ledger.record(c.uid);
    rapidjson::Document record;
    record.Parse(stored.c_str());
    // Text that does not parse to an object is treated like no record at all, so the account is
    // given the starting amounts. The member lookups below need an object and therefore run only
    // when this is true.
    bool have = !stored.empty() && record.IsObject();
    for (const auto& [f, member] : kRecordFields) {
        int64_t v = freshValue(member);
        // Once a record exists, a member that is missing or not an integer reads as 0, not as its
        // starting amount.
        if (have)
            v = record.HasMember(member) && record[member].IsInt64() ? record[member].GetInt64()
                                                                     : 0;
        c.answer.number(member, v);
    }
    c.answer.text("powerUpdateTime", "0");
    if (have && record.HasMember("userdata") && record["userdata"].IsString()) {
        c.answer.text("userdata", record["userdata"].GetString());
    }
    c.answer.text("best", c.ledger.bestText(c.uid));
}

// Stores everything the client holds in one go: the record, the name and picture, then one best
// result per "L" field. Unlike tool and bestbattle, it does not compare "userId" with the
// requester.
void postacc(Call& c) {
    storeRecord(c);
    c.ledger.setProfile(c.uid, field(c.fields, "f12"), field(c.fields, "f11"));
    for (const auto& [name, value] : c.fields) {
        if (name.size() < 2 || name[0] != 'L') continue;
        // The field name carries the level and its value packs score and stars, the last digit
        // being the stars. "L12" with "15003" is level 12, score 1500, 3 stars. A name without
        // digits after the L gives level 0 and is dropped by the range check, as is a malformed
        // value, which number turns into 0.
        int64_t level = std::strtoll(name.c_str() + 1, nullptr, 10);
        int64_t packed = number(c.fields, name);
        if (level >= 1 && level <= 301 && packed > 0) {
            c.ledger.keepBest(c.uid, level, packed / 10, packed % 10);
        }
    }
    c.answer.text("userId", std::to_string(c.uid));
}

// The record is written only when the request is for the requester's own account; "matched" tells
// the client whether that happened.
void tool(Call& c) {
    bool ok = matched(c);
    if (ok) storeRecord(c);
    c.answer.flag("matched", ok);
}

void player(Call& c) {
    c.answer.text("userId", std::to_string(c.uid));
    // Milliseconds, while c.now and the "servertime" of the answer are in seconds.
    c.answer.text("timestamp", std::to_string(c.now * 1000));
}

void bestbattle(Call& c) {
    bool ok = matched(c);
    int64_t level = number(c.fields, "levelId");
    // A level outside the map stores nothing, yet the answer still echoes the id and can say
    // "matched", since that flag speaks only of the account.
    if (ok && level >= 1 && level <= 301) {
        c.ledger.keepBest(c.uid, level, number(c.fields, "bestScore"),
                          number(c.fields, "bestStar"));
        c.ledger.setProfile(c.uid, field(c.fields, "nickname"), field(c.fields, "headimage"));
        // The result is not used: a repeated dataId has already gone through keepBest and gets the
        // same answer as the first.
        c.ledger.receiveOnce("bestbattle", field(c.fields, "dataId"), c.uid);
    }
    c.answer.text("dataId", field(c.fields, "dataId"));
    c.answer.flag("matched", ok);
}

void echoDataId(Call& c) {
    const std::string& id = field(c.fields, "dataId");
    // The method name is part of the key, so the same id under "battle" and "buyprop" counts as
    // two records. An empty id is echoed but not recorded.
    if (!id.empty()) c.ledger.receiveOnce(field(c.fields, "method"), id, c.uid);
    c.answer.text("dataId", id);
}

void getrank(Call& c) {
    int64_t level = number(c.fields, "levelId");
    c.answer.number("levelId", level);
    c.answer.text("timestamp", std::to_string(c.now * 1000));
    c.answer.text("interval", "1800");
    rapidjson::Value list(rapidjson::kArrayType);
    for (const RankRow& row : c.ledger.rank(level, 100)) {
        rapidjson::Value entry(rapidjson::kObjectType);
        // Score and account id go out as text, while "levelId" above is a number.
        entry.AddMember("s", c.answer.textValue(std::to_string(row.score)), c.answer.alloc());
        entry.AddMember("u", c.answer.textValue(std::to_string(row.uid)), c.answer.alloc());
        entry.AddMember("h", c.answer.textValue(headOf(c, row.uid, row.headurl)), c.answer.alloc());
        entry.AddMember("n", c.answer.textValue(row.nickname), c.answer.alloc());
        list.PushBack(entry, c.answer.alloc());
    }
    c.answer.put("dataList", list);
}

void redeem(Call& c) {
    std::string code = field(c.fields, "redeemcode");
    auto it = c.redeem.find(code);
    // The table is searched first, so an unknown code is never marked as used. The mark is per
    // account: another account can still redeem the same code. Unknown and already used codes
    // share one error.
    if (it == c.redeem.end() || !c.ledger.useOnce("redeem", code, c.uid)) {
        c.answer.text("errorCode", "001");
        return;
    }
    c.answer.text("errorCode", "000");
    // The amounts are only announced here; the stored record changes when the client next sends
    // its own through postacc or tool.
    for (const auto& [member, amount] : it->second) c.answer.number(member, amount);
}

void getinvite(Call& c) {
    // Type "2" is the inviter asking how many new uses its code has had; anything else is an
    // account entering someone's code.
    if (field(c.fields, "type") == "2") {
        c.answer.text("errorCode", "000");
        c.answer.number("mark", c.ledger.newInvites(c.uid));
        return;
    }
    int64_t owner = inviteOwner(field(c.fields, "invitecode"));
    // These checks come before useOnce, so a mistyped code or the account's own does not spend its
    // single use.
    if (owner == 0 || owner == c.uid || !c.ledger.exists(owner)) {
        c.answer.text("errorCode", "001");
    } else if (!c.ledger.useOnce("invite", "", c.uid)) {
        // The mark does not include the invite code, so an account can accept one invitation in
        // all, whoever sent it.
        c.answer.text("errorCode", "002");
    } else {
        // Reached only after the use has been marked, so one account adds at most one to the
        // owners' counts.
        c.ledger.countInvite(owner);
        c.answer.text("errorCode", "000");
        c.answer.flag("reward", true);
    }
}

void getshare(Call& c) {
    c.answer.text("errorCode", "000");
    c.answer.number("total", c.share.total);
    c.answer.number("today", c.share.today);
    c.answer.number("now", c.share.now);
}

}  // namespace server
