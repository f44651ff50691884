// The level-result log texts.
#include "store/BattleLogData.h"

#include <cstdio>

namespace {
// Writes a played level's counters as "name:value;" texts, each through one `printf`-style helper.
// The buffer suffices: a 32-bit number takes at most 11 characters, so the longest text, with 18
// values, stays under 330.
template <typename... Args>
std::string format(const char* fmt, Args... args) {
    char buf[512];
    snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}
}  // namespace

std::string BattleLogData::getLevelLog(int64_t createTime) const {
    return format(
        "levelId:%d;isWin:%d;levelMoves:%d;useMoves:%d;score:%d;totalScore:%d;star:%d;"
        "battleTime:%d;createTime:%d;losttime:%d;",
        levelId, isWin, levelMoves, useMoves, score, totalScore, star, battleTime,
        static_cast<int32_t>(createTime), losttime);
}

std::string BattleLogData::getToolLog() const {
    return format(
        "hammer:%d;magic:%d;addstep:%d;supermagic:%d;addtime:%d;fresh:%d;swap:%d;addstep2:%d;"
        "addtime2:%d;",
        hammer, magic, addstep, supermagic, addtime, fresh, swap, addstep2, addtime2);
}

std::string BattleLogData::getTargetLog() const {
    // The values follow the format's order, not the declaration's: `block` comes before `peach`
    // here.
    return format(
        "fruit1:%d;fruit2:%d;fruit3:%d;fruit4:%d;fruit5:%d;fruit6:%d;hetao:%d;line:%d;block:%d;"
        "peach:%d;box:%d;maoqiu:%d;pig:%d;duye:%d;leftscore:%d;jam:%d;mouse:%d;mogu:%d;",
        fruit1, fruit2, fruit3, fruit4, fruit5, fruit6, hetao, line, block, peach, box, maoqiu, pig,
        duye, leftscore, jam, mouse, mogu);
}
