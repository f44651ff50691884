// Board set-up: the cells of a level with their tiles, fences, pieces, covers, conveyors and
// animals, the fence mirrors and the walnut exits.
#include <vector>

#include "board/FruitNode.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/base/Log.h"
#include "level/CreatureCheck.h"
#include "level/LevelCheck.h"
#include "level/LevelCodes.h"
#include "level/RescueRules.h"
#include "level/pieces/MarkSprite.h"

namespace {

bool isTileKind(int code) {
    return (code >= kMapBlock1 && code <= kMapMouseEnd) || code == kMapSnakeRoute;
}

bool isFencePiece(int code) {
    return code >= kWeilanTop && code <= kWeilanRight + kWeilanKind2Offset;
}

}  // namespace

void GameLayer::InitLevel() {
    removeBackground();
    placeBackground();
    GameObject::clearPresenceFlags();
    InitFruit();
    InitHetao();
    levelHasFence = false;
    for (const LevelFault& fault : LevelCheck::faults(record)) {
        if (!fault.text.empty()) {
            eng::log("level %d: %s", curLevel, fault.text.c_str());
            continue;
        }
        eng::log("level %d: cell (%d,%d): unknown cover code %d", curLevel, fault.row, fault.col,
                 fault.code);
    }
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (record.mapGrid[r][c] != 0) makeCell(r, c);
        }
    }
    // The cells play the mended level; the record stays the level as its file has it.
    ChengyuInfo played = record;
    LevelCheck::mend(played);
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (cells[r][c]) fillCell(cells[r][c], played);
        }
    }
    // A level that grows mushrooms runs their step even when none stands at the start.
    if (record.moguMaxNum > 0) GameObject::s_have_mogu_ = true;
    placeCreatureRoutes();
    // Corner conveyors take their direction from the straight pieces, so they come second.
    for (bool corners : {false, true}) {
        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                int code = record.transGrid[r][c];
                if (cells[r][c] && code != 0 && (code == kTransAutoCorner) == corners) {
                    cells[r][c]->AddTrans(code);
                }
            }
        }
    }
    std::vector<rescue::Anchor> animals;
    rescue::scan(record, &animals, nullptr);
    for (const rescue::Anchor& a : animals) {
        if (cells[a.row][a.col]) cells[a.row][a.col]->AddRescue(a.kind);
    }
    if (levelHasFence) mirrorFences();
    placeWalnutExits();
}

void GameLayer::fillCell(GameObject* cell, const ChengyuInfo& level) {
    int r = cell->getRow(), c = cell->getCol();
    int colour = level.colorGrid[r][c] != 0 ? level.colorGrid[r][c] : preColor[r][c];
    if (isTileKind(level.mapGrid[r][c])) cell->AddMap(level.mapGrid[r][c]);
    if (isFencePiece(level.weilanGrid[r][c])) {
        levelHasFence = true;
        cell->setWeilan(level.weilanGrid[r][c]);
    }
    // A code that names no cover plays as none; the set-up has logged it.
    int mark =
        LevelCheck::isKnownMarkCode(level.markGrid[r][c]) ? level.markGrid[r][c] : int(kMarkNone);
    int piece = level.pieceGrid[r][c];
    if (mark == kMarkNone) {
        // Without preset walnuts, colour 6 of the colour layer stands for the walnut.
        if (level.presetHetaoNum == 0 && colour == kColorApple) {
            cell->AddFruit(colour, kPieceWalnut);
            return;
        }
        switch (piece) {
            case kPieceFruit:
            case kPieceDiscolour:
            case kPieceStoneA:
            case kPieceStoneB:
            case kPieceMogu:
            case kPieceMonster:
                placeFruit(cell, colour, piece);
                break;
            case kPieceWalnut:
                placeFruit(cell, colour, level.presetHetaoNum == 0 ? kPieceFruit : kPieceWalnut);
                break;
            default:
                break;
        }
        return;
    }
    cell->AddMark3(mark, creature::creatureHp(level, mark));
    if (MarkSprite::canPlaceFruitKind(mark) && (piece == kPieceFruit || piece == kPieceDiscolour)) {
        placeFruit(cell, colour, piece);
    }
}

void GameLayer::placeFruit(GameObject* cell, int colour, int kind) {
    cell->AddFruit(colour, kind);
    if (kind == kPieceMogu) cell->SetMoguHp(record.moguMinHp, record.moguMaxHp);
    cell->setEffectState(record.effectGrid[cell->getRow()][cell->getCol()], false);
}

// A fence stands between two cells: the neighbour across the fenced side gets the opposite
// side of the same kind.
void GameLayer::mirrorFences() {
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            int code = record.weilanGrid[r][c];
            if (!cells[r][c] || !isFencePiece(code)) continue;
            int kindOffset = code > kWeilanRight ? kWeilanKind2Offset : 0;
            int side = code - kindOffset;
            static const int opposite[] = {0, kWeilanBottom, kWeilanTop, kWeilanRight, kWeilanLeft};
            static const int dr[] = {0, -1, 1, 0, 0}, dc[] = {0, 0, 0, -1, 1};
            if (GameObject* other = getObject(r + dr[side], c + dc[side])) {
                other->setWeilanOnlyType(opposite[side] + kindOffset);
            }
        }
    }
}

void GameLayer::placeWalnutExits() {
    for (int c = 0; c < kSize; ++c) {
        if (record.hetaoJiepan[c] <= 0) continue;
        walnutExits_[c] = eng::Sprite::create("img/zelka/hetaojiepan.png");
        walnutExits_[c]->setPosition(walnutExitPos[c]);
        getLayers().tile->addChild(walnutExits_[c].get());
        getTileClip()->pokeHoleAtPoint(eng::Sprite::create("img/zelka/hetaojiepan.png"),
                                       walnutExitPos[c]);
    }
}
