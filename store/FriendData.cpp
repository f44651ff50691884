// A friend's once-a-day power rules.
#include "store/FriendData.h"

#include "engine/base/Log.h"
#include "store/CalendarDay.h"

// Compares calendar days, not elapsed hours, so power sent just before midnight can be sent again
// just after it. copy() takes over a friend's data but leaves the seen mark alone.
bool FriendData::canSendPower(int64_t now) const {
    return calendarDay(sendTime) != calendarDay(now);
}

bool FriendData::canAskPower(int64_t now) const {
    bool can = calendarDay(getTime) != calendarDay(now);
    eng::log("ttt %d %d %d %d %d", userId, getTime, static_cast<int>(calendarDay(getTime)),
             static_cast<int>(calendarDay(now)), can ? 1 : 0);
    return can;
}

void FriendData::copy(const FriendData& other) {
    bool keep = seen;
    *this = other;
    seen = keep;
}
