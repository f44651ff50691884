// One played level as the board counted it, and the three log texts sent to the server.
#pragma once

#include <cstdint>
#include <string>

struct BattleLogData {
    int32_t levelId = 0, isWin = 0, levelMoves = 0, useMoves = 0, score = 0, totalScore = 0,
            star = 0, battleTime = 0, losttime = 0;
    int32_t fruit1 = 0, fruit2 = 0, fruit3 = 0, fruit4 = 0, fruit5 = 0, fruit6 = 0;
    int32_t hetao = 0, line = 0, peach = 0, block = 0, box = 0, maoqiu = 0, pig = 0, duye = 0,
            leftscore = 0, jam = 0, mouse = 0;
    int32_t unlogged = 0;  // counted by the board, never sent
    int32_t mogu = 0;
    int32_t hammer = 0, magic = 0, addstep = 0, supermagic = 0, addtime = 0, fresh = 0, swap = 0,
            addstep2 = 0, addtime2 = 0;

    // `createTime`: the device time when the log is written.
    std::string getLevelLog(int64_t createTime) const;
    std::string getToolLog() const;
    std::string getTargetLog() const;
};
