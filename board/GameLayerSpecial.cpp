// Board controller: the combinations that start when a star is swapped with a star, a fruit or
// a special fruit, and the row firing of star plus special.
#include "app/base/GameGlobals.h"
#include "app/base/GameRandom.h"
#include "board/FruitSprite.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "level/pieces/MarkSprite.h"

namespace {
constexpr const char* kStarSound = "music/main_active_star.mp3";
constexpr const char* kRowFiringKey = "doStarEffectXiaochu";
// Marks the copies of a special flying from a star, so that a retry can take them away.
constexpr int kStarCopyTag = 7301;
constexpr float kRowFiringInterval = 0.4f;

// A piece or cover turning back and forth, `times` rounds of 0.2 s.
eng::FiniteTimeAction* shake(int times) {
    return eng::Repeat::create(eng::Sequence::create({
                                   eng::RotateBy::create(0.05f, 15),
                                   eng::RotateBy::create(0.05f, -15),
                                   eng::RotateBy::create(0.05f, -15),
                                   eng::RotateBy::create(0.05f, 15),
                               }),
                               times);
}

// Cells from the bottom-right to the top-left, the order of every combination.
template <class Fn>
void fromBottomRight(GameLayer& board, Fn fn) {
    for (int r = GameLayer::kSize - 1; r >= 0; --r) {
        for (int c = GameLayer::kSize - 1; c >= 0; --c) {
            if (GameObject* cell = board.getObject(r, c)) fn(cell);
        }
    }
}

// A combination starts once the swap that made it has let go of the board. While it waits it
// holds the board itself: the turn of the move must not end, nor the level check count, before
// the star has fired.
void whenNotBusy(GameLayer& board, const std::string& key, std::function<void()> fn) {
    int& busy = board.attempt.busyCount;
    if (busy == 0) {
        fn();
        return;
    }
    ++busy;
    board.schedule(
        [&board, &busy, key, fn](float) {
            if (busy > 1) return;  // more than its own hold
            std::function<void()> run = fn;
            board.unschedule(key);
            if (busy > 0) --busy;
            run();
        },
        0, key);
}

// The piece shakes while it holds the board and its own counter, then its cell is hit.
void shakeThenHit(GameLayer& board, GameObject* cell, int times) {
    ElementLayer2* piece = cell ? cell->getElement() : nullptr;
    if (!piece) return;
    ++board.attempt.busyCount;
    piece->addActionCount();
    eng::RefPtr<ElementLayer2> held(piece);
    piece->runAction(eng::Sequence::create({
        shake(times),
        eng::CallFunc::create([&board, held] {
            held->minusActionCount();
            --board.attempt.busyCount;
            if (GameObject* owner = held->getOwner())
                board.eliminateObject(owner->getRow(), owner->getCol(), kEffectNone,
                                      kEliminateChain);
        }),
    }));
}

bool isOrdinaryOrDiscolour(const GameObject* cell) {
    ElementLayer2* piece = cell->getElement();
    return piece && (piece->getType() == kPieceFruit || piece->getType() == kPieceDiscolour);
}

// A stripe given by a star takes either direction.
int effectFromStar(int effect) {
    if (effect != kEffectHeng && effect != kEffectShu) return effect;
    return GameRandom::next(2) == 0 ? kEffectHeng : kEffectShu;
}
// A copy of a special of the swapped kind flies from the star to a fruit of its colour, which
// then takes the effect and the mark of the row firing.
void flyStarCopy(GameLayer& board, const eng::Vec2& from, GameObject* cell, int colour, int effect,
                 bool startsFiring) {
    FruitSprite* copy = FruitSprite::create(colour, kPieceFruit);
    copy->SetState(effect, false);
    copy->setPosition(from);
    copy->setTag(kStarCopyTag);
    board.getLayers().effect->addChild(copy);
    ++board.attempt.busyCount;
    eng::RefPtr<GameObject> target(cell);
    copy->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.3f),
        eng::EaseExponentialOut::create(eng::MoveTo::create(0.4f, cell->getPos())),
        eng::CallFunc::create([&board, target, effect, startsFiring] {
            --board.attempt.busyCount;
            target->setEffectState(effectFromStar(effect), false);
            target->setStarEffectXiaochuFlag(true);
            if (!startsFiring) return;
            // The row firing holds the board until no marked special is left.
            ++board.attempt.busyCount;
            board.schedule([&board](float dt) { board.doStarEffectXiaochu(dt); },
                           kRowFiringInterval, kRowFiringKey);
        }),
        eng::RemoveSelf::create(),
    }));
}
}  // namespace

void GameLayer::stopCombinations() {
    for (const char* key :
         {kRowFiringKey, "doStarPlusStar", "doStarPlusFruit", "doStarPlusSpecial"}) {
        unschedule(key);
    }
    eng::Node* effects = getLayers().effect;
    while (effects && effects->getChildByTag(kStarCopyTag)) effects->removeChildByTag(kStarCopyTag);
}

void GameLayer::doStarPlusStar() {
    whenNotBusy(*this, "doStarPlusStar", [this] {
        playEffect(kStarSound);
        GameObject* first = nullptr;
        fromBottomRight(*this, [&first](GameObject* cell) {
            if (!cell->haveMark() && cell->haveFruit()) {
                if (first) {
                    cell->getElement()->runAction(shake(5));
                } else {
                    first = cell;
                }
            } else if (cell->haveMark() && cell->canMarkShake()) {
                cell->getMark3()->runAction(shake(5));
            }
        });
        if (!first) return;
        // The first shake holds the board; when it ends, every cell is hit.
        ++attempt.busyCount;
        first->getElement()->runAction(eng::Sequence::create({
            shake(5),
            eng::CallFunc::create([this] {
                --attempt.busyCount;
                fromBottomRight(*this, [this](GameObject* c) {
                    eliminateObject(c->getRow(), c->getCol(), kEffectNone, kEliminateChain);
                });
            }),
        }));
    });
}

void GameLayer::doStarPlusFruit() {
    whenNotBusy(*this, "doStarPlusFruit", [this] {
        GameObject* star = selection.starSwapCell;
        int colour = selection.starSwapColor;
        shakeThenHit(*this, star, 6);
        playEffect(kStarSound);
        fromBottomRight(*this, [&](GameObject* cell) {
            if (cell->getColorValue() == colour) shakeThenHit(*this, cell, 5);
        });
    });
}

void GameLayer::doStarPlusSpecial() {
    whenNotBusy(*this, "doStarPlusSpecial", [this] {
        fromBottomRight(*this, [](GameObject* cell) { cell->setStarEffectXiaochuFlag(false); });
        GameObject* star = selection.starSwapCell;
        int colour = selection.starSwapColor, effect = selection.starSwapEffect;
        shakeThenHit(*this, star, 4);
        playEffect(kStarSound);
        bool first = true;
        fromBottomRight(*this, [&](GameObject* cell) {
            if (!isOrdinaryOrDiscolour(cell) || cell->getColorValue() != colour) return;
            flyStarCopy(*this, star->getPos(), cell, colour, effect, first);
            first = false;
        });
    });
}

void GameLayer::doStarEffectXiaochu(float) {
    for (int r = 0; r < kSize; ++r) {
        bool fired = false;
        for (int c = 0; c < kSize; ++c) {
            GameObject* cell = getObject(r, c);
            if (!cell || !cell->getStarEffectXiaochuFlag() || !cell->haveEffect()) continue;
            cell->setStarEffectXiaochuFlag(false);
            eliminateObject(r, c, kEffectNone, kEliminateChain);
            fired = true;
        }
        if (fired) return;
    }
    unschedule(kRowFiringKey);
    --attempt.busyCount;
}
