// Mail: the inbox, the sent list of today, and the t12 rows behind them.
#include "store/DbClock.h"
#include "store/GameDao.h"

namespace {
// Records mails sent and received in memory and queues their t12 rows. An outgoing mail gets the
// game time, is noted in the sent list and is queued with flag 0, which keeps it due until the
// server's answer sets the flag to 1. An incoming mail is refused if it was answered or is already
// held; otherwise it enters the inbox and is queued with flag 1, as nothing has to be sent. Both
// lists stop growing at kMaxMails.
bool sameSent(const MsgData& m, int32_t receiver, int32_t type, int32_t state) {
    return m.toId == receiver && m.type == type && m.state == state;
}

// Name and picture are left out, so a mail delivered again under a changed name is still the same.
// A different state makes it another entry.
bool sameReceived(const MsgData& a, const MsgData& b) {
    return a.fromId == b.fromId && a.state == b.state && a.type == b.type && a.mailId == b.mailId;
}
}  // namespace

void GameDao::queueMail(const MsgData& row, int flag) {
    // The counter is atomic, so the game thread and the database thread cannot draw the same union
    // id.
    int32_t unionId = msgUnionId++;
    pushData(WorkItem::make(
        DbTable::t12, WorkKind::Insert,
        " (f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,f11,flag) values (?,?,?,?,?,?,?,?,?,?,?,?)",
        {int64_t{row.fromId}, int64_t{row.toId}, int64_t{row.type}, int64_t{row.state},
         int64_t{row.time}, row.headImage, row.secondImage, row.nickName, row.secondName,
         int64_t{row.mailId}, int64_t{unionId}, int64_t{flag}}));
}

void GameDao::insertMsg(int sender, int receiver, int type, int state, int mailId,
                        const std::string& senderImage, const std::string& receiverImage,
                        const std::string& senderName, const std::string& receiverName) {
    MsgData m;
    m.fromId = sender;
    m.toId = receiver;
    m.type = type;
    m.state = state;
    m.mailId = mailId;
    m.headImage = senderImage;
    m.secondImage = receiverImage;
    m.nickName = senderName;
    m.secondName = receiverName;
    insertMsg(m);
}

// The mail id selects what is kept: -1 reaches just the sent list, 0 also gets a row, and 5 gets a
// row and a place in the replies. The caller's time is overwritten.
void GameDao::insertMsg(const MsgData& m) {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    MsgData row = m;
    row.time = static_cast<int32_t>(clock_.gameTime());
    // No persist, since the row is queued below. A duplicate or a full sent list does not stop
    // that row.
    InsertAlSendMsg(row.toId, row.type, row.state, row.time, false);
    if (row.mailId > 0) lists_.replies.insert({row.fromId, row.type, row.mailId});
    // A negative mail id notes the mail in the sent list only.
    if (row.mailId >= 0) queueMail(row, 0);
}

void GameDao::InsertAlSendMsg(int receiver, int type, int state, int time, bool persist) {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    auto& sent = lists_.sent;
    if (sent.size() >= static_cast<size_t>(kMaxMails)) return;
    for (const MsgData& m : sent) {
        // The first entry keeps its time: a repeat at 250 of a mail noted at 100 leaves 100.
        if (sameSent(m, receiver, type, state)) return;
    }
    MsgData m;
    m.toId = receiver;
    m.type = type;
    m.state = state;
    m.time = time;
    sent.push_back(m);
    // Used for mails the server reports as sent. Coming after the duplicate test, it writes no
    // second row when the server repeats its list.
    if (persist) {
        m.fromId = playerId();
        queueMail(m, 1);
    }
}

void GameDao::insertMsgData(const MsgData& m) {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    auto& inbox = lists_.inbox;
    // Entries marked deleted still count towards the limit.
    if (inbox.size() >= static_cast<size_t>(kMaxMails)) return;
    // Answered already (perhaps before a restart): taking it again would credit a gift twice.
    if (lists_.replies.count({m.fromId, m.type, m.mailId})) return;
    // Entries marked deleted match as well, so a mail removed earlier is not taken again while its
    // entry remains.
    for (const MsgData& held : inbox) {
        if (sameReceived(held, m)) return;
    }
    MsgData kept;
    kept.fromId = m.fromId;
    kept.headImage = m.headImage;
    kept.nickName = m.nickName;
    kept.mailId = m.mailId;
    kept.state = m.state;
    kept.type = m.type;
    inbox.push_back(kept);
    // Time and receiver texts go to the row alone; the inbox entry does not carry them.
    MsgData row = kept;
    row.time = static_cast<int32_t>(clock_.gameTime());
    row.secondImage = " ";
    row.secondName = " ";
    queueMail(row, 1);
}

void GameDao::deleteMsg(const MsgData& m) {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    pushData(
        WorkItem::make(DbTable::t12, WorkKind::Delete, " where f1=? and f3=? and f4=? and f10=?",
                       {int64_t{m.fromId}, int64_t{m.type}, int64_t{m.state}, int64_t{m.mailId}}));
    for (MsgData& held : lists_.inbox) {
        // Marked, not erased, so that insertMsgData still recognises the mail if the server sends
        // it again.
        if (sameReceived(held, m)) held.deleted = true;
    }
}
