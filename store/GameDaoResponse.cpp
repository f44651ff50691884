// The server's answers to outbox uploads: every member is type-checked here, at the edge, and
// a member of the wrong type counts as absent.
#include <rapidjson/document.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "net/Util.h"
#include "store/DBUtil.h"
#include "store/DecimalText.h"
#include "store/GameDao.h"
#include "store/TUserDefault.h"

namespace {
using Json = rapidjson::Value;

// Parses a server answer, picks the action by its "method" and applies it to the tables and lists.
// Confirmed log rows are deleted, while other rows and special requests get flag 1. Friend and
// mail lists are first converted into plain vectors, dropping entries that lack a required member,
// and then go through the same insert operations the game thread uses. Flags and deletions of
// confirmed rows are written to the file at once; changes that come from the lists are queued.
const Json* member(const Json& obj, const char* name) {
    auto it = obj.FindMember(name);
    return it == obj.MemberEnd() ? nullptr : &it->value;
}

std::optional<std::string> textOf(const Json& obj, const char* name) {
    const Json* v = member(obj, name);
    if (!v || !v->IsString()) return std::nullopt;
    // Uses the stored length, so a text with an embedded zero character is not cut short.
    return std::string(v->GetString(), v->GetStringLength());
}

// A name, picture address or title of a list entry; longer ones count as absent, so that a
// hostile answer cannot fill the lists and the file.
std::optional<std::string> entryTextOf(const Json& obj, const char* name) {
    auto text = textOf(obj, name);
    if (text && text->size() > GameDao::kMaxEntryText) return std::nullopt;
    return text;
}

// A whole number given as a number or as a decimal text.
std::optional<int64_t> numberOf(const Json& obj, const char* name) {
    const Json* v = member(obj, name);
    if (!v) return std::nullopt;
    // Holds for whole JSON numbers that fit 64 bits. A number written as 12.0 is a double to the
    // parser and counts as absent.
    if (v->IsInt64()) return v->GetInt64();
    if (v->IsString()) return parseDecimal(v->GetString());
    return std::nullopt;
}

std::optional<int32_t> int32Of(const Json& obj, const char* name) {
    auto v = numberOf(obj, name);
    // Checked while still 64 bits wide: 3000000000 becomes absent instead of wrapping to a
    // negative id.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*v);
}

bool isTrue(const Json& obj, const char* name) {
    const Json* v = member(obj, name);
    // Just the JSON value true passes; the text "true" or the number 1 does not.
    return v && v->IsBool() && v->GetBool();
}

const Json* arrayOf(const Json& obj, const char* name) {
    const Json* v = member(obj, name);
    return v && v->IsArray() ? v : nullptr;
}

// "matched" present and false: the confirmation was for another account.
bool mismatched(const Json& obj) {
    const Json* v = member(obj, "matched");
    // A missing or non-boolean member is no mismatch, so an answer without it raises no alarm.
    return v && v->IsBool() && !v->GetBool();
}

bool errorCodeOk(const Json& obj) {
    // Compares optionals, so a missing code or the number 0 is unequal to the text "000".
    return textOf(obj, "errorCode") == std::optional<std::string>("000");
}

// The ids of "12;13;": each run of digits ended by ';'; anything else is skipped.
std::vector<int64_t> idList(const std::string& text) {
    std::vector<int64_t> ids;
    size_t start = 0;
    // Text after the last ';' is never read, so an id cut off at the end cannot confirm a wrong
    // row. "12;13" gives 12 alone.
    for (size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
        const std::string entry = text.substr(start, end - start);
        auto id = parseDecimal(entry);
        // The sign test also turns away "-0", whose value is not negative. entry[0] is read once
        // parsing has succeeded.
        if (id && *id >= 0 && entry[0] != '-') ids.push_back(*id);
    }
    return ids;
}

// The mails of a getfriend answer that were sent today (the server's copy of the sent list).
std::vector<MsgData> sentMails(const Json& mails) {
    std::vector<MsgData> out;
    for (const Json& e : mails.GetArray()) {
        if (!e.IsObject()) continue;
        auto to = int32Of(e, "tuid"), time = int32Of(e, "createtime");
        auto state = int32Of(e, "status"), type = int32Of(e, "type");
        // An entry lacking one of the four is skipped. The sender is not read, because
        // InsertAlSendMsg fills in the player.
        if (!to || !time || !state || !type) continue;
        MsgData m;
        m.toId = *to;
        m.time = *time;
        m.state = *state;
        m.type = *type;
        out.push_back(m);
    }
    return out;
}

std::vector<FriendData> listedFriends(const Json& friends) {
    std::vector<FriendData> out;
    for (const Json& e : friends.GetArray()) {
        if (!e.IsObject()) continue;
        auto level = int32Of(e, "bestlevel"), id = int32Of(e, "friendUid");
        auto stars = int32Of(e, "star"), type = int32Of(e, "type");
        auto head = entryTextOf(e, "headurl"), surpass = entryTextOf(e, "surpass");
        auto honor = entryTextOf(e, "honor"), nick = entryTextOf(e, "nickname");
        // Required in full, because insertFriend overwrites the held entry with these values and a
        // gap would blank a good one.
        if (!level || !id || !stars || !type || !head || !surpass || !honor || !nick) continue;
        FriendData f;
        f.userId = *id;
        // Held to the map: 0 becomes 1 and 999 becomes 301.
        f.bestLevel = std::clamp(*level, 1, GameDao::kLastLevel);
        // Three stars a level at most: a hostile total would top the friends' ranking.
        f.starTotal = std::clamp(*stars, 0, GameDao::kMaxStars);
        f.type = *type;
        f.headImage = *head;
        f.surpass = *surpass;
        f.honor = *honor;
        f.nickName = *nick;
        out.push_back(f);
    }
    return out;
}

std::vector<MsgData> receivedMails(const Json& mails) {
    std::vector<MsgData> out;
    for (const Json& e : mails.GetArray()) {
        if (!e.IsObject()) continue;
        auto from = int32Of(e, "fuid"), mailId = int32Of(e, "mailid");
        auto state = int32Of(e, "status"), type = int32Of(e, "type");
        // These four identify a mail in sameReceived, and three of them in the replies, so none
        // can be defaulted.
        if (!from || !mailId || !state || !type) continue;
        MsgData m;
        m.fromId = *from;
        m.mailId = *mailId;
        m.state = *state;
        m.type = *type;
        m.headImage = entryTextOf(e, "fheadurl").value_or("");
        // Name and picture may be missing. An empty name is later replaced by the id in
        // applyMailList.
        m.nickName = entryTextOf(e, "fnickname").value_or("");
        out.push_back(m);
    }
    return out;
}
}  // namespace

// Called on the database thread. The branches write flags and deletions without listsMutex_; the
// lock is taken when a list is applied.
void GameDao::disposeResponseData(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    // A broken or unsuccessful answer changes nothing, so the uploaded row keeps its flag.
    if (doc.HasParseError() || !doc.IsObject() || !isTrue(doc, "success")) return;
    auto method = textOf(doc, "method");
    if (!method) return;
    auto dataId = numberOf(doc, "dataId");
    if (*method == "battle") {
        // Log rows have served their purpose once confirmed. The t4 row below is the record
        // itself, so it stays and just has its flag set.
        if (dataId) deleteTblData(DbTable::t13, *dataId);
    } else if (*method == "buyprop") {
        if (dataId) deleteTblData(DbTable::t14, *dataId);
    } else if (*method == "bestbattle") {
        if (dataId) updateFlag(DbTable::t4, *dataId, 1);
        if (mismatched(doc)) accountMismatch = true;
    } else if (*method == "tool") {
        updateToolFlag("tool");
        if (mismatched(doc)) accountMismatch = true;
    } else if (*method == "getfriend") {
        // One answer settles both requests. The flags are set before the error code is looked at,
        // so a refused answer also ends the request until insertGetFriend or insertGetFriendMail
        // marks it due again.
        updateToolFlag("getfriend");
        updateToolFlag("getfriend_mail");
        const Json* friends = arrayOf(doc, "friends");
        // A missing list must stop here: applied as an empty one, it would remove the friends
        // held. A list that is present but empty does exactly that.
        if (!errorCodeOk(doc) || !friends) return;
        const Json* mails = arrayOf(doc, "mails");
        applyFriendList(listedFriends(*friends),
                        mails ? sentMails(*mails) : std::vector<MsgData>());
    } else if (*method == "postmail") {
        // The list of ids takes precedence; the single dataId is used when the list is absent or
        // not a text.
        if (auto list = textOf(doc, "dataIdList")) {
            for (int64_t id : idList(*list)) updateFlag(DbTable::t12, id, 1);
        } else if (dataId) {
            updateFlag(DbTable::t12, *dataId, 1);
        }
    } else if (*method == "getmail") {
        // As with getfriend, the request is settled even if the mails cannot be used.
        updateToolFlag("getmsg");
        const Json* mails = arrayOf(doc, "mails");
        if (errorCodeOk(doc) && mails) applyMailList(receivedMails(*mails));
    }
}

// Makes the friend list equal to the server's by mark and sweep: clear the marks, let insertFriend
// set them, then remove what stayed unmarked.
void GameDao::applyFriendList(const std::vector<FriendData>& listed,
                              const std::vector<MsgData>& sent) {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    // Must precede the friends: insertFriend derives a new friend's times from the sent list, and
    // these mails would otherwise be missed. They are persisted because they may have no row here
    // yet.
    for (const MsgData& m : sent) InsertAlSendMsg(m.toId, m.type, m.state, m.time, true);
    for (FriendData& f : lists_.friends) f.seen = false;
    const int32_t me = playerId();
    for (FriendData f : listed) {
        f.nickName = shownName(f.nickName, f.userId);
        // The player's own entry takes level, stars, name and picture from this device, overriding
        // the server's copy and the name set above.
        if (f.userId == me) {
            Bridge b = bridge();
            // The map places the player's own marker on a level, so the key is held to the map.
            f.bestLevel = std::clamp(TUserDefault::GetInstance()->readShared(prefs::kLevel), 1,
                                     GameDao::kLastLevel);
            f.starTotal = lists_.totalStars;
            f.nickName = b.nickName;
            f.headImage = b.headImage;
        }
        insertFriend(f);
    }
    auto& friends = lists_.friends;
    // The deletes are queued while the ids are still in the list. No type 2 mail is written as in
    // deleteFriend, because the server already lacks these friends.
    for (const FriendData& f : friends) {
        if (!f.seen) {
            pushData(
                WorkItem::make(DbTable::t11, WorkKind::Delete, " where f1=?", {int64_t{f.userId}}));
        }
    }
    friends.erase(
        std::remove_if(friends.begin(), friends.end(), [](const FriendData& f) { return !f.seen; }),
        friends.end());
    sortFriends();
    // Raised last, when the list is complete and sorted.
    ++updateLevel;
}

void GameDao::applyMailList(const std::vector<MsgData>& mails) {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    for (MsgData m : mails) {
        // Replaced before the insert, so the inbox and the t12 row carry the same name.
        m.nickName = shownName(m.nickName, m.fromId);
        insertMsgData(m);
    }
}

namespace {
// Opens the file for one direct change of the database thread and closes it again.
void runDirect(const std::string& path, bool (*run)(const std::string&, const DbValues&),
               const std::string& sql, const DbValues& values) {
    // If the file cannot be opened the change is dropped, and the result of the statement is not
    // reported either. Callers cannot tell, and the row then keeps its old flag.
    if (!DBUtil::initDB(path)) return;
    run(sql, values);
    DBUtil::closeDB();
}
}  // namespace

// `rowId` is the table's own id column, which the server returns as dataId, not the union id in
// f11. The values follow the placeholders: flag first, then id.
void GameDao::updateFlag(DbTable table, int64_t rowId, int flag) {
    runDirect(dbPath_, DBUtil::updateData,
              std::string("update ") + tableName(table) + " set flag=? where id=?",
              {int64_t{flag}, rowId});
}

// Deletes a single confirmed row by its id; an id that matches nothing changes nothing.
void GameDao::deleteTblData(DbTable table, int64_t rowId) {
    runDirect(dbPath_, DBUtil::deleteData,
              std::string("delete from ") + tableName(table) + " where id=?", {rowId});
}

// The counterpart of specialDue: `type` must be spelled as there, since it is matched against f1
// of t7.
void GameDao::updateToolFlag(const std::string& type) {
    runDirect(dbPath_, DBUtil::updateData,
              std::string("update ") + tableName(DbTable::t7) + " set flag=1 where f1=?", {type});
}
