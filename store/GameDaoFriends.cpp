// The friend list: held sorted by stars, mirrored into t11.
#include <algorithm>

#include "store/GameDao.h"

// Keeps the friend list in memory and queues a matching t11 statement for the rows it adds,
// changes or removes. Entries are looked up by user id, and the returned pointer is good just
// until the vector grows, shrinks or is sorted. This lookup and sortFriends take no lock, so their
// callers must hold listsMutex_. insertFriend does not sort, which leaves the caller to run
// sortFriends once its changes are in.
FriendData* GameDao::findFriend(int32_t userId) {
    for (FriendData& f : lists_.friends) {
        if (f.userId == userId) return &f;
    }
    return nullptr;
}

// Most stars first; friends with equal totals keep their relative order, so a refresh does not
// shuffle them.
void GameDao::sortFriends() {
    std::stable_sort(
        lists_.friends.begin(), lists_.friends.end(),
        [](const FriendData& a, const FriendData& b) { return a.starTotal > b.starTotal; });
}

// A known user id is updated in place and keeps its stored times: the statement leaves f10 and f11
// alone. An unknown one is appended at the end.
void GameDao::insertFriend(const FriendData& f) {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    if (FriendData* held = findFriend(f.userId)) {
        held->bestLevel = f.bestLevel;
        held->starTotal = f.starTotal;
        held->honor = f.honor;
        held->surpass = f.surpass;
        held->type = f.type;
        held->nickName = f.nickName;
        held->headImage = f.headImage;
        // Saves the entry from the sweep in applyFriendList, which removes those still unseen.
        held->seen = true;
        pushData(WorkItem::make(
            DbTable::t11, WorkKind::Update, " set f2=?,f3=?,f4=?,f5=?,f6=?,f7=?,f8=? where f1=?",
            {int64_t{f.bestLevel}, f.nickName, f.headImage, int64_t{f.starTotal}, f.honor,
             f.surpass, int64_t{f.type}, int64_t{f.userId}}));
        return;
    }
    // A full list turns the newcomer away before a row is queued, so t11 gets no friend that
    // memory lacks. Friends already held were handled above and can still be updated.
    if (lists_.friends.size() >= static_cast<size_t>(kMaxFriends)) return;
    FriendData added;
    added.copy(f);
    // Overrides the copied times with those found in the sent list.
    initFriendTime(added);
    added.seen = true;
    lists_.friends.push_back(added);
    pushData(
        WorkItem::make(DbTable::t11, WorkKind::Insert,
                       " (f1,f2,f3,f4,f5,f6,f7,f8,f10,f11) values (?,?,?,?,?,?,?,?,?,?)",
                       {int64_t{added.userId}, int64_t{added.bestLevel}, added.nickName,
                        added.headImage, int64_t{added.starTotal}, added.honor, added.surpass,
                        int64_t{added.type}, int64_t{added.getTime}, int64_t{added.sendTime}}));
}

void GameDao::deleteFriend(int index) {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    if (index < 0 || static_cast<size_t>(index) >= lists_.friends.size()) return;
    // Read before the erase, as the mail below still needs the id.
    const int32_t id = lists_.friends[index].userId;
    pushData(WorkItem::make(DbTable::t11, WorkKind::Delete, " where f1=?", {int64_t{id}}));
    // The removal reaches the server as a mail of type 2.
    insertMsg(playerId(), id, 2, 0, 0, "", "", "", "");
    lists_.friends.erase(lists_.friends.begin() + index);
}

// Note the crossed order: getTime goes to f10 and sendTime to f11. An unknown friend is ignored.
void GameDao::updateFriendTime(const FriendData& f) {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    FriendData* held = findFriend(f.userId);
    if (!held) return;
    held->sendTime = f.sendTime;
    held->getTime = f.getTime;
    pushData(WorkItem::make(DbTable::t11, WorkKind::Update, " set f10=?,f11=? where f1=?",
                            {int64_t{f.getTime}, int64_t{f.sendTime}, int64_t{f.userId}}));
}

// Takes the latest matching time from the sent list, or 0 without one. Type 3 mails sent to the
// friend at 100 and 250 give getTime 250; type 4 does the same for sendTime.
void GameDao::initFriendTime(FriendData& f) const {
    std::lock_guard<std::recursive_mutex> lock(listsMutex_);
    f.getTime = 0;
    f.sendTime = 0;
    for (const MsgData& m : lists_.sent) {
        if (m.toId != f.userId) continue;
        if (m.type == 3) f.getTime = std::max(f.getTime, m.time);
        if (m.type == 4) f.sendTime = std::max(f.sendTime, m.time);
    }
}
