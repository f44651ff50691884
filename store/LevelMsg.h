// What the database holds of one level: its best result and its lost attempts since a win.
#pragma once

struct LevelMsg {
    int level = -1;  // -1 while the level has no t4 row in memory
    int bestScore = 0;
    int bestStars = 0;
    int lostTime = 0;
    int bestRank = 999;

    bool loaded() const { return level != -1; }
};
