// Board controller: the turn-end steps of clouds and poison leaves, and the search for the
// free cell a cloud drifts to, a leaf grows into or a boss splits onto.
#include <vector>

#include "app/base/GameRandom.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "level/pieces/MarkSprite.h"

namespace {
constexpr float kBossDeath = 1.0f;  // the boss's death plays while its clouds wait
constexpr float kCloudDrift = 0.6f;
constexpr int kBossReach = 2;  // the boss looks up to two rows and columns away

// Side neighbours in the order of directions 0 up, 1 down, 2 left, 3 right.
const int kDr[4] = {-1, 1, 0, 0}, kDc[4] = {0, 0, -1, 1};

bool isFruitPiece(int kind) {
    return kind == kPieceFruit || kind == kPieceDiscolour || kind == kPieceMogu ||
           kind == kPieceMonster;
}

// What each family may take: a leaf a plain fruit, a cloud a fruit or a walnut, the boss's
// clouds any cell without cover.
bool takes(const GameObject& cell, int kind) {
    if (cell.haveMark()) return false;
    const ElementLayer2* piece = cell.getElement();
    int pieceKind = piece ? piece->getType() : kPieceNone;
    switch (kind) {
        case kMarkDuye:
            return isFruitPiece(pieceKind) && !piece->haveEffect();
        case kMarkCloud:
            return isFruitPiece(pieceKind) || pieceKind == kPieceWalnut;
        default:
            return true;
    }
}

template <class Fn>
void eachCell(GameLayer& board, Fn fn) {
    for (auto& row : board.cells) {
        for (GameObject* cell : row) {
            if (cell) fn(cell);
        }
    }
}
}  // namespace

GameObject* GameLayer::findNullMark(int row, int col, int kind) {
    int start = int(GameRandom::next(4));
    for (int k = 0; k < 4; ++k) {
        int d = (start + k) % 4;
        GameObject* cell = getObject(row + kDr[d], col + kDc[d]);
        if (cell && takes(*cell, kind)) return cell;
    }
    if (kind != kMarkArmourCloudBoss) return nullptr;
    for (int r = row - kBossReach; r <= row + kBossReach; ++r) {
        for (int c = col - kBossReach; c <= col + kBossReach; ++c) {
            GameObject* cell = getObject(r, c);
            if (cell && takes(*cell, kind)) return cell;
        }
    }
    return nullptr;
}

void GameLayer::objectCloudOperate() {
    std::vector<GameObject*> clouds;
    eachCell(*this, [&](GameObject* cell) {
        if (cell->canMarkMove()) clouds.push_back(cell);
    });
    if (clouds.empty()) return;
    for (GameObject* cell : clouds) {
        if (cell->isArmorCloudBossDead() && !cell->getMark3()->isBossSplitting()) splitBoss(cell);
    }
    eng::log("cloud move...");
    for (GameObject* cell : clouds) {
        MarkSprite* cover = cell->getMark3();
        // A boss whose split has begun keeps its kind while it dies; it must not drift.
        if (!cover || !cover->isCloud() || cover->isBossSplitting()) continue;
        if (GameObject* to = findNullMark(cell->getRow(), cell->getCol(), kMarkCloud))
            driftCloud(cell, to);
    }
}

// Without a free cell the boss keeps its flag and splits at a later cloud step.
void GameLayer::splitBoss(GameObject* boss) {
    int r = boss->getRow(), c = boss->getCol();
    GameObject* first = findNullMark(r, c, kMarkArmourCloudBoss);
    if (!first) return;
    boss->PlayArmorCloudBossDead();
    first->AddArmorCloud2();
    if (GameObject* second = findNullMark(r, c, kMarkArmourCloudBoss)) {
        second->AddArmorCloud2();
        second->PlayArmor2CloudBirth(kBossDeath, boss->getPos(), second->getPos(), false);
    }
    first->PlayArmor2CloudBirth(kBossDeath, boss->getPos(), first->getPos(), true);
}

// The cloud moves on and the fruits stay: the one it leaves is free, the one it reaches
// covered.
void GameLayer::driftCloud(GameObject* from, GameObject* to) {
    eng::RefPtr<MarkSprite> cover = from->getMark3();
    to->setMark3(cover.get());
    from->clearMark3();
    cover->setTarget(to->getRow(), to->getCol());
    ++attempt.busyCount;
    cover->addActionCount();
    MarkSprite* moving = cover.get();
    cover->runAction(eng::Sequence::create({
        eng::EaseElasticOut::create(eng::MoveTo::create(kCloudDrift, to->getPos())),
        eng::CallFunc::create([this, moving] { callBackCloudMove(moving); }),
    }));
}

// At most one leaf grows in a turn, and none in a turn that killed one.
void GameLayer::objectDuyeOperate() {
    if (attempt.duyeKillCount != 0) return;
    std::vector<GameObject*> sources;
    eachCell(*this, [&](GameObject* cell) {
        if (cell->isDuye() || cell->isWorm()) sources.push_back(cell);
    });
    while (!sources.empty()) {
        size_t i = size_t(GameRandom::next(long(sources.size())));
        GameObject* source = sources[i];
        if (GameObject* target = findNullMark(source->getRow(), source->getCol(), kMarkDuye)) {
            target->playGenerateDuye(source);
            return;
        }
        sources.erase(sources.begin() + long(i));
    }
}
