// The level record: everything one level file defines, fixed-size, made once per level.
#pragma once

// Grids are indexed [row][column], row 0 on top; the used area starts at [0][0].
struct ChengyuInfo {
    static constexpr int kSize = 9;       // the board is at most 9 x 9 cells
    static constexpr int kMaxShouji = 4;  // a level has at most four goals
    using Grid = int[kSize][kSize];

    int level = 0;  // level index counted from 0
    int score = 0;
    int blockNum = 0;
    int moves = 0;
    int time = 0;
    int rows = kSize;
    int cols = kSize;
    int minCol = 0;  // used area, counted from 1
    int maxCol = 0;
    int minRow = 0;
    int maxRow = 0;
    Grid mapGrid = {};
    Grid pieceGrid = {};
    Grid colorGrid = {};
    Grid effectGrid = {};
    Grid markGrid = {};
    Grid weilanGrid = {};
    Grid transGrid = {};
    Grid rescueGrid = {};
    bool hasPieceGrid = false;
    bool hasMarkGrid = false;
    bool spareFlag = false;
    int shoujiType[kMaxShouji] = {};
    int shoujiNum[kMaxShouji] = {};
    int shoujiCount = 0;
    int hetaoNum = 0;
    int presetHetaoNum = 0;
    int hetaoJiepan[kSize] = {};
    int duyeNum = 0;
    int peachNum = 0;
    int lineXiaochuNum = 0;
    int boxNum = 0;
    int maoqiuNum = 0;
    int pigHp = 0;
    int pigNum = 0;
    int jamHp = 0;
    int jamNum = 0;
    int mouseNum = 0;
    int bearNum = 0;
    int bearHp = 0;
    int moguMaxNum = 0;
    int moguMaxHp = 0;
    int moguMinHp = 0;
    int moguNum = 0;
    int ferretNum = 0;
    int catNum = 0;
    int whaleNum = 0;
    int elephantNum = 0;
    int monsterNum = 0;
    int snakeNum = 0;
    int snakeHp = 0;
};

// Every field equal.
bool operator==(const ChengyuInfo& a, const ChengyuInfo& b);
inline bool operator!=(const ChengyuInfo& a, const ChengyuInfo& b) {
    return !(a == b);
}
