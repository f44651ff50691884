// Cell codes of the level grids, one enum per layer; the cover codes are also the cover kinds.
#pragma once

// "one": the cell map and the tile under the piece; any other non-zero code is a plain cell.
enum MapCode : int {
    kMapNone = 0,
    kMapPlain = 1,
    kMapBlock1 = 2,
    kMapBlock2 = 3,
    kMapMouseStart = 4,
    kMapMouseRoute = 5,
    kMapMouseEnd = 6,
    kMapMouseRouteDug = 7,  // only in play: a route the mice have dug
    kMapMouseEndDug = 8,    // only in play: a dug home
    kMapSnakeRoute = 10,
};

// "eff_set": the file writes a star as 4; the record stores the board's star effect 100.
enum EffectFileCode : int { kEffectFileStar = 4 };

// "three": covers and creatures.
enum MarkCode : int {
    kMarkNone = 0,
    kMarkBoxMin = 1,
    kMarkBoxMax = 5,
    kMarkWeb1 = 6,
    kMarkWeb2 = 7,
    kMarkMogu1 = 8,
    kMarkMogu2 = 9,
    kMarkEmpty = 10,
    kMarkCloud = 11,
    kMarkDuye = 12,
    kMarkArmourCloud = 13,
    kMarkArmourCloudBoss = 14,
    kMarkAppleTree = 15,
    kMarkRainbowCloud1 = 16,
    kMarkRainbowCloud2 = 17,
    kMarkRainbowGem1 = 18,
    kMarkRainbowGem2 = 19,
    kMarkBallMin = 20,
    kMarkBallMax = 22,
    kMarkPig = 23,
    kMarkWorm = 24,
    kMarkJam = 25,
    kMarkVineMin = 26,
    kMarkVineMax = 28,
    kMarkMouse = 29,
    kMarkBear = 30,
    kMarkSnake = 31,
};

// "weilan": sides of fence kind 1; add kWeilanKind2Offset for the same sides of kind 2.
enum WeilanCode : int {
    kWeilanTop = 1,
    kWeilanBottom = 2,
    kWeilanLeft = 3,
    kWeilanRight = 4,
    kWeilanKind2Offset = 4,
};

// "trans": conveyor pieces.
enum TransCode : int {
    kTransUp = 1,
    kTransDown = 2,
    kTransLeft = 3,
    kTransRight = 4,
    kTransAutoCorner = 5,
};

// "rescue": every cell an animal covers carries its code.
enum RescueCode : int {
    kRescueFerret = 10,    // 1 column by 2 rows
    kRescueCat = 11,       // 2 columns by 1 row
    kRescueWhale = 12,     // 3 columns by 2 rows
    kRescueElephant = 13,  // 3 columns by 3 rows
};

// "hetaojiepan": only this code collects walnuts; any code above 0 draws the exit picture.
enum HetaoExitCode : int { kHetaoExit = 1 };
