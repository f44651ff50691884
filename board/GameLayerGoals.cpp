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

void GameLayer::InitShouji() {
    int count = levelInfo ? levelInfo->shoujiCount : 0;
    for (int i = 0; i < ChengyuInfo::kMaxShouji; ++i) {
        goalLeft[i] = i < count ? levelInfo->shoujiNum[i] : 0;
        goalShown[i] = goalLeft[i];
        if (i < count && goalIcons_[i]) {
            int type = levelInfo->shoujiType[i];
            goalIcons_[i]->setObject(ShoujiType::imagePath(type), type);
        }
    }
    placeGoalSlots(count);
}

int* GameLayer::goalCounter(int type) {
    switch (type) {
        case ShoujiType::kBlock:
            return &blocksLeft;
        case ShoujiType::kHetao:
            return &hetaoNum;
        case ShoujiType::kBox:
            return &boxNum;
        case ShoujiType::kPig:
            return &pigNum;
        case ShoujiType::kMaoqiu:
            return &maoqiuNum;
        case ShoujiType::kDuye:
            return &duyeNum;
        case ShoujiType::kPeach:
            return &peachNum;
        case ShoujiType::kLineXiaochu:
            return &lineXiaochuNum;
        case ShoujiType::kJam:
            return &jamNum;
        case ShoujiType::kMouse:
            return &mouseNum;
        case ShoujiType::kBear:
            return &bearNum;
        case ShoujiType::kMogu:
            return &moguNum;
        case ShoujiType::kFerret:
            return &ferretNum;
        case ShoujiType::kCat:
            return &catNum;
        case ShoujiType::kWhale:
            return &whaleNum;
        case ShoujiType::kElephant:
            return &elephantNum;
        case ShoujiType::kMonster:
            return &monsterNum;
        case ShoujiType::kSnake:
            return &snakeNum;
        default:
            return nullptr;
    }
}

int GameLayer::goalSlotOf(int type) const {
    int count = levelInfo ? levelInfo->shoujiCount : 0;
    int slot = -1;
    for (int i = 0; i < count; ++i) {
        if (levelInfo->shoujiType[i] == type) slot = i;
    }
    return slot;
}

bool GameLayer::GetShoujiPosition(int type, eng::Vec2& point) const {
    int slot = goalSlotOf(type);
    if (slot < 0) return false;
    point = goalSlotPoint(levelInfo->shoujiCount, slot);
    return true;
}

int GameLayer::GetShoujiShengyuNum(int type) const {
    int slot = goalSlotOf(type);
    return slot < 0 ? 0 : goalLeft[slot];
}

bool GameLayer::IsShoujiFinish() const {
    return std::all_of(std::begin(goalLeft), std::end(goalLeft), [](int n) { return n <= 0; });
}

bool GameLayer::collectObject(const eng::Vec2& from, const eng::Vec2& to, int type) {
    if (type < ShoujiType::kFruit1 || type > ShoujiType::kSnake) return false;
    if (!isFruitGoal(type)) {
        // The board's own count drops whether or not the level has a goal of the type.
        int* counter = goalCounter(type);
        if (!counter || *counter <= 0) return false;
        --*counter;
    }
    if (GetShoujiShengyuNum(type) <= 0) return false;
    doShoujiObject(from, to, type);
    return true;
}

void GameLayer::DoShoujiTask(int type) {
    int count = levelInfo ? levelInfo->shoujiCount : 0;
    for (int i = 0; i < count; ++i) {
        int slotType = levelInfo->shoujiType[i];
        if (isFruitGoal(slotType)) {
            if (slotType == type) goalLeft[i] = std::max(goalLeft[i] - 1, 0);
        } else if (int* counter = goalCounter(slotType)) {
            goalLeft[i] = *counter;
        }
    }
}
