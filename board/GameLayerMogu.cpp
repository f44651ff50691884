// Board controller: the mushrooms' turn, their burst into spores and the top-up that grows new
// mushrooms up to the level's number.
#include <algorithm>
#include <vector>

#include "app/base/GameRandom.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/TwoScanSearch.h"
#include "engine/actions/Actions.h"
#include "level/LevelCodes.h"
#include "level/pieces/FruitMogu.h"

namespace {
constexpr float kSporeFlight = 0.5f;
constexpr float kSporeArc = 80;  // how far above the higher end the spore's path rises

FruitMogu* moguOf(GameObject* cell) {
    return cell && cell->isMogu() ? dynamic_cast<FruitMogu*>(cell->getElement()) : nullptr;
}

// A parabola as a cubic curve: both control points stand `arc` above the higher end.
eng::FiniteTimeAction* parabola(float duration, const eng::Vec2& from, const eng::Vec2& to,
                                float arc) {
    eng::BezierConfig path;
    const float top = std::max(from.y, to.y) + arc;
    path.controlPoint_1 = {from.x + (to.x - from.x) / 3, top};
    path.controlPoint_2 = {from.x + 2 * (to.x - from.x) / 3, top};
    path.endPosition = to;
    return eng::BezierTo::create(duration, path);
}

// The cover a spore leaves: a cap, a first cap doubled; a double cap or any other cover that
// came in the meantime stays as it is, so that spores that pick one cell twice never weaken it.
void growCap(GameObject* cell) {
    int cover = cell->getMarkType();
    if (cover == kMarkNone) cell->AddMark3(kMarkMogu1);
    if (cover == kMarkMogu1) cell->AddMark3(kMarkMogu2);
}
}  // namespace

void GameLayer::objectMoguOperate() {
    std::vector<GameObject*> mogus;
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (moguOf(cell)) mogus.push_back(cell);
        }
    }
    for (GameObject* cell : mogus) cell->doYinbaoMogu();
    doFillMoguOperate();
}

void GameLayer::doFillMoguOperate() {
    int count = 0;
    for (auto& row : cells) {
        for (GameObject* cell : row) count += moguOf(cell) != nullptr;
    }
    if (count >= record.moguMaxNum) return;
    GameObject* target = findFruitObject();
    if (!target) return;
    target->AddFruit(1 + static_cast<int>(GameRandom::next(5)), kPieceMogu);
    target->SetMoguHp(record.moguMinHp, record.moguMaxHp);
    doXiaochu();
}

GameObject* GameLayer::findRandomObject(int cover, int) const {
    return twoScanSearch(*this, [cover](const GameObject& cell) {
        if (cell.getMarkType() == cover) return true;
        return !cell.haveMark() && cell.haveFruit() && !cell.isMogu() && !cell.isMonster() &&
               !cell.haveEffect();
    });
}

void GameLayer::PlaySporeFlight(const eng::Vec2& from, GameObject* target) {
    auto* spore = eng::Sprite::create("img/mark/s8.png");
    if (!spore || !animationLayer_) return;
    spore->setPosition(from);
    spore->setScale(0.5f);
    animationLayer_->addChild(spore);
    target->addActionCount();
    eng::RefPtr<GameObject> cell(target);
    spore->runAction(eng::ScaleTo::create(kSporeFlight, 1.0f));
    spore->runAction(eng::Sequence::create({
        parabola(kSporeFlight, from, target->getPos(), kSporeArc),
        eng::CallFunc::create([this, cell] {
            cell->minusActionCount();
            if (ElementLayer2* piece = cell->getElement()) {
                piece->removeFromParent();
                cell->setFruit(nullptr);
            }
            growCap(cell.get());
            doFillFruitOperate();
        }),
        eng::RemoveSelf::create(),
    }));
}
