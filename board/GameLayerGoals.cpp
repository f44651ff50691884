// Board controller: the goal slots and their counts, and what collecting one unit does.
#include <algorithm>

#include "board/GameLayer.h"
#include "board/ShoujiSprite.h"
#include "level/ShoujiType.h"

namespace {
bool isFruitGoal(int type) {
    return type >= ShoujiType::kFruit1 && type <= ShoujiType::kFruit6;
}
}  // namespace

// Every slot of the fixed array is written, not just the ones the level uses. Without level data
// the count is 0 and each slot ends up empty.
void GameLayer::InitShouji() {
    int count = levelInfo ? levelInfo->shoujiCount : 0;
    for (int i = 0; i < ChengyuInfo::kMaxShouji; ++i) {
        // Slots past the level's count must be 0, because IsShoujiFinish tests the whole array and
        // a leftover number there would keep the level unfinished.
        attempt.goalLeft[i] = i < count ? levelInfo->shoujiNum[i] : 0;
        // Starting equal to goalLeft keeps callBackUpShouji from wobbling a plate before its count
        // has changed.
        attempt.goalShown[i] = attempt.goalLeft[i];
        if (i < count && goalIcons_[i]) {
            int type = levelInfo->shoujiType[i];
            goalIcons_[i]->setObject(ShoujiType::imagePath(type), type);
        }
    }
    placeGoalSlots(count);
}

// The pointer leads into the live board state, so collectObject can lower the count through it.
// Fruits get null, since their only count is goalLeft. callBackUpShouji dereferences the result
// unchecked, so the types it reads this way must keep their cases here.
int* GameLayer::goalCounter(int type) {
    switch (type) {
        case ShoujiType::kBlock:
            return &attempt.blocksLeft;
        case ShoujiType::kHetao:
            return &record.hetaoNum;
        case ShoujiType::kBox:
            return &record.boxNum;
        case ShoujiType::kPig:
            return &record.pigNum;
        case ShoujiType::kMaoqiu:
            return &record.maoqiuNum;
        case ShoujiType::kDuye:
            return &record.duyeNum;
        case ShoujiType::kPeach:
            return &record.peachNum;
        case ShoujiType::kLineXiaochu:
            return &record.lineXiaochuNum;
        case ShoujiType::kJam:
            return &record.jamNum;
        case ShoujiType::kMouse:
            return &record.mouseNum;
        case ShoujiType::kBear:
            return &record.bearNum;
        case ShoujiType::kMogu:
            return &record.moguNum;
        case ShoujiType::kFerret:
            return &record.ferretNum;
        case ShoujiType::kCat:
            return &record.catNum;
        case ShoujiType::kWhale:
            return &record.whaleNum;
        case ShoujiType::kElephant:
            return &record.elephantNum;
        case ShoujiType::kMonster:
            return &record.monsterNum;
        case ShoujiType::kSnake:
            return &record.snakeNum;
        default:
            return nullptr;
    }
}

int GameLayer::goalSlotOf(int type) const {
    int count = levelInfo ? levelInfo->shoujiCount : 0;
    int slot = -1;
    for (int i = 0; i < count; ++i) {
        // The loop runs on after a match, so the last of several equal slots wins: for types {3,
        // 9, 3}, asking for 3 gives 2.
        if (levelInfo->shoujiType[i] == type) slot = i;
    }
    return slot;
}

bool GameLayer::GetShoujiPosition(int type, eng::Vec2& point) const {
    int slot = goalSlotOf(type);
    // A slot of 0 or more also proves that levelInfo is set, which the next line relies on. On
    // false the caller's point is left untouched.
    if (slot < 0) return false;
    point = goalSlotPoint(levelInfo->shoujiCount, slot);
    return true;
}

int GameLayer::GetShoujiShengyuNum(int type) const {
    int slot = goalSlotOf(type);
    return slot < 0 ? 0 : attempt.goalLeft[slot];
}

bool GameLayer::IsShoujiFinish() const {
    // A level without goals has only zeros here and counts as finished at once.
    return std::all_of(std::begin(attempt.goalLeft), std::end(attempt.goalLeft),
                       [](int n) { return n <= 0; });
}

bool GameLayer::collectObject(const eng::Vec2& from, const eng::Vec2& to, int type) {
    // The upper bound also keeps makeIcon's table index in range.
    if (type < ShoujiType::kFruit1 || type > ShoujiType::kSnake) return false;
    if (!isFruitGoal(type)) {
        // The board's own count drops whether or not the level has a goal of the type.
        int* counter = goalCounter(type);
        if (!counter || *counter <= 0) return false;
        --*counter;
    }
    // The slot has not yet been told of this unit, so with the two counts in step the last one
    // still flies: the counter goes from 1 to 0 while goalLeft is still 1.
    if (GetShoujiShengyuNum(type) <= 0) return false;
    doShoujiObject(from, to, type);
    return true;
}

void GameLayer::DoShoujiTask(int type) {
    int count = levelInfo ? levelInfo->shoujiCount : 0;
    for (int i = 0; i < count; ++i) {
        int slotType = levelInfo->shoujiType[i];
        if (isFruitGoal(slotType)) {
            // Only the fruit slots depend on the type passed in; slots of the other types are
            // brought up to date on every call.
            if (slotType != type) continue;
            attempt.goalLeft[i] = std::max(attempt.goalLeft[i] - 1, 0);
            *logTarget(slotType) = attempt.goalLeft[i];
        } else if (int* counter = goalCounter(slotType)) {
            // Copied, not subtracted: collectObject has already lowered the counter, from 5 to 4
            // say, and taking one off here would count the unit twice.
            attempt.goalLeft[i] = *counter;
            // Types 7 to 18 are counted in the attempt log too.
            if (int* logged = logTarget(slotType)) *logged = *counter;
        }
    }
}
