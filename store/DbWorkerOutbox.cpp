// The outbox uploads of a cycle: the mail check, one record, one mail batch and one special
// request per interval.
#include "engine/base/Log.h"
#include "net/Util.h"
#include "store/DBUtil.h"
#include "store/DbWorker.h"
#include "store/DecimalText.h"
#include "store/GameDao.h"
#include "store/OutboxUploader.h"

namespace {
// Sends waiting rows to the server in small portions through the uploader. Each list is a copy of
// rows in memory with a position, and the database is read again only when a list, or all three
// record lists together, have been walked to the end. runOnce() decides when the three interval
// uploads run; each restarts its timer after sending or after finding nothing. Nothing here
// changes a stored row: only the position moves on.
constexpr size_t kMailsPerBatch = 10;
// The mail check runs every 30 s.
constexpr int64_t kMailCheckAfter = 29;

// The empty text is static because a reference to it is returned. Otherwise the reference points
// into the row and is valid only as long as the row is.
const std::string& field(const TextRow& row, const char* name) {
    static const std::string none;
    auto it = row.find(name);
    return it == row.end() ? none : it->second;
}

// A column that is absent reads as an empty text and so gives 0, as does one that is not a number.
int32_t number(const TextRow& row, const char* name) {
    return decimalOrZero(field(row, name));
}

// Opens the database for a read of the pending lists; the reads yield nothing when it fails.
struct ReadSession {
    explicit ReadSession(const std::string& path) : open(DBUtil::initDB(path)) {}
    ~ReadSession() {
        // Closes only what this session opened, on whichever path the scope is left.
        if (open) DBUtil::closeDB();
    }
    bool open;
};

// Reads a list again once it has been walked to its end. False, with `readEmpty` set and the
// timer restarted, when nothing is waiting: the step ends there.
bool refill(const std::string& path, OutboxList& list, std::vector<TextRow> (*read)(),
            bool& readEmpty, int64_t& timer, int64_t now) {
    // With rows left there is no database access, and neither readEmpty nor the timer changes.
    if (!list.atEnd()) return true;
    ReadSession db(path);
    list.reset(read());
    // Straight after a reset, being at the end means that the read returned no row.
    readEmpty = list.atEnd();
    // The caller returns without sending in this case, so the timer must restart here; otherwise
    // the caller restarts it after its upload.
    if (readEmpty) timer = now;
    return !readEmpty;
}
}  // namespace

// The range is cut at the end of rows: with 23 rows, from 20 and count 10 give the three objects
// 20, 21 and 22. An empty range gives "[]".
std::string DbWorker::mailListText(const std::vector<TextRow>& rows, size_t from, size_t count) {
    std::string text = "[";
    for (size_t i = from; i < from + count && i < rows.size(); ++i) {
        const TextRow& r = rows[i];
        if (i > from) text += ",";
        text += "{" + Util::toJsonInt("id", number(r, "id")) + "," +
                Util::toJsonString("fid", field(r, "f1")) + "," +
                Util::toJsonString("tid", field(r, "f2")) + "," +
                Util::toJsonInt("type", number(r, "f3")) + "," +
                Util::toJsonInt("state", number(r, "f4")) + "," +
                Util::toJsonInt("mailid", number(r, "f10")) + "," +
                Util::toJsonInt("unionid", number(r, "f11")) + "," +
                Util::toJsonString("furl", field(r, "f6")) + "," +
                Util::toJsonString("turl", field(r, "f7")) + "," +
                Util::toJsonString("fname", field(r, "f8")) + "," +
                Util::toJsonString("tname", field(r, "f9")) + "}";
    }
    return text + "]";
}

// The comparison is on whole seconds: a gap of 29 returns, 30 posts. The timer moves only when a
// check is posted, so one that fell due during a level goes out in the first foreground cycle with
// levelScene set.
void DbWorker::mailCheckStep(int64_t now) {
    // Only the map shows new mail; a level in play does not need it.
    if (now - outbox_.mSysTime3 <= kMailCheckAfter || !GameDao::levelScene) return;
    uploader_.PostCheckMsg();
    outbox_.mSysTime3 = now;
}

// The three record lists share one timer and one row goes out per interval: two best results and
// one battle take three intervals before the next read.
void DbWorker::recordStep(int64_t now) {
    Outbox& o = outbox_;
    if (o.best.atEnd() && o.battles.atEnd() && o.buyprops.atEnd()) {
        ReadSession db(dao_.dbPath());
        o.best.reset(outbox::readBestResults());
        o.battles.reset(outbox::readBattles());
        o.buyprops.reset(outbox::readBuyprops());
        eng::log("search db data wait %d", static_cast<int>(now - o.mSysTime));
        if (o.best.atEnd() && o.battles.atEnd() && o.buyprops.atEnd()) {
            o.mSysTime = now;
            return;
        }
    }
    eng::log("send data wait %d", static_cast<int>(now - o.mSysTime));
    sendRecord();
    o.mSysTime = now;
}

// Best results go first, then battles, then buyprops. The last branch takes a row without
// checking, so at least one list must have rows left, which recordStep() ensures.
void DbWorker::sendRecord() {
    Outbox& o = outbox_;
    if (!o.best.atEnd()) {
        const TextRow& r = o.best.rows[o.best.pos++];
        // The level text is part of the sealed value, so f2 and f3 can be decoded only with the
        // level of their own row; a mismatch is sent as "0".
        const std::string& level = field(r, "f1");
        uploader_.PostBestbattle(number(r, "id"), decimalOrZero(level),
                                 dao_.decodeData(field(r, "f2"), level, "f2"),
                                 dao_.decodeData(field(r, "f3"), level, "f3"));
    } else if (!o.battles.atEnd()) {
        const TextRow& r = o.battles.rows[o.battles.pos++];
        uploader_.PostBattle(number(r, "id"), field(r, "f1"), field(r, "f2"), field(r, "f3"));
    } else {
        const TextRow& r = o.buyprops.rows[o.buyprops.pos++];
        uploader_.PostBuyprop(number(r, "id"), field(r, "f1"), field(r, "f2"));
    }
}

void DbWorker::mailStep(int64_t now) {
    Outbox& o = outbox_;
    // Reset before the read, so that a statement carried out later in this cycle sets it again and
    // is noticed by the next one.
    dbchange1 = false;
    if (!refill(dao_.dbPath(), o.mails, outbox::readMails, o.mailReadEmpty, o.mSysTime1, now)) {
        return;
    }
    // The last batch may be shorter: 23 mails go out as 10, 10 and 3.
    const size_t count = std::min(kMailsPerBatch, o.mails.rows.size() - o.mails.pos);
    uploader_.PostMassMsg(mailListText(o.mails.rows, o.mails.pos, count));
    for (size_t i = o.mails.pos; i < o.mails.pos + count; ++i) {
        const TextRow& r = o.mails.rows[i];
        eng::log("from %s to %s type %s state %s mailid %s", field(r, "f1").c_str(),
                 field(r, "f2").c_str(), field(r, "f3").c_str(), field(r, "f4").c_str(),
                 field(r, "f10").c_str());
    }
    o.mails.pos += count;
    o.mSysTime1 = now;
}

void DbWorker::specialStep(int64_t now) {
    Outbox& o = outbox_;
    dbchange2 = false;
    if (!refill(dao_.dbPath(), o.specials, outbox::readSpecials, o.specialReadEmpty, o.mSysTime2,
                now)) {
        return;
    }
    // The reference stays valid to the end of the step because the list is not reset before the
    // next refill(). A type outside the four below sends nothing, yet its row is passed and the
    // timer restarts.
    const std::string& type = field(o.specials.rows[o.specials.pos++], "f1");
    if (type == "tool") {
        uploader_.postToolData();
    } else if (type == "getfriend") {
        uploader_.PostGetFriends();
    } else if (type == "getfriend_mail") {
        uploader_.PostGetFriendMail();
    } else if (type == "getmsg") {
        uploader_.PostGetMsg();
    }
    eng::log("send special type %s", type.c_str());
    o.mSysTime2 = now;
}
